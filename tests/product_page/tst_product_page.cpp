/*
 * Opens the report dialog on its product page and checks the product table, the parameter sheet
 * beside it, and copying, painting and tool tips in that sheet. A test first sets up a design,
 * since the dialog reads it on opening, and then passes its checks to onPage(), which runs them
 * inside the open dialog. Selecting a product in the first table decides what the sheet shows, and
 * with no click it shows the product in the first row.
 */
#include "ReportTest.h"
#include "toolkit/TargetPath.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>

constexpr char Products[] = "deviceTreeViewInfo";
constexpr char Sheet[] = "paramTableView";

class ProductPageTest : public ReportTest
{
    Q_OBJECT

    void onPage(const std::function<void(ReportDriver &)> &work)
    {
        inDialog([&](ReportDriver &report) {
            report.click("productInfoBtn");
            // Lets the events that the click has posted take effect before the page is inspected.
            QCoreApplication::processEvents();
            work(report);
        });
    }

    /// Opens the page on one product whose only parameter, in row 4, has \a value.
    void onSheetWith(const QString &value, const std::function<void(ReportDriver &)> &work)
    {
        // The design has to outlive the dialog, which is over when onPage() returns. Rows 0 to 2
        // of the sheet are the product information and row 3 is the group's heading, which puts
        // the parameter in row 4.
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        design.setParameters("M", {{"Group", {parameter("Name", {value})}}});
        onPage(work);
    }

private slots:
    void countsAndSortsProducts()
    {
        TestDesign design;
        standin::setTargetFolder(SOURCE_DIR "/examples");
        const QVariantHash pictured{{"specifications/Picture", "pictures/dome.png"}};
        // Groups of the same model are added up, so B gets 4 + 6 = 10. A stays at 9 because the
        // single camera added below does not count, and the empty group E gets no row. Recorder R
        // is present both as a group and as a device but is expected once.
        design.addGroup("g1", "plural.device.ipc.B", {pictured, {}, {}, {}});
        design.addGroup("g2", "plural.device.ipc.B", QVector<QVariantHash>(6));
        design.addGroup("g3", "plural.device.ipc.A", QVector<QVariantHash>(9));
        design.addGroup("g4", "plural.device.analogPTZ.Z", QVector<QVariantHash>(100));
        design.addGroup("empty", "plural.device.ipc.E", {});
        design.addGroup("recorders", "plural.device.nvr.R", {{}});
        design.add("single camera", "device.ipc.A");
        design.add("nvr", "device.nvr.R");
        design.add("dvr", "device.dvr.R");

        onPage([](ReportDriver &report) {
            QCOMPARE(report.texts(Products),
                     (TextRows{{"ID", "Image", "Main Type", "Type", "Number"},
                               {"001", "", "IP Camera", "A", "9"},
                               {"002", "", "IP Camera", "B", "10"},
                               {"003", "", "Analog PTZ", "Z", "100"},
                               {"004", "", "DVR", "R", "1"},
                               {"005", "", "NVR", "R", "1"}}));
            const QAbstractItemModel *model = report.child<QAbstractItemView>(Products)->model();
            // Row 0 is model A, which has no picture. Row 1 is model B, where a single one of its
            // ten cameras names a picture and that is enough.
            QVERIFY(model->index(0, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
            QVERIFY(!model->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());

            report.clickHeader(Products, 1);
            QCOMPARE(report.column(Products, 2),
                     (QStringList{"Analog PTZ", "DVR", "IP Camera", "IP Camera", "NVR"}));
            report.clickHeader(Products, 4);
            // The numbers have to be compared as numbers; as text, "10" and "100" would come
            // before "9".
            QCOMPARE(report.column(Products, 4), (QStringList{"1", "1", "9", "10", "100"}));
        });
    }

    void doesNotWaitForAPictureThatIsAPipe()
    {
        const QTemporaryDir folder;
        // Opening a pipe for reading blocks until something opens it for writing, which does not
        // happen here, so a page that tried it would hang. The owner gets full rights, so a
        // refused access cannot be the reason for the empty icon.
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe.png")), S_IRWXU), 0);
        TestDesign design;
        standin::setTargetFolder(folder.path());
        design.add("nvr", "device.nvr.M", {{"specifications/Picture", "pipe.png"}});
        onPage([](ReportDriver &report) {
            const QAbstractItemModel *model = report.child<QAbstractItemView>(Products)->model();
            QVERIFY(model->index(0, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
        });
    }

    void sheetFollowsTheSelection_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<TextRows>("groups");
        // Several values are joined with a semicolon, and a parameter without values keeps its row
        // with an empty cell.
        const TextRows second{{"Disks", ""}, {" Bays", "2;4"}, {" None", ""}};
        // The "General" group is expected with language 1 and left out with language 0.
        QTest::newRow("language 1") << 1 << TextRows{{"General", ""}, {" Power", "5 V"}} + second;
        QTest::newRow("language 0") << 0 << second;
    }

    void sheetFollowsTheSelection()
    {
        QFETCH(int, language);
        QFETCH(TextRows, groups);
        TestDesign design;
        design.setLanguage(language);
        design.add("nvr", "device.nvr.M");
        design.add("switch", "device.switch.S");
        design.setParameters("M",
                             {{"General", {parameter("Power", {"5 V"})}},
                              {"Disks", {parameter("Bays", {"2", "4"}), parameter("None", {})}}});
        // The " Details" line is the table's header and not a model row, so "Product Information"
        // is row 0 of the model.
        const auto opening = [](const QString &mainType, const QString &model) {
            return TextRows{{" Details", ""},
                            {"Product Information", ""},
                            {" Main Type", mainType},
                            {" Device Name", model}};
        };

        onPage([&](ReportDriver &report) {
            QCOMPARE(report.texts(Sheet), opening("NVR", "M") + groups);
            // The switch has no parameters, so the sheet must shrink to the opening rows. Going
            // back to the NVR then shows that its groups and their layout are built again.
            report.clickCell(Products, 1, 2);
            QCOMPARE(report.texts(Sheet), opening("Switch", "S"));
            report.clickCell(Products, 0, 2);
            const auto *sheet = report.child<QTableView>(Sheet);
            // Row 3 is a group heading in both languages: it spans the two columns and is 38 high,
            // while the parameter in row 4 has separate cells and is 32 high.
            QCOMPARE((QVector<int>{sheet->columnSpan(3, 0), sheet->rowHeight(3),
                                   sheet->columnSpan(4, 0), sheet->rowHeight(4)}),
                     (QVector<int>{2, 38, 1, 32}));
        });
    }

    void copiesByKeyAndByMenu()
    {
        onSheetWith("value", [](ReportDriver &report) {
            auto *sheet = report.child<QTableView>(Sheet);
            report.clickCell(Sheet, 4, 0);
            // The key must not move the selection to the heading in row 3, or "Group" would be
            // copied instead of " Name".
            QTest::keyClick(sheet, Qt::Key_Up);
            // The test also fails if this message does not appear, so the line checks that the key
            // reached the copying code.
            QTest::ignoreMessage(QtDebugMsg, "it is copying");
            QTest::keyClick(sheet, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), " Name");

            report.clickCell(Sheet, 4, 1);
            // The menu runs its own event loop inside sendEvent() below, so the choice has to be
            // scheduled beforehand. The timer fires while the menu is open and picks its first
            // entry.
            QTimer::singleShot(0, sheet, [sheet] {
                auto *menu = sheet->findChild<QMenu *>();
                menu->setActiveAction(menu->actions().constFirst());
                QTest::keyClick(menu, Qt::Key_Return);
            });
            // The click is in the corner of the viewport, away from the selected cell, so the
            // copied text must come from the selection and not from under the pointer.
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {1, 1});
            QApplication::sendEvent(sheet->viewport(), &rightClick);
            QCOMPARE(QApplication::clipboard()->text(), "value");
            QVERIFY(!sheet->selectionModel()->hasSelection());
        });
    }

    void framesTheSelectedValue()
    {
        onSheetWith("value", [](ReportDriver &report) {
            auto *sheet = report.child<QTableView>(Sheet);
            report.clickCell(Sheet, 4, 1);
            const QImage image = sheet->viewport()->grab().toImage();
            const auto frameColor = [&](int row) {
                const QRect cell = sheet->visualRect(sheet->model()->index(row, 1));
                // Samples a point 9 pixels in from the cell's left edge at half its height, where
                // the frame's line is expected. A change to the frame's inset moves the line away
                // from this point.
                return image.pixelColor(cell.left() + 9, cell.center().y());
            };
            QCOMPARE(frameColor(4), QColor(51, 153, 255));
            // Row 2 is not selected and serves as the contrast, with the grey frame in place of
            // the blue one.
            QCOMPARE(frameColor(2), QColor(213, 216, 221));
        });
    }

    void toolTipShowsTheValueAsItIs_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *value : {"a < b & c", "<b>bold</b>", "<img src=x.png>  two", "&lt;"})
            QTest::newRow(value) << value;
    }

    void toolTipShowsTheValueAsItIs()
    {
        QFETCH(QString, value);
        onSheetWith(value, [&](ReportDriver &report) {
            auto *sheet = report.child<QTableView>(Sheet);
            // The signal is sent by hand, so the test does not depend on where the mouse is.
            emit sheet->entered(sheet->model()->index(4, 1));
            const QString tip = QToolTip::text();
            // Qt draws a tip as HTML if it looks like it, so the tip is turned back into what a
            // reader would see. A bare "<b>bold</b>" would come back as "bold" and fail, and the
            // two blanks before "two" would be lost unless they are protected.
            QCOMPARE(Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText()
                                              : tip,
                     value);
        });
    }
};

QTEST_MAIN(ProductPageTest)
#include "tst_product_page.moc"
