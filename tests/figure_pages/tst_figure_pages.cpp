/*
 * Checks the bandwidth and storage figures of recorders as a user reads them, in the tables and
 * bar charts of the report dialog. A test describes recorders, cameras and links in a TestDesign,
 * and inDialog() then hands a ReportDriver to a lambda that reads the pages. The channels carry 1,
 * 2 and 4 Mbps, so that a sum tells which parts went into it. computesOneChannel() lays the
 * changes of a data row over one such channel and compares the five resulting figures as one
 * string.
 */
#include "Readers.h"
#include "ReportTest.h"

#include <Quorvel/BarWidget.h>

#include <QTemporaryDir>
#include <QTreeView>

#include <clocale>

constexpr char Bandwidth[] = "tableWidget";
constexpr char Storage[] = "deviceTreeView";

static kelui::BarWidget *chartOf(const ReportDriver &report, const QString &page)
{
    return report.child(page)->findChild<kelui::BarWidget *>();
}

static QStringList barsOf(const ReportDriver &report, const QString &page)
{
    QStringList texts;
    const auto bars = chartOf(report, page)->data();
    for (const auto &bar : bars)
        texts << bar.label + '=' + QString::number(bar.items.first().value);
    return texts;
}

/// A channel with 1, 2 and 4 Mbps, recording 8000 kbit/s, that is 3.6 GB an hour, for 10 hours.
static QVariantHash channel(int number, const QString &camera)
{
    const QString n = QString::number(number);
    return {{"channel/" + n + "/cameraid", camera},
            {"channel/" + n + "/network/bandwidth", 1},
            {"channel/" + n + "/recording/bandwidth", 2},
            {"channel/" + n + "/playback/bandwidth", 4},
            {"channel/" + n + "/recording/bitrate", 8000},
            {"recordWeeks/" + n, 1},
            {"record/" + n, "1,10"}};
}

class FigurePagesTest : public ReportTest
{
    Q_OBJECT

private slots:
    // The pages write a point whatever the user's locale.
    void initTestCase()
    {
        // Qt and the C library keep separate locales, so both are switched to a decimal comma. The
        // second one is built on the spot, so the test does not depend on the locales installed.
        QLocale::setDefault(QLocale::German);
        const QTemporaryDir locales;
        runProgram("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.filePath("comma")});
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
        QVERIFY(std::setlocale(LC_NUMERIC, "comma"));
        // LOCPATH is needed for setlocale() only, and its folder goes away when this function
        // returns.
        qunsetenv("LOCPATH");
    }

    void addsUpTheLinkedChannelsOnly()
    {
        QVariantHash nvr{
            {"base/text", "Main"}, {"network/ip", "10.0.0.2"}, {"specifications/IpcNumber", 7}};
        // Channel 3 belongs to a group without a link, channel 5 names no camera of the design and
        // channel 8 lies beyond the IpcNumber of 7. Channel 4 names a linked camera that is no
        // member of a group. The group members of channels 1, 2 and 7 remain, with far-1 reached
        // through the switch.
        nvr.insert(channel(1, "near-1"));
        nvr.insert(channel(2, "far-1"));
        nvr.insert(channel(3, "unlinked-1"));
        nvr.insert(channel(4, "single"));
        nvr.insert(channel(5, "unknown"));
        nvr.insert(channel(7, "near-2"));
        nvr.insert(channel(8, "near-2"));
        TestDesign design;
        design.add("b", "device.nvr.M", nvr);
        design.add("a", "device.nvr.M", {{"base/text", "Spare"}});
        design.add("dvr", "device.dvr.M", nvr);
        design.add("switch", "device.switch.S");
        design.add("single", "device.ipc.C");
        for (const char *group : {"near", "far", "unlinked"})
            design.addGroup(group, "plural.device.ipc.C", {{}, {}});
        for (const char *id : {"near", "switch", "single"})
            design.link("b", id);
        design.link("switch", "far");

        inDialog([](ReportDriver &report) {
            // Three channels give 3 * (1 + 2 + 4) = 21 Mbps and 3 * 36 = 108 GB. The DVR holds the
            // same data but gets no column, and the recorders stand in the order of their ids, not
            // in the order of adding.
            QCOMPARE(report.texts(Bandwidth), (TextRows{{"", "Spare", "Main"},
                                                        {"IP", "", "10.0.0.2"},
                                                        {"Live View(Mbps)", "0.0", "3.0"},
                                                        {"Record(Mbps)", "0.0", "6.0"},
                                                        {"Playback(Mbps)", "0.0", "12.0"},
                                                        {"Total(Mbps)", "0.0", "21.0"}}));
            QCOMPARE(report.texts(Storage), (TextRows{{"", "Spare", "Main"},
                                                      {"IP", "", "10.0.0.2"},
                                                      {"StorageSize", "0.0 GB", "108.0 GB"}}));
            // A recorder without a figure still gets a bar, with 0.001 in place of 0.
            QCOMPARE(barsOf(report, "BandwidthWidget"), (QStringList{"Spare=0.001", "Main=21"}));
            QCOMPARE(barsOf(report, "StorageWidget"), (QStringList{"Spare=0.001", "Main=108"}));
        });
    }

    void computesOneChannel_data()
    {
        QTest::addColumn<QVariantHash>("changes");
        QTest::addColumn<QString>("figures"); // Live view, record, playback, total, storage.
        const auto row = [](const char *name, const QVariantHash &changes, const QString &figures) {
            QTest::newRow(name) << changes << figures;
        };
        const QString count = "specifications/IpcNumber";
        const QString live = "channel/1/network/bandwidth";
        const QString record = "channel/1/recording/bandwidth";
        const QString playback = "channel/1/playback/bandwidth";
        const QString bitrate = "channel/1/recording/bitrate";
        const QString weeks = "recordWeeks/1";
        const QString schedule = "record/1";
        const QString usual = "1.0 2.0 4.0 7.0 ";
        const QString nothing = "0.0 0.0 0.0 0.0 0.0 GB";

        // The exact sum 0.12 shows as 0.1, while adding the rounded parts would give 0.0. The text
        // "0.04" counts like the number.
        row("summed before rounding", {{live, 0.04}, {record, "0.04"}, {playback, 0.04}},
            "0.0 0.0 0.0 0.1 36.0 GB");
        // Both 0.25 and 1.25 are exact in binary, so rounding halves to even would show 0.2 and
        // 1.2.
        row("halves round up", {{live, 0.25}, {record, 1.25}}, "0.3 1.3 4.0 5.5 36.0 GB");
        // Each rate is limited to 1e15 before the sum, which makes the total 2e15.
        row("no overflow",
            {{live, 1e308}, {record, 1e308}, {playback, 0}, {bitrate, 1e308}, {weeks, 0}},
            "1000000000000000.0 1000000000000000.0 0.0 2000000000000000.0 0.0 GB");
        row("not finite", {{live, "nan"}, {record, "inf"}, {bitrate, "-inf"}},
            "0.0 0.0 4.0 4.0 0.0 GB");
        row("not a number", {{live, "1,5"}, {weeks, "two"}}, "0.0 2.0 4.0 6.0 0.0 GB");
        // (8 + 8 + 12) hours * 2 weeks = 56 hours, at 3.6 GB each.
        row("56 hours", {{weeks, 2}, {schedule, "1,8;2,8;3,12"}}, usual + "201.6 GB");
        row("hours rounded up", {{schedule, "1,7.5;2,7.6"}}, usual + "57.6 GB");
        // The hours add up to 42 and cost 42 * 3.6 = 151.2 GB. Rounding up each day would give 45
        // hours, and rounding up the bare floating-point sum could give 43.
        row("42 hours, with rounding noise", {{schedule, "1,9.3;2,9.4;3,7.6;4,7.2;5,8.5"}},
            usual + "151.2 GB");
        // Rounding up comes after the weeks: 0.3 * 10 is 3 hours, not 1 * 10.
        row("noise times the weeks", {{weeks, 10}, {schedule, "1,0.1;2,0.2"}}, usual + "10.8 GB");
        row("a little over 42 hours", {{schedule, "1,42.001"}}, usual + "154.8 GB");
        row("later pair wins", {{schedule, "a,5;a,7"}}, usual + "25.2 GB");
        // Only 2,4 is a valid pair with a finite number, which leaves 4 hours.
        row("broken schedule", {{schedule, "1,8,9;;3;2,4;4,x;5,nan;6,inf"}}, usual + "14.4 GB");
        // 222209 kbit/s for 10 hours make 999.94 GB. The next row makes 999.96 GB, which would
        // round to 1000.0 and so moves to the next unit.
        row("just below a TB", {{bitrate, 222209}}, usual + "999.9 GB");
        row("rounds to a TB", {{bitrate, 222214}}, usual + "1.0 TB");
        // The hours stop at 2147483647, and that times 3.6 GB is 7730941.1 TB.
        row("hours clamped", {{schedule, "1,1e300"}}, usual + "7730941.1 TB");
        // This is 2^32 + 1, which would wrap to 1 in 32 bits and show 36.0 GB.
        row("weeks clamped", {{weeks, "4294967297"}}, usual + "7730941.1 TB");
        // The hours add up to infinity, and infinity times 0 is not a number, so this case needs
        // its own answer.
        row("no weeks of endless hours", {{weeks, 0}, {schedule, "1,1e308;2,1e308"}},
            usual + "0.0 GB");
        // Counting up to the largest int must neither overflow nor add channels that have no data.
        row("most channels", {{count, 2147483647}}, usual + "36.0 GB");
        row("negative channels", {{count, -1}}, nothing);
        row("channels not a number", {{count, "many"}}, nothing);
    }

    void computesOneChannel()
    {
        QFETCH(QVariantHash, changes);
        QVariantHash nvr = channel(1, "g-1");
        nvr.insert("specifications/IpcNumber", 1);
        // Inserted last, so that a change replaces the usual value under the same key, including
        // the channel count.
        nvr.insert(changes);
        TestDesign design;
        design.add("nvr", "device.nvr.M", nvr);
        design.addGroup("g", "plural.device.ipc.C", {{}});
        design.link("nvr", "g");

        inDialog([](ReportDriver &report) {
            // mid(1) drops the IP row of each table, which leaves four rates and the storage size.
            QTEST((report.column(Bandwidth, 1).mid(1) + report.column(Storage, 1).mid(1)).join(' '),
                  "figures");
        });
    }

    void chartWidensFromNineBars()
    {
        TestDesign design;
        for (int i = 0; i < 8; ++i)
            design.add(QString::number(i), "device.nvr.M");
        inDialog([](ReportDriver &report) {
            QCOMPARE(chartOf(report, "StorageWidget")->maximumWidth(), QWIDGETSIZE_MAX);
        });

        // The ninth recorder joins the same design, and a newly opened dialog has to pick it up.
        design.add("9", "device.nvr.M");
        inDialog([](ReportDriver &report) {
            for (const char *page : {"BandwidthWidget", "StorageWidget"}) {
                QCOMPARE(chartOf(report, page)->maximumWidth(), 1060);
                const auto *table = report.child(page)->findChild<QTreeView *>();
                QCOMPARE(table->columnWidth(0), 120);
                QCOMPARE(table->columnWidth(8), 140);
            }
        });
    }
};

QTEST_MAIN(FigurePagesTest)
#include "tst_figure_pages.moc"
