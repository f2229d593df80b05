/*
 * Drives the report dialog as a whole: its opening state, the switching between pages, the scaling
 * of the diagram, the notice shown for a design without an NVR, and the ways to close it. A test
 * builds a design and then runs its checks inside the open dialog, clicking page buttons by name
 * and reading back which pages and action buttons are visible. The order of the tests matters,
 * because the diagram test has to see the first picture of the process.
 */
#include "CloseRequest.h"
#include "ReportTest.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

// Gives the buttons that can really be used, meaning visible and enabled, in the fixed order of
// the list below. The dialog has to be open, since a child of a hidden window does not count as
// visible.
static QStringList actionButtons(const ReportDriver &report)
{
    QStringList shown;
    for (const char *name : {"btnPrint", "saveAsBtn", "exportBtn"}) {
        if (report.child(name)->isVisible() && report.child(name)->isEnabled())
            shown << name;
    }
    return shown;
}

class ReportDialogTest : public ReportTest
{
    Q_OBJECT

private slots:
    // First, since the process's first picture decides how much room all later ones get.
    void fitsEachFreshPictureIntoTheWholePage()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        QSize captured;
        // Stands in for taking the picture and returns a white one of the size held in captured at
        // that moment, so shownFor() has to set the size before it clicks.
        standin::workspace().capture = [&](const QString &) {
            QImage image(captured, QImage::Format_RGB32);
            image.fill(Qt::white);
            return image;
        };
        inDialog([&](ReportDriver &report) {
            const auto shownFor = [&](QSize size) {
                captured = size;
                report.click("diagramBtn");
                QCoreApplication::processEvents();
                return report.child<QLabel>("diagramLabel")->pixmap(Qt::ReturnByValue).size();
            };
            // The picture gets the page's area less 22 pixels in either direction. The width is
            // checked as a fixed number, while the height is read from the page and used in the
            // expectations below.
            const QSize box = report.child("showWidget")->size() - QSize(22, 22);
            QCOMPARE(box.width(), 956);
            const int height = box.height();
            // Large pictures shrink to the tighter side and keep their shape: 4000 x 1000 becomes
            // 956 wide and 956 / 4 = 239 high. Small ones are not enlarged and an empty one stays
            // empty. 1000 x 100 gives a height of 95.6, which is cut to 95. Mixing the sizes shows
            // that a picture does not limit the one after it.
            QCOMPARE(shownFor({4000, 1000}), QSize(956, 239));
            QCOMPARE(shownFor({300, 200}), QSize(300, 200));
            QCOMPARE(shownFor({2000, 2000}), QSize(height, height));
            QCOMPARE(shownFor({0, 0}), QSize(0, 0));
            QCOMPARE(shownFor({1000, 100}), QSize(956, 95));
            QCOMPARE(shownFor({500, 1000}), QSize(height / 2, height));
        });
    }

    void opensOnTheDeviceList()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        inDialog([](ReportDriver &report) {
            QCOMPARE(report.dialog->windowTitle(), "Reports");
            QCOMPARE(report.dialog->size(), QSize(980, 674));
            QVERIFY(report.dialog->styleSheet().contains("#exportBtn"));
            QCOMPARE(report.visiblePages(), QStringList{"DeviceListWidget"});
            QVERIFY(report.child<QAbstractButton>("deviceListBtn")->isChecked());
            QCOMPARE(actionButtons(report), QStringList{"exportBtn"});

            QStringList entries;
            const QList<QAction *> actions =
                report.child<QPushButton>("exportBtn")->menu()->actions();
            for (const QAction *action : actions)
                entries << (action->icon().pixmap(16).isNull() ? "no icon" : action->text());
            QCOMPARE(entries, (QStringList{"Export Word", "Export Excel"}));
        });
    }

    void showsOnePageAtATime()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        inDialog([](ReportDriver &report) {
            // A row holds the button to click, the page it must show and the one action that goes
            // with it. The device list comes last because the dialog opens on it, so clicking it
            // first would prove nothing.
            const char *const pages[][3] = {{"storageBtn", "StorageWidget", "exportBtn"},
                                            {"diagramBtn", "DiagramWidget", "saveAsBtn"},
                                            {"bandwidthBtn", "BandwidthWidget", "exportBtn"},
                                            {"productInfoBtn", "ProductInfoWidget", "exportBtn"},
                                            {"deviceListBtn", "DeviceListWidget", "exportBtn"}};
            for (const auto &[button, page, action] : pages) {
                report.click(button);
                QCOMPARE(report.visiblePages(), QStringList{page});
                QCOMPARE(actionButtons(report), QStringList{action});
            }
        });
    }

    void withoutAnNvrThereIsNothingToCompute()
    {
        TestDesign design;
        design.add("dvr", "device.dvr.M");
        inDialog([&](ReportDriver &report) {
            // The topic serves both as the start of the button's name and as a word in the
            // message, so "storage" clicks "storageBtn" and expects "storage computing.".
            const auto verifyNoData = [&](const QString &topic) {
                report.click(topic + "Btn");
                QCOMPARE(report.visiblePages(), QStringList{"InValidWidget"});
                QCOMPARE(report.child<QLabel>("textLabel2")->text(),
                         "There are no devices for\n " + topic + " computing.");
                QCOMPARE(actionButtons(report), QStringList());
            };
            verifyNoData("bandwidth");
            // The pages keep the design as it was when the dialog opened.
            design.add("late", "device.nvr.M");
            verifyNoData("storage");
            QVERIFY(!report.child<QLabel>("pictureLabel")->pixmap(Qt::ReturnByValue).isNull());

            // The product page needs no NVR, so it has to work right after the notice was shown
            // and bring its export button back.
            report.click("productInfoBtn");
            QCOMPARE(report.visiblePages(), QStringList{"ProductInfoWidget"});
            QCOMPARE(actionButtons(report), QStringList{"exportBtn"});
        });
    }

    void closesEveryWay()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        // A way of closing gets a dialog of its own, since the previous one is already closed. The
        // check runs straight after the request, so the dialog must be hidden by the time
        // askToClose() returns.
        for (int way = 0; way < WaysToClose; ++way) {
            inDialog([&](ReportDriver &report) {
                askToClose(report.dialog, way);
                QVERIFY(!report.dialog->isVisible());
            });
        }
    }
};

QTEST_MAIN(ReportDialogTest)
#include "tst_report_dialog.moc"
