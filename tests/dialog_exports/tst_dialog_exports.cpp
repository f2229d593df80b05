/*
 * Runs the report dialog's exports from the click to the finished file, and reads the files back.
 * Before each test, init opens the sample design and sets up a new folder and new DialogAnswers,
 * whose fileName and answer stand for what the user enters and whose lists collect what the
 * program showed. The static save starts one export, and exportEveryPage repeats it for the four
 * pages. The later tests cut exports short, take the servers away or interrupt a running job, and
 * check which files and messages are left.
 */
#include "CloseRequest.h"
#include "DialogAnswers.h"
#include "DocumentReader.h"
#include "Files.h"
#include "Readers.h"
#include "ReportTest.h"
#include "WorkbookReader.h"
#include "automation/Servers.h"
#include "host/DesignFile.h"

#include <QTemporaryDir>
#include <QTimer>

// Row 0 is the table's header, so entry 3 is the third record. Empty cells keep their bars.
static QStringList linesOf(const ReadDocument::Table &table)
{
    QStringList lines;
    for (const QStringList &row : table.texts)
        lines << row.join('|');
    return lines;
}

class DialogExportsTest : public ReportTest
{
    Q_OBJECT

    std::optional<QTemporaryDir> folder;
    // Both are optional so that init can rebuild them in place. emplace destroys the old value
    // first, and the old temporary folder is removed with it.
    std::optional<DialogAnswers> user;

    /// Starts what writes a file of that suffix.
    static void save(const ReportDriver &report, const QString &suffix)
    {
        // The bitmap always comes from the diagram page, which is opened here. The other two
        // export whichever page is open, so a caller that cares must click its page first.
        if (suffix == ".bmp") {
            report.click("diagramBtn");
            report.click("saveAsBtn");
        } else {
            report.chooseExport(suffix == ".doc" ? "Export Word" : "Export Excel");
        }
    }

    /// Exports the four pages, the cameras sorted by address and the products by count.
    QStringList exportEveryPage(const QString &suffix)
    {
        QStringList paths;
        inDialog([&](ReportDriver &report) {
            // The sorting has to come before the exports, because thirdCamera and lastProduct name
            // rows by their place in the sorted tables.
            report.clickHeader("tableViewDeviceList", 3);
            report.click("productInfoBtn");
            report.clickHeader("deviceTreeViewInfo", 4);
            for (const QString &page : ReportDriver::ExportablePages) {
                // The name goes in without a suffix, and the returned path has it, so reading the
                // files back also proves that the export added it. Paths come in the order of
                // ExportablePages, on which the indexes 0 to 3 in the tests rely.
                user->fileName = folder->filePath(page);
                paths << user->fileName + suffix;
                report.click(page);
                save(report, suffix);
            }
        });
        return paths;
    }

    static void addSuffixRows()
    {
        // Runs the calling test once for each kind of file, with the suffix as the row's name.
        QTest::addColumn<QString>("suffix");
        for (const char *suffix : {".xlsx", ".doc", ".bmp"})
            QTest::newRow(suffix) << suffix;
    }

    // From the sample design, by hand. Main recorder: 5 cameras of 2 + 4 + 1 Mbps and 4 of
    // 3 + 6 + 1.5; 5 x 4096 kbit/s x 672 h and 4 x 6144 kbit/s x 384 h make 10,439.9 GB.
    const QStringList bandwidth{"|IP|Live View(Mbps)|Record(Mbps)|Playback(Mbps)|Total(Mbps)",
                                "Main recorder|10.20.1.2|22.0|44.0|11.0|77.0",
                                "Office recorder|10.20.1.3|6.0|6.0|3.0|15.0",
                                "Yard recorder|10.20.1.4|14.0|28.0|7.0|49.0"};
    // The sum above is 23,199,744 kbit/s x h; times 3600, divided by 8 and by a million, it gives
    // 10,439.9 GB. It shows as 10.4 TB, so 1000 GB make a TB. Smaller sizes stay in GB.
    const QStringList storage{"|IP|StorageSize", "Main recorder|10.20.1.2|10.4 TB",
                              "Office recorder|10.20.1.3|276.5 GB",
                              "Yard recorder|10.20.1.4|3.1 TB"};
    const QString thirdCamera =
        "3|DC-200|Parcel cage|10.20.1.10|255.255.255.0|10.20.1.1|10.20.0.53|Covers the locked cage";
    const QString lastProduct = "IP Camera|DC-200|8";

private slots:
    void init()
    {
        folder.emplace();
        user.emplace();
        standin::openDesignFile(SOURCE_DIR "/examples/harbour-depot.json");
        // Set again before each test, because some tests replace or clear it. The size of 40 x 30
        // and the red are what the bitmap test looks for.
        standin::workspace().capture = [](const QString &) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        };
    }

    void exportsEachPageToExcel()
    {
        const QVector<WorkbookContents> books = readWorkbooks(exportEveryPage(".xlsx"));
        QCOMPARE(user->messages.count("Hint|Exported"), 4);
        QCOMPARE(books[0].sheetNames(),
                 (QStringList{"IP Camera", "Network PTZ", "NVR", "Analog Camera", "Analog PTZ",
                              "DVR", "Switch", "Accessory"}));
        // value() gives an empty string when the sheet is too short, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(books[0].sheet("IP Camera").lines().value(3), thirdCamera);
        QVERIFY(books[0]
                    .sheet("Accessory")
                    .lines()
                    .contains("BC-410|Bay 1|10.20.1.101|WB-20;JB-5|RH-3"));
        QCOMPARE(books[1].sheet("Device List").lines().value(10), lastProduct);
        QVERIFY(books[1].sheet("DC-200").lines().contains("|Sensor|1/3"));
        // Main recorder's live view is 5 x 2 + 4 x 3 = 22.0, and its total 22.0 + 44.0 + 11.0 =
        // 77.0.
        QCOMPARE(books[2].sheets.value(0).lines(), bandwidth);
        QCOMPARE(books[3].sheets.value(0).lines(), storage);
    }

    void exportsEachPageToWord()
    {
        const QVector<ReadDocument> documents = readDocuments(exportEveryPage(".doc"));
        QCOMPARE(user->messages.count("Hint|Exported"), 4);
        // One table for each of the eight sheets that the Excel export makes.
        QCOMPARE(documents[0].tables.size(), 8);
        QCOMPARE(linesOf(documents[0].tables[0]).value(3), thirdCamera);
        QCOMPARE(linesOf(documents[1].tables.value(0)).value(10), lastProduct);
        QCOMPARE(documents[1].pictures.size(), 10);
        QCOMPARE(linesOf(documents[2].tables.value(0)), bandwidth);
        QCOMPARE(linesOf(documents[3].tables.value(0)), storage);
    }

    void savesTheDiagramAsABitmap()
    {
        user->fileName = folder->filePath("plan");
        inDialog([](ReportDriver &report) {
            save(report, ".bmp");
            // From here on there is no picture to save. The same file name is used again, so the
            // checks below also show that the first bitmap survives the later tries.
            standin::workspace().capture = nullptr;
            save(report, ".bmp");
            standin::workspace().currentFrame = nullptr;
            save(report, ".bmp");
        });
        // Three saves give two messages, so one of the two without a picture ends silently.
        QCOMPARE(user->messages, (QStringList{"Hint|Saved", "Hint|Failed"}));
        const QImage saved(folder->filePath("plan.bmp"), "BMP");
        QCOMPARE(saved.size(), QSize(40, 30));
        QCOMPARE(saved.pixelColor(0, 0), QColor(Qt::red));
    }

    void appendsTheSuffixOnce_data() { addSuffixRows(); }

    void appendsTheSuffixOnce()
    {
        QFETCH(QString, suffix);
        inDialog([&](ReportDriver &report) {
            save(report, suffix); // Cancelled.
            // A name without the suffix, one with it, and one with it in capitals. Only the first
            // may be lengthened: "c.DOC" must not become "c.DOC.doc".
            const QStringList names{"a", "b" + suffix, "c" + suffix.toUpper()};
            for (const QString &name : names) {
                user->fileName = folder->filePath(name);
                save(report, suffix);
            }
        });
        QCOMPARE(entriesOf(folder->path()),
                 (QStringList{"a" + suffix, "b" + suffix, "c" + suffix.toUpper()}));
        QCOMPARE(user->fileDialogs.first(), "Export|*" + suffix);
        // Four saves, three messages: cancelling says nothing.
        QCOMPARE(user->messages.size(), 3);
        QCOMPARE(user->questions, QStringList());
    }

    void replacesAFileOnlyWhenToldAndOnlyWhole_data() { addSuffixRows(); }

    void replacesAFileOnlyWhenToldAndOnlyWhole()
    {
        QFETCH(QString, suffix);
        const QString path = folder->filePath("report" + suffix);
        // An Excel export opens the file that it replaces and fails if that is no workbook, so
        // plain text will not do here. The recipe "pass" leaves the new workbook as it is.
        if (suffix == ".xlsx")
            QVERIFY(makeWorkbook(path, "pass"));
        else
            writeFile(path, "old");
        const QByteArray old = readFile(path);
        const QString done = suffix == ".bmp" ? "Hint|Saved" : "Hint|Exported";

        inDialog([&](ReportDriver &report) {
            // Without the suffix, the name typed is not that of the existing file, so the question
            // has to come after the suffix is added.
            user->fileName = folder->filePath("report");
            // Closing the question without a choice counts as no: nothing is written and no
            // message follows.
            user->answer = QMessageBox::NoButton;
            save(report, suffix);
            QCOMPARE(user->questions.size(), 1);
            QCOMPARE(user->messages, QStringList());

            user->answer = QMessageBox::Yes;
            {
                // The block ends the shortage before the file is read and the next save runs.
                const FullDisk fullDisk(1000);
                save(report, suffix);
            }
            QCOMPARE(user->messages, QStringList{"Hint|Failed"});
            QCOMPARE(readFile(path), old);

            // The file dialog asks about a name typed in full, and nobody asks again.
            user->fileName = path;
            save(report, suffix);
            QCOMPARE(user->questions.size(), 3);
            QCOMPARE(user->messages.last(), done);
            QVERIFY(readFile(path).size() > old.size());
        });
        // Neither a temporary file nor a doubled suffix is left behind.
        QCOMPARE(entriesOf(folder->path()), QStringList{"report" + suffix});
    }

    void aWriteCutAnywhereLeavesTheOldFile_data() { addSuffixRows(); }

    // Qt buffers 16 KB, and treats a write that is larger in another way.
    void aWriteCutAnywhereLeavesTheOldFile()
    {
        QFETCH(QString, suffix);
        // Exports the small sample first. Its bytes are the old file that each cut below must
        // leave in place.
        const QString path = user->fileName = folder->filePath("report" + suffix);
        inDialog([&](ReportDriver &report) { save(report, suffix); });
        const QByteArray old = readFile(path);

        // Replaces the sample with 1500 cameras whose remarks have 200 characters each, to make
        // the two Office files large.
        TestDesign design;
        design.addGroup("g", "plural.device.ipc.M",
                        QVector<QVariantHash>(1500, {{"information/remark", QString(200, 'r')}}));
        standin::workspace().capture = [](const QString &) {
            // At three bytes a pixel, one line of the bitmap takes 18,000 bytes, more than the 16
            // KB buffer, and five lines take 90,000, enough for the size wanted below.
            QImage image(6000, 5, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        };
        inDialog([&](ReportDriver &report) {
            // This save is allowed to finish, because the cuts are worked out from the size of the
            // whole file. The old bytes are then put back.
            save(report, suffix);
            const int size = readFile(path).size();
            // Three buffers' worth, so that the cuts fall before, between and after the points
            // where a buffer is emptied.
            QVERIFY(size > 48 * 1024);
            writeFile(path, old);

            constexpr int Steps = 12;
            for (int step = 0; step <= Steps; ++step) {
                // Runs from 0 to one byte short of the whole file. With 60,001 bytes, step 6 cuts
                // at 30,000 and step 12 at 60,000.
                const int cut = (size - 1) * step / Steps;
                {
                    const FullDisk disk(cut);
                    save(report, suffix);
                }
                QVERIFY2(user->messages.last() == "Hint|Failed", QByteArray::number(cut));
                QCOMPARE(readFile(path), old);
                QCOMPARE(entriesOf(folder->path()), QStringList{"report" + suffix});
            }
        });
    }

    void failsWithoutAServer()
    {
        // An empty factory stands for a computer without that program, until the override goes out
        // of scope.
        const automation::ServerOverride noExcel("Excel.Application", {});
        const automation::ServerOverride noWord("Word.Application", {});
        user->fileName = folder->filePath("report");
        inDialog([](ReportDriver &report) {
            save(report, ".xlsx");
            save(report, ".doc");
        });
        // Excel's own message comes before the dialog's "Failed". Word adds none of its own.
        QCOMPARE(user->messages, (QStringList{"|初始化Excel错误,可能没有安装Office组件!",
                                              "Hint|Failed", "Hint|Failed"}));
        QCOMPARE(entriesOf(folder->path()), QStringList());
    }

    void staysOpenDuringAProductExport()
    {
        user->fileName = folder->filePath("products");
        inDialog([&](ReportDriver &report) {
            const auto enabledPages = [&] {
                QStringList enabled;
                for (const QString &button : ReportDriver::AllPages) {
                    if (report.child(button)->isEnabled())
                        enabled << button;
                }
                return enabled;
            };
            // Fires the first time that the running job lets events through.
            QStringList enabledMeanwhile;
            QTimer interruption;
            connect(&interruption, &QTimer::timeout, this, [&] {
                // The timer may fire before the job has locked the other pages. It then stays
                // active and tries again.
                if (report.child("diagramBtn")->isEnabled())
                    return;
                // Stopped first, since the requests below may let events through and would
                // otherwise start this again.
                interruption.stop();
                enabledMeanwhile = enabledPages();
                // Each way to close and each of the two further exports must be turned down with
                // "please wait", which makes the WaysToClose + 2 messages counted at the end.
                for (int way = 0; way < WaysToClose; ++way)
                    askToClose(report.dialog, way);
                save(report, ".xlsx");
                save(report, ".doc");
            });
            report.click("productInfoBtn");
            // With an interval of 0 the timer is due as soon as events are handled, so it needs no
            // guess at how long the export takes.
            interruption.start(0);
            save(report, ".doc");

            QVERIFY(report.dialog->isVisible());
            QCOMPARE(enabledMeanwhile, QStringList{"productInfoBtn"});
            QCOMPARE(enabledPages().size(), 5);
            // The same request that was turned down during the job must work once it is over.
            askToClose(report.dialog, ByCancelButton);
            QVERIFY(!report.dialog->isVisible());
        });
        QCOMPARE(user->messages.count("Hint|Exporting,please wait."), WaysToClose + 2);
        QCOMPARE(user->messages.last(), "Hint|Exported");
        QCOMPARE(entriesOf(folder->path()), QStringList{"products.doc"});
    }

    void printsOnlyTheBandwidthPageToPdf()
    {
        // On Linux, Qt finds the Documents folder through user-dirs.dirs under XDG_CONFIG_HOME, or
        // else below HOME. With both changed, the PDF lands in the test's folder and not in the
        // real one.
        qputenv("HOME", QFile::encodeName(folder->path()));
        qunsetenv("XDG_CONFIG_HOME");
        const QString path = folder->filePath("Documents/text.pdf");
        inDialog([&](ReportDriver &report) {
            // The slot is called by name, and the result only tells that it was found and run. On
            // the page that the dialog opens with, it must print nothing.
            QVERIFY(QMetaObject::invokeMethod(report.dialog, "onExportPdf"));
            QVERIFY(!QFile::exists(path));
            report.click("bandwidthBtn");
            QMetaObject::invokeMethod(report.dialog, "onExportPdf");
        });
        // The text comes out column by column, so the title is followed by the totals of all three
        // recorders.
        QVERIFY(pdfText(path).simplified().contains("Total(Mbps) 77.0 15.0 49.0"));
        QCOMPARE(user->messages, QStringList());
    }
};

QTEST_MAIN(DialogExportsTest)
#include "tst_dialog_exports.moc"
