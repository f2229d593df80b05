/*
 * Prints tables to PDF files through a report task, then reads the files back as text and compares
 * them with what went in. The table builder and the print helper feed most of the cases, and
 * init() gives a test its own folder, so a leftover file can be blamed on the test that finds it.
 * The last two tests hand tasks to a thread, run it until it finishes and check which tasks it
 * reported.
 */
#include "Files.h"
#include "Readers.h"

#include "export/TaskThread.h"
#include "export/pdf/PdfReportTask.h"
#include "host/Skin.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using Table = QVector<QStringList>;

namespace {

Table bandwidthTable(int recorders)
{
    Table table{{""},           {"IP"}, {"Live View(Mbps)"}, {"Record(Mbps)"}, {"Playback(Mbps)"},
                {"Total(Mbps)"}};
    for (int n = 100; n < 100 + recorders; ++n) {
        table[0] << QString("NVR-%1").arg(n);
        table[1] << QString("192.168.200.%1").arg(n);
        for (int row = 2; row < table.size(); ++row)
            table[row] << QString("%1.%2").arg(n).arg(row);
    }
    return table;
}

struct OpenJob : PdfReportTask
{
    using PdfReportTask::tableData;
};

// The worker thread writes runs and runner without a lock. That holds because the test reads them
// after runToEnd() has waited for the thread.
struct CountingTask : Task
{
    void run() override
    {
        ++runs;
        runner = QThread::currentThread();
    }
    void stop() override { ++stops; }

    int runs = 0;
    int stops = 0;
    QThread *runner = nullptr;
};

// A failed QCOMPARE here returns from this helper and not from the calling test. Status 0 is also
// expected of jobs that cannot write, so it does not prove that a file exists.
void print(const Table &table, const QString &path)
{
    PdfReportTask job;
    job.setTableData(table);
    job.setFileName(path);
    job.run();
    QCOMPARE(job.status(), 0);
}

/// Starts the thread and gives the tasks that it reported to this one.
QList<Task *> runToEnd(TaskThread &thread)
{
    QList<Task *> reported;
    QEventLoop loop;
    // With the loop as context, a report from the worker is queued to this thread and arrives
    // during exec(). Both connections are made before start(), so neither signal can be missed.
    QObject::connect(&thread, &TaskThread::taskFinished, &loop, [&](Task *task) {
        if (QThread::currentThread() == loop.thread())
            reported << task;
    });
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // The finished signal comes shortly before the thread has really ended. Waiting lets the
    // caller start the same thread again or destroy it.
    thread.wait();
    return reported;
}

} // namespace

class PdfJobTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString path;

private slots:
    void initTestCase() { standin::applySkin(); }

    void init()
    {
        // The new folder is created before the old one is deleted together with its files.
        folder = std::make_unique<QTemporaryDir>();
        path = folder->filePath("text.pdf");
    }

    void printsEveryFigureUnderItsRecorder_data()
    {
        QTest::addColumn<int>("recorders");
        QTest::newRow("one table") << 3;
        QTest::newRow("a last table that is not full") << 21;
        QTest::newRow("many pages") << 160;
    }

    void printsEveryFigureUnderItsRecorder()
    {
        QFETCH(int, recorders);
        const Table table = bandwidthTable(recorders);
        print(table, path);

        // Read as a person would: by the row's label and the header above it on the same page.
        static const QRegularExpression gap(" {2,}");
        // Columns are told apart by two or more blanks, so a label with a single blank such as
        // "Live View(Mbps)" stays whole.
        QMap<QString, QString> printed, expected;
        const QStringList pages = pdfText(path).split('\f');
        for (const QString &page : pages) {
            // Starting without names on a new page makes rows fail the comparison if the header is
            // not repeated there.
            QStringList names;
            const QStringList lines = page.split('\n');
            for (const QString &line : lines) {
                const QStringList cells = line.trimmed().split(gap);
                if (cells.first().startsWith("NVR-"))
                    names = cells;
                else
                    for (int i = 1; i < cells.size(); ++i)
                        printed[names.value(i - 1) + cells.first()] += cells[i];
            }
        }
        for (int row = 1; row < table.size(); ++row) {
            for (int column = 1; column <= recorders; ++column)
                expected[table[0][column] + table[row][0]] = table[row][column];
        }
        QCOMPARE(printed, expected);
        QVERIFY(pdfWordHeight(path, "NVR-100") > 8);
    }

    void printsTextsAsTheyAre_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>R&amp;D</b>";
        QTest::newRow("picture") << "<img src=x>";
        QTest::newRow("end of the table") << "</td></table>%1";
        QTest::newRow("Chinese") << "仓库";
    }

    void printsTextsAsTheyAre()
    {
        QFETCH(QString, text);
        print({{"", text}, {text, text}}, path);
        // The text is used as a column header, a row label and a figure, hence three finds.
        QCOMPARE(pdfText(path).count(text), 3);
    }

    void keepsLongWordsAndUnevenRowsOnThePage()
    {
        // The rows cover a word wider than the page, an empty row, a label without figures and a
        // row longer than the header. Counting the letters works even where the word is broken
        // over lines.
        print({{"", QString(150, 'W'), "b"}, {}, {"label"}, {"", "c", "d", "e", "f", "last"}},
              path);
        const QString text = pdfText(path);
        QCOMPARE(text.count('W'), 150);
        QVERIFY(text.contains("label") && text.contains("last"));
    }

    void framesTheRowsAndKeepsTheirLabelsApart()
    {
        OpenJob job;
        job.setTableData({{"old"}});
        job.setTableData({{"a", "b", "c"}, {"d"}, {}});
        // The first cell of a row is taken out as its label, which leaves {"d"} and the empty row
        // both without figures.
        QCOMPARE(job.tableData, (Table{{"b", "c"}, {}, {}}));

        const QString html = job.tableHtml();
        QVERIFY(html.startsWith(
            "<div align='center'>" + QString(24, ' ')
            + "<table width=\"100%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\""
            + QString(25, ' ')
            + "cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">"
            + QString(24, ' ') + "<tr align=\"center\" style=\"background:#D9D9D9\">"));
        QVERIFY(html.endsWith("</table></div>") && !html.contains("old"));

        // An empty table has to drop the labels of the previous one too, so the old label "a" must
        // be gone from the HTML.
        job.setTableData({});
        QVERIFY(job.tableData.isEmpty() && !job.tableHtml().contains(">a<"));
    }

    void leavesNoTraceWhenItCannotWrite()
    {
        const Table table = bandwidthTable(3);
        writeFile(path, "earlier");
        print(table, folder->filePath("missing/text.pdf"));
        print(table, {});
        {
            // The inner braces end the disk object's life before the folder is inspected and the
            // last print, which has to succeed.
            const FullDisk disk(2000);
            print(table, path);
        }
        QCOMPARE(entriesOf(folder->path()), QStringList{"text.pdf"});
        QCOMPARE(readFile(path), "earlier");

        print(table, path);
        QVERIFY(pdfText(path).contains("NVR-102"));
    }

    void printsOnATaskThread()
    {
        PdfReportTask job;
        job.setTableData(bandwidthTable(3));
        job.setFileName(path);
        TaskThread thread;
        thread.setTask(&job);
        QCOMPARE(runToEnd(thread), QList<Task *>{&job});
        QVERIFY(pdfText(path).contains("192.168.200.102"));
    }

    void threadRunsThePendingTaskOnce()
    {
        CountingTask task;
        TaskThread thread;
        // The null task must not displace the pending one, and a stop before the start must not
        // keep it from running.
        thread.setTask(&task);
        thread.setTask(nullptr);
        thread.stopTask();
        QCOMPARE(runToEnd(thread), QList<Task *>{&task});
        QCOMPARE(task.runner, &thread);

        // The task has been handed back by now, so this stop must not reach it and the second run
        // reports null.
        thread.stopTask();
        QCOMPARE(runToEnd(thread), QList<Task *>{nullptr});
        QCOMPARE(task.runs, 1);
        QCOMPARE(task.stops, 1);
    }
};

QTEST_MAIN(PdfJobTest)
#include "tst_pdf_job.moc"
