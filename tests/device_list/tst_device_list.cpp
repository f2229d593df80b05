/*
 * Checks the device table of the report dialog: the rows behind each type button, the order after
 * clicks on the column headers, and a button that has no type. Each test first builds a
 * TestDesign, which stays alive while inDialog opens the dialog and a ReportDriver clicks and
 * reads it. Expected rows are written out by hand, so a change in naming, numbering or columns
 * shows up as a differing row.
 */
#include "ReportTest.h"

#include <QAbstractButton>
#include <QTreeView>

constexpr char Table[] = "tableViewDeviceList";

class DeviceListTest : public ReportTest
{
    Q_OBJECT

private slots:
    void listsEachTypeInItsOwnTable()
    {
        TestDesign design;
        // This group is added first, but its camera is expected as 003, after both of group a, so
        // ids do not follow the order of adding. Members without a base/text are named after their
        // group, as a-1 and a-2.
        design.addGroup("b", "plural.device.ipc.DC", {{{"base/text", "前门"}}});
        design.addGroup("a", "plural.device.ipc.BC.2",
                        {{{"network/ip", "10.0.0.5"},
                          {"network/subnetmask", "255.0.0.0"},
                          {"network/gateway", "10.0.0.1"},
                          {"network/dns", "10.0.0.53"},
                          {"information/remark", "high up"}},
                         {}});
        // Neither this empty group nor the single camera below it has a row in the expected
        // tables.
        design.addGroup("empty", "plural.device.ipc.DC", {});
        design.add("single camera", "device.ipc.DC");
        design.addGroup("ptz", "plural.device.networkPTZ.PZ", {{}});
        design.add("nvr", "device.nvr.NR");
        design.addGroup("analog", "plural.device.analogCamera.AB", {{{"information/remark", "r"}}});
        design.addGroup("dome", "plural.device.analogPTZ.AZ", {{}});
        design.add("dvr", "device.dvr.DR");
        design.add("switch", "device.switch.SW");

        inDialog([](ReportDriver &report) {
            const TextRows cameras{
                {"ID", "Type", "Name", "IP", "SubnetMask", "Gateway", "DNS", "Remark"},
                {"001", "BC", "a-1", "10.0.0.5", "255.0.0.0", "10.0.0.1", "10.0.0.53", "high up"},
                {"002", "BC", "a-2", "", "", "", "", ""},
                {"003", "DC", "前门", "", "", "", "", ""}};
            QCOMPARE(report.texts(Table), cameras);

            QStringList others;
            for (int number = 2; number <= 7; ++number) {
                const QString button = "toolButton_" + QString::number(number);
                report.click(button);
                // Row 0 holds the column titles, so value(1) is the first device. The bars also
                // count empty cells: "001|NR|nvr|||||" has eight columns, "001|AB|analog-1" only
                // three, without the remark given above.
                others << report.child<QAbstractButton>(button)->text() + ": "
                              + report.texts(Table).value(1).join('|');
            }
            QCOMPARE(others,
                     (QStringList{"Network PTZ: 001|PZ|ptz-1|||||", "NVR: 001|NR|nvr|||||",
                                  "Analog Camera: 001|AB|analog-1", "Analog PTZ: 001|AZ|dome-1",
                                  "DVR: 001|DR|dvr|||||", "Switch: 001|SW|switch"}));

            report.click("toolButton_1");
            QCOMPARE(report.texts(Table), cameras);
            const auto *view = report.child<QTreeView>(Table);
            QVector<int> widths;
            for (int column = 0; column < 8; ++column)
                widths << view->columnWidth(column);
            QCOMPARE(widths, (QVector<int>{50, 150, 150, 120, 120, 120, 120, 200}));
            QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        });
    }

    void sortsIdsAndAddressesByValue()
    {
        // More than 999 cameras bring in ids of four digits, which text order would misplace: 1000
        // would come before 101.
        constexpr int Cameras = 1001;
        QVector<QVariantHash> members;
        QStringList ids;
        QStringList addresses;
        for (int i = 0; i < Cameras; ++i) {
            ids << QString::asprintf("%03d", i + 1);
            addresses << QString("10.0.%1.%2").arg(i / 250).arg(i % 250);
            members.prepend({{"network/ip", addresses.last()}});
        }
        TestDesign design;
        design.addGroup("g", "plural.device.ipc.C", members);

        inDialog([&](ReportDriver &report) {
            QCOMPARE(report.column(Table, 0), ids);
            report.clickHeader(Table, 3);
            QCOMPARE(report.column(Table, 3), addresses);

            // The address click has left its sort role behind.
            report.click("toolButton_4");
            report.click("toolButton_1");
            QCOMPARE(report.column(Table, 0), ids);

            // The ids already rise, so this click turns them round. In text order 999 would come
            // first.
            report.clickHeader(Table, 0);
            QCOMPARE(report.column(Table, 0).mid(0, 3), (QStringList{"1001", "1000", "999"}));
            // Names do sort as text, which puts g-10 before g-2.
            report.clickHeader(Table, 2);
            QCOMPARE(report.column(Table, 2).mid(0, 3), (QStringList{"g-1", "g-10", "g-100"}));
        });
    }

    void aButtonWithoutATypeKeepsTheTable()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.NR");
        // Takes away the types behind toolButton_1, the page that the dialog opens with.
        standin::workspace().mainDeviceTypes[0] = QStringList();
        inDialog([](ReportDriver &report) {
            // The table lacks even its column titles, which texts() would give as a first row.
            QCOMPARE(report.texts(Table), TextRows());
            report.click("toolButton_3");
            report.click("toolButton_1");
            QCOMPARE(report.column(Table, 2), QStringList{"nvr"});
        });
    }
};

QTEST_MAIN(DeviceListTest)
#include "tst_device_list.moc"
