/*
 * Runs the report dialog on spoiled input and checks that an export either leaves a readable file
 * or fails without a trace. One test spoils designs and exports their pages to new files; the
 * other exports a good design into spoiled workbooks that exist already. Both go through
 * exportTo(), which tells success from failure by the messages shown, and read the collected files
 * back at the end.
 */
#include "DesignDamager.h"
#include "DialogAnswers.h"
#include "DocumentReader.h"
#include "Files.h"
#include "Readers.h"
#include "ReportDriver.h"
#include "WorkbookReader.h"
#include "host/DesignFile.h"
#include "host/MainWindow.h"
#include "host/Skin.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

constexpr char Sample[] = SOURCE_DIR "/examples/harbour-depot.json";
// Fixed, so that a failure can be repeated. Another seed changes how many exports succeed, and the
// counts checked below must hold for it as well.
constexpr unsigned Seed = 20261226;

class DamagedInputTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    DialogAnswers user;

    /// Exports the page on show and notes the path in \a exported, unless that fails.
    void exportTo(const ReportDriver &report, const QString &path, QStringList &exported)
    {
        // Content and folder entries are noted before the export, so that a failed one can be
        // shown to have left neither a changed target nor a stray file.
        const QByteArray old = readFile(path);
        QStringList entries = entriesOf(folder.path());
        user.fileName = path;
        user.messages.clear();
        report.chooseExport(path.endsWith(".doc") ? "Export Word" : "Export Excel");

        // Success means this message and no other.
        if (user.messages == QStringList{"Hint|Exported"}) {
            exported << path;
            return;
        }
        // Messages may precede this one, as just the last is compared; if there was none, value()
        // gives an empty text and the check fails. A failed check leaves this function but not its
        // caller, which goes on with the next export.
        QCOMPARE(user.messages.value(user.messages.size() - 1), "Hint|Failed");
        QCOMPARE(readFile(path), old);
        QCOMPARE(entriesOf(folder.path()), entries);
    }

private slots:
    void initTestCase()
    {
        standin::applySkin();
        // The damaged designs are written to this folder, so the sample's pictures are linked in
        // beside them.
        QVERIFY(QFile::link(SOURCE_DIR "/examples/pictures", folder.filePath("pictures")));
    }

    void damagedDesigns()
    {
        constexpr int Designs = 12;
        const QJsonObject sample = QJsonDocument::fromJson(readFile(Sample)).object();
        // Shared by all rounds: its generator runs on, so the designs are damaged differently.
        DesignDamager damager(Seed);
        QStringList workbooks;
        QStringList documents;
        for (int number = 0; number < Designs; ++number) {
            const QString name = folder.filePath(QString::number(number));
            // If the root itself has turned into null, toObject() makes it an empty object, which
            // the reader then refuses.
            writeFile(name + ".json", QJsonDocument(damager.damaged(sample).toObject()).toJson());
            try {
                standin::openDesignFile(name + ".json");
            } catch (const standin::DesignError &) {
                // A refused design never reaches the report, so it adds nothing to the counts
                // checked after the loop.
                continue;
            }
            standin::MainWindow window(BUILD_DIR "/plugins");
            window.show();
            QVERIFY(ReportDriver::run(&window, [&](ReportDriver &report) {
                for (const QString &page : ReportDriver::AllPages) {
                    report.click(page);
                    // Makes the page paint itself with the damaged values; the picture is not
                    // looked at.
                    report.dialog->grab();
                    if (report.child("exportBtn")->isVisible()) {
                        exportTo(report, name + page + ".xlsx", workbooks);
                        exportTo(report, name + page + ".doc", documents);
                    }
                }
            }));
        }

        // Most of the runs must have got as far as a file, or this test would prove little.
        QVERIFY(workbooks.size() > 2 * Designs && documents.size() > 2 * Designs);
        const QVector<WorkbookContents> books = readWorkbooks(workbooks);
        // The texts are equal only if there is neither an error nor a flaw, and a mismatch prints
        // both next to the path.
        for (int i = 0; i < books.size(); ++i)
            QCOMPARE(workbooks[i] + books[i].error + books[i].flaws.join(' '), workbooks[i]);
        const QVector<ReadDocument> read = readDocuments(documents);
        for (int i = 0; i < read.size(); ++i)
            QVERIFY2(read[i].readable, qPrintable(documents[i]));
    }

    void damagedWorkbooks()
    {
        constexpr int Copies = 240;
        const QString sound = folder.filePath("sound.xlsx");
        // Formulas, a second sheet with a chart and a defined name give the damage more kinds of
        // content to hit.
        QVERIFY(makeWorkbook(
            sound, "fill(sheet, [1, 'a'], [2, '=A1+A2']); other = book.create_sheet('Chart');"
                   "chart(other, sheet); define('First', 'Data!$A$1')"));
        QStringList copies;
        for (int number = 0; number < Copies; ++number)
            copies << folder.filePath(QString("copy%1.xlsx").arg(number));
        runProgram(SystemPython, QStringList{SOURCE_DIR "/tests/damaged_input/damage_workbook.py",
                                             sound, QString::number(Seed)}
                                     + copies);
        // Read before the exports, so that errors which were there already can be told from new
        // ones.
        const QVector<WorkbookContents> before = readWorkbooks(copies);

        standin::openDesignFile(Sample);
        standin::MainWindow window(BUILD_DIR "/plugins");
        QStringList exported;
        QVERIFY(ReportDriver::run(&window, [&](ReportDriver &report) {
            const QStringList pages = ReportDriver::ExportablePages;
            for (int i = 0; i < copies.size(); ++i) {
                // The pages take turns, so that they all meet damaged workbooks.
                report.click(pages[i % pages.size()]);
                exportTo(report, copies[i], exported);
            }
        }));

        // Of 240 copies, more than 24 must be written and at least one refused, so that both
        // outcomes are covered.
        QVERIFY(exported.size() > Copies / 10 && exported.size() < Copies);
        // A bad value in a chart or theme is carried along with its entry. openpyxl then objects as
        // it did before, and the report must be there for a spreadsheet program at least.
        QStringList objectedTo;
        const QVector<WorkbookContents> after = readWorkbooks(exported);
        for (int i = 0; i < after.size(); ++i) {
            if (after[i].error.isEmpty())
                continue;
            // Failed copies are missing from the exported list, so the earlier result is found by
            // path and not by i.
            QVERIFY2(!before[copies.indexOf(exported[i])].error.isEmpty(),
                     qPrintable(exported[i] + ": " + after[i].error));
            objectedTo << exported[i];
        }
        // The conversion opens the files in a second program; "IP" in the result shows that the
        // report's text is there.
        const QStringList firstSheets = convertWithLibreOffice(objectedTo, "csv");
        for (const QString &path : firstSheets)
            QVERIFY2(readFile(path).contains("IP"), qPrintable(path));
    }
};

QTEST_MAIN(DamagedInputTest)
#include "tst_damaged_input.moc"
