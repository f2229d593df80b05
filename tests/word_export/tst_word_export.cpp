/*
 * Writes Word reports through the export job and the report writer, and checks what a reader finds
 * in the files. The set-up exports the sample data once for each kind of report and reads the
 * documents in a single run; most tests only look one of them up by name. The rest run exports of
 * their own, against a recording server or under conditions that must make them fail. The design
 * and the folder are shared, so a test must use a file name that no other has taken.
 */
#include "DocumentReader.h"
#include "Files.h"
#include "Readers.h"
#include "RecordingServer.h"
#include "TestDesign.h"
#include "export/word/WordReport.h"
#include "export/word/WordReportTask.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <numeric>
#include <optional>

using Rows = QVector<QStringList>;

// Stands in the list of paragraphs where the document has a table, so that one comparison covers
// the order of both.
constexpr char Table[] = "<table>";

static QStringList networkHeader()
{
    return {"ID", "Type", "Name", "IP", "SubnetMask", "Gateway", "DNS", "Remark"};
}

// For types whose devices have no address: the network columns are left out, not left blank.
static QStringList analogHeader()
{
    return {"ID", "Type", "Name", "Remark"};
}

static QStringList bandwidthLabels()
{
    return {"", "IP", "Live View(Mbps)", "Record(Mbps)", "Playback(Mbps)", "Total(Mbps)"};
}

/// Gives the job the records of all four pages, and runs it.
static int runJob(WordReportTask &job, int reportType, const QString &path)
{
    // The pictures are looked for beside the document. Tests that write to another folder
    // therefore run with no pictures at all.
    const QString folder = QFileInfo(path).path();
    // The flag after the type's name goes with the choice of header: true with the network
    // columns, false without. The long name and remark put the column widths under strain, and the
    // NVR has no devices, so it should get no section.
    job.setDeviceTypeData(
        {{1,
          "IP Camera",
          true,
          networkHeader(),
          {{"DC-200", "Gate", "192.168.100.101", "255.255.255.0", "192.168.100.254",
            "208.167.222.222", "North", true},
           {"DC-300", QString(60, 'x'), "", "", "", "", QString(200, 'W'), true}}},
         {3, "NVR", true, networkHeader(), {}},
         {7,
          "Switch",
          false,
          analogHeader(),
          {{"SW-8", "Core", "", "", "", "", "Rack 2", false}}}});
    // Each product has a different picture case: a PNG, a JPEG, a file that does not exist and a
    // file that is no picture despite its name.
    job.setProductInfoData(
        {{1, "IP Camera", "plural.device.ipc.DC-200", "DC-200", folder + "/red.png", 12},
         {3, "NVR", "device.nvr.NR-16", "NR-16", folder + "/blue.jpg", 1},
         {6, "DVR", "device.dvr.DV-4", "DV-4", folder + "/missing.png", 2},
         {7, "Switch", "device.switch.SW-8", "SW-8", folder + "/text.png", 0}});
    job.setStorageData({{"", "IP", "StorageSize"}, {"Main", "10.0.0.2", "1.5TB"}});
    const QStringList labels = bandwidthLabels();
    job.setBandwidthData({{labels[0], labels[1], labels[2], labels[3], labels[4], labels[5]},
                          {"Main", "192.168.100.102", "4.0", "8.0", "2.5", "14.5"}});
    job.setReportType(reportType);
    job.setFileName(path);
    job.run();
    return job.status();
}

// The job is gone when this returns. Tests that look at what it leaves behind while it lives use
// the other overload.
static int runJob(int reportType, const QString &path)
{
    WordReportTask job;
    return runJob(job, reportType, path);
}

static void savePicture(const QString &path, Qt::GlobalColor colour)
{
    // One plain colour, so that any pixel tells which picture it is.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

class WordExportTest : public QObject
{
    Q_OBJECT

    TestDesign design;
    QTemporaryDir folder;
    // Filled by initTestCase. An unknown name gives an empty document.
    QHash<QString, ReadDocument> documents;

    QString pathOf(const QString &name) const { return folder.filePath(name + ".doc"); }

    void writeProductReport()
    {
        WordReport report;
        QVERIFY(report.createDocument(pathOf("report")));
        report.writeProductDetailsTitle(nullptr);
        // The design has no "analogPTZ", so that type must add nothing to the report.
        for (const char *type : {"ipc", "analogPTZ", "networkPTZ"})
            report.writeProductDetails(QString("plural.device.") + type, &design.frame());
        report.writeMaterialList(&design.frame());
    }

private slots:
    void initTestCase()
    {
        savePicture(folder.filePath("red.png"), Qt::red);
        savePicture(folder.filePath("blue.jpg"), Qt::blue);
        writeFile(folder.filePath("text.png"), "no picture");
        // The two groups differ in what they hold: "Lens" has two values, "Wi-Fi" none. The model
        // PZ-9 gets no parameters at all.
        design.setParameters("DC-200",
                             {{"Camera", {parameter("Lens", {"2.8 mm", "4 mm"})}},
                              {"Network", {parameter("Ports", {"1"}), parameter("Wi-Fi", {})}}});
        design.setParameters("DV-4", {{"Video", {parameter("Inputs", {"4"})}}});
        // The single member has no attributes and is thus named "a-1" after its group. The one in
        // "c" brings its own name, "Yard".
        design.addGroup("a", "plural.device.ipc.DC-200", {{}});
        design.addGroup("b", "plural.device.ipc.DC-200", {{}});
        design.addGroup("c", "plural.device.networkPTZ.PZ-9", {{{"base/text", "Yard"}}});

        WordReportTask job;
        // Only this job has accessories; the jobs below show the same device list without them.
        job.setAccessoryData(
            {{1,
              "IP Camera",
              true,
              {{"DC-200", "Gate", "10.0.0.9", {"WB-1", "PM-2"}, {"HS-4"}, {}}}},
             {4, "Analog Camera", false, {{"AC-1", "Till", "", {}, {}, {"LN-8"}}}}});
        QCOMPARE(runJob(job, ReportType::DeviceList, pathOf("accessories")), 1);
        QCOMPARE(runJob(ReportType::DeviceList, pathOf("devices")), 1);
        QCOMPARE(runJob(ReportType::Storage, pathOf("storage")), 1);
        QCOMPARE(runJob(ReportType::Bandwidth, pathOf("bandwidth")), 1);
        QCOMPARE(runJob(ReportType::ProductInformation, pathOf("products")), 1);
        // Applies to the next two documents, the product export and the product report, and is
        // then set back for the tests that export later.
        design.setLanguage(0);
        QCOMPARE(runJob(ReportType::ProductInformation, pathOf("language 0")), 1);
        writeProductReport();
        design.setLanguage(1);

        const QStringList names{"accessories", "devices",    "storage", "bandwidth",
                                "products",    "language 0", "report"};
        QStringList paths;
        for (const QString &name : names)
            paths << pathOf(name);
        // Reads the files together, in the order of the names, so that the index pairs each name
        // with its document.
        const QVector<ReadDocument> read = readDocuments(paths);
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(read[i].readable, qPrintable(names[i]));
            documents.insert(names[i], read[i]);
        }
    }

    void deviceList()
    {
        const ReadDocument document = documents.value("devices");
        // There is no section for the NVR, which has no devices.
        QCOMPARE(document.paragraphs, QStringList({"Device Type:IP Camera", Table, "",
                                                   "Device Type:Switch", Table, "", ""}));
        QCOMPARE(document.fonts.at(0), "10b 10");
        // The ID is not in the data: it is the row's number within its own table and starts at 1
        // again for the switches.
        QCOMPARE(document.tables[0].texts,
                 Rows({networkHeader(),
                       {"1", "DC-200", "Gate", "192.168.100.101", "255.255.255.0",
                        "192.168.100.254", "208.167.222.222", "North"},
                       {"2", "DC-300", QString(60, 'x'), "", "", "", "", QString(200, 'W')}}));
        QCOMPARE(document.tables[1].texts, Rows({analogHeader(), {"1", "SW-8", "Core", "Rack 2"}}));
        QCOMPARE(document.tables[1].fonts, Rows(2, {"8", "8", "8", "8"}));
    }

    void accessoriesShareOneTable()
    {
        const ReadDocument document = documents.value("accessories");
        // The device list takes the first six entries, a caption, a table and an empty paragraph
        // for each of two types. The accessories follow it.
        QCOMPARE(document.paragraphs.mid(6), QStringList({"Device Type:Accessory", Table, ""}));
        QCOMPARE(
            document.tables[2].texts,
            Rows({{"ID", "Device Type", "Device Name", "IP Address", "Bracket", "Housing", "Lens"},
                  {"1", "DC-200", "Gate", "10.0.0.9", "WB-1;PM-2", "HS-4", ""},
                  {"2", "AC-1", "Till", "", "", "", "LN-8"}}));
    }

    void storageAndBandwidth()
    {
        const ReadDocument storage = documents.value("storage");
        const ReadDocument bandwidth = documents.value("bandwidth");
        QCOMPARE(storage.paragraphs, QStringList({Table, "", ""}));
        // Both pages consist of one table and no caption.
        QCOMPARE(bandwidth.paragraphs, storage.paragraphs);
        QCOMPARE(storage.tables[0].texts,
                 Rows({{"", "IP", "StorageSize"}, {"Main", "10.0.0.2", "1.5TB"}}));
        QCOMPARE(
            bandwidth.tables[0].texts,
            Rows({bandwidthLabels(), {"Main", "192.168.100.102", "4.0", "8.0", "2.5", "14.5"}}));
        QCOMPARE(bandwidth.tables[0].widths.at(0), 110);
    }

    void products()
    {
        const ReadDocument document = documents.value("products");
        // The parts that a product lacks differ. NR-16 has no parameters and so no "Spec:". The
        // picture of DV-4 is missing, so no table follows "Picture:". The file of SW-8 exists but
        // is no picture, and its table stays without one.
        QCOMPARE(document.paragraphs.join('|'),
                 "<table>||"
                 "Product Name:DC-200|Product Model:IP Camera|Picture:|<table>||Spec:|<table>||"
                 "Product Name:NR-16|Product Model:NVR|Picture:|<table>|||"
                 "Product Name:DV-4|Product Model:DVR|Picture:|Spec:|<table>||"
                 "Product Name:SW-8|Product Model:Switch|Picture:|<table>|||");
        const ReadDocument::Table &summary = document.tables[0];
        QCOMPARE(summary.texts, Rows({{"Main Type", "Device Name", "Device Number"},
                                      {"IP Camera", "DC-200", "12"},
                                      {"NVR", "NR-16", "1"},
                                      {"DVR", "DV-4", "2"},
                                      {"Switch", "SW-8", "0"}}));
        QCOMPARE(summary.widths, QVector({90, 120, 60}));

        // Table 0 is the summary and table 1 holds the picture of DC-200, so its parameters are
        // table 2.
        const ReadDocument::Table &parameters = document.tables[2];
        // A group has a row with an empty second cell. Each value is followed by "; ", the last
        // one included, and a parameter without values leaves its cell empty.
        QCOMPARE(parameters.texts, Rows({{"Camera", ""},
                                         {"Lens", "2.8 mm; 4 mm; "},
                                         {"Network", ""},
                                         {"Ports", "1; "},
                                         {"Wi-Fi", ""}}));
        QCOMPARE(parameters.fonts,
                 Rows({{"10b", ""}, {"10b", "10"}, {"10b", ""}, {"10b", "10"}, {"10b", ""}}));
        QCOMPARE(parameters.widths, QVector({180, 260}));
        QVERIFY(summary.bordered && parameters.bordered);
    }

    void eachProductShowsItsOwnPicture()
    {
        const ReadDocument document = documents.value("products");
        // Four products but two usable pictures: a product without one must not show that of the
        // product before it.
        QCOMPARE(document.pictures.size(), 2);
        QCOMPARE(document.pictures[0].image.pixelColor(9, 9), QColor(Qt::red));
        // JPEG does not keep colours exactly, so only the hue is compared.
        QCOMPARE(document.pictures[1].image.pixelColor(9, 9).hue(), QColor(Qt::blue).hue());
        QCOMPARE(document.tables[1].widths, QVector({180}));
        QVERIFY(!document.tables[1].bordered);
    }

    void languageZeroLeavesOutTheFirstGroup()
    {
        const ReadDocument document = documents.value("language 0");
        // DV-4 has a single group, "Video". Without it nothing is left to show, so its "Spec:"
        // goes as well, and only that of DC-200 remains.
        QCOMPARE(document.paragraphs.count("Spec:"), 1);
        QCOMPARE(document.tables[2].texts,
                 Rows({{"Network", ""}, {"Ports", "1; "}, {"Wi-Fi", ""}}));
    }

    void productReport()
    {
        const ReadDocument document = documents.value("report");
        // Groups "a" and "b" have the same model, so DC-200 is described once, while the material
        // list below has a row for each of their members.
        QCOMPARE(document.paragraphs.join('|'),
                 "Product Details:|Product Name:DC-200|Spec:|<table>||Product Name:PZ-9|Spec:|"
                 "Hardware:|Material List:|<table>|");
        // Has one entry for each paragraph above, with empty ones for the tables and blank lines.
        QCOMPARE(document.fonts.join('|'), "16b|14b|14b|||14b|14b|16b|14b||");
        // All five rows are here although the language was 0 when this was written: unlike the
        // export job, the report keeps the first group. Its group rows are also larger, 12 instead
        // of 10.
        QCOMPARE(document.tables[0].fonts,
                 Rows({{"12b", ""}, {"10b", "10"}, {"12b", ""}, {"10b", "10"}, {"10b", ""}}));

        const ReadDocument::Table &material = document.tables[1];
        QCOMPARE(material.texts, Rows({{"Product Model", "Product Name", "Amount", "Accessories"},
                                       {"DC-200", "a-1", "1", ""},
                                       {"DC-200", "b-1", "1", ""},
                                       {"PZ-9", "Yard", "1", ""}}));
        QCOMPARE(material.fonts.at(0), QStringList({"14", "14", "14", "14"}));
        QCOMPARE(material.widths, QVector({90, 120, 60, 180}));

        // The file exists by now, and a report must not replace it.
        QVERIFY(!WordReport().createDocument(pathOf("report")));
    }

    void materialListOfNoDevicesHasNoTable()
    {
        // Takes the place of Word and records the calls. It is made before the report so that it
        // outlives it.
        RecordingServer server("Word.Application");
        standin::DesignFrame empty("empty");
        WordReport report;
        QVERIFY(report.createDocument(pathOf("no devices")));
        report.writeProductDetails("plural.device.ipc", nullptr);
        report.writeMaterialList(nullptr);
        report.writeMaterialList(&empty);
        // The last call ends a paragraph, so no table was begun after it, neither for a null frame
        // nor for one without devices.
        QCOMPARE(server.take().constLast(), "Selection call TypeParagraph(void)");
    }

    void tablesFitThePageAndKeepAddressesWhole()
    {
        for (const char *name : {"accessories", "storage", "bandwidth"}) {
            const ReadDocument document = documents.value(name);
            for (const ReadDocument::Table &table : document.tables) {
                const int width = std::accumulate(table.widths.begin(), table.widths.end(), 0);
                // Each column may be off by half a unit from rounding, so the allowance grows with
                // their number: 1 for the three storage columns, 3 for the six of bandwidth.
                QVERIFY(qAbs(width - document.textWidth) <= table.widths.size() / 2);
                QVERIFY(table.bordered);
            }
        }
        // Only a layout shows where lines break. An address that wraps within its cell is split in
        // the text of the PDF, and the search below misses it.
        const QStringList pdfs =
            convertWithLibreOffice({pathOf("devices"), pathOf("bandwidth")}, "pdf");
        const QString text = pdfText(pdfs[0]) + pdfText(pdfs[1]);
        for (const char *word : {"192.168.100.101", "255.255.255.0", "192.168.100.254",
                                 "208.167.222.222", "192.168.100.102", "Playback(Mbps)"})
            QVERIFY2(text.contains(word), word);
    }

    void onlyTheProductExportLetsEventsThrough_data()
    {
        QTest::addColumn<int>("reportType");
        QTest::addColumn<int>("turns");
        QTest::newRow("device list") << int(ReportType::DeviceList) << 0;
        // DC-200 has the parameters "Lens", "Ports" and "Wi-Fi" and DV-4 has "Inputs", which makes
        // four turns.
        QTest::newRow("one turn for each parameter") << int(ReportType::ProductInformation) << 4;
    }

    void onlyTheProductExportLetsEventsThrough()
    {
        QFETCH(int, reportType);
        QObject receiver;
        // The direct call below brings this to 0, so that only calls from the event loop count.
        int turns = -1;
        const std::function<void()> countTurn = [&] {
            ++turns;
            // Queues itself again each time. A call posted while events are being sent waits for
            // the next pass, so each pass adds exactly one. The receiver's end drops the call
            // still waiting, which refers to locals of this test.
            QMetaObject::invokeMethod(&receiver, countTurn, Qt::QueuedConnection);
        };
        countTurn();
        // The row's name serves as the file name, so the second export does not meet the file of
        // the first.
        QCOMPARE(runJob(reportType, pathOf(QTest::currentDataTag())), 1);
        QTEST(turns, "turns");
    }

    void pictureCopiesGoWithTheJob()
    {
        RecordingServer server("Word.Application");
        QString copy;
        {
            WordReportTask job;
            runJob(job, ReportType::ProductInformation, pathOf("recorded"));
            // The path is the first quoted argument of the first recorded AddPicture call. Without
            // such a call it is empty and the next check fails.
            copy = server.take().filter("AddPicture").value(0).section('"', 1, 1);
            QCOMPARE(QFileInfo(copy).fileName(), "device.png");
            // The copy has to last as long as the job, and its whole folder must go with it.
            QVERIFY(QFile::exists(copy));
        }
        QVERIFY(!QFile::exists(QFileInfo(copy).path()));
    }

    // Reading it would wait for ever.
    void aPipeIsNoPicture()
    {
        const QTemporaryDir target;
        QCOMPARE(mkfifo(QFile::encodeName(target.filePath("pipe")), S_IRWXU), 0);
        WordReportTask job;
        job.setProductInfoData({{1, "NVR", "device.nvr.M", "M", target.filePath("pipe"), 1}});
        job.setReportType(ReportType::ProductInformation);
        job.setFileName(target.filePath("products.doc"));
        job.run();
        // The product is written without its picture; a bad picture does not fail the export.
        QCOMPARE(job.status(), int(Task::Written));
    }

    void failsWithoutATrace_data()
    {
        QTest::addColumn<QString>("trouble");
        for (const char *trouble : {"existing file", "missing folder", "unwritable folder",
                                    "full disk", "no server", "unknown report type"})
            QTest::newRow(trouble) << trouble;
    }

    void failsWithoutATrace()
    {
        QFETCH(QString, trouble);
        const QTemporaryDir target;
        // Serves two purposes: it is the file in the way for "existing file", and in the other
        // cases it shows that the folder's contents were left alone.
        writeFile(target.filePath("old.doc"), "old");
        const QString name = trouble == "existing file"    ? "old.doc"
                             : trouble == "missing folder" ? "missing/new.doc"
                                                           : "new.doc";
        QVector<int> statuses;
        {
            // These guards end with the block, before the permissions are restored and the folder
            // is examined.
            const OrdinaryUser user(target.path());
            std::optional<FullDisk> disk;
            std::optional<automation::ServerOverride> server;
            if (trouble == "unwritable folder")
                QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::ExeOwner);
            else if (trouble == "full disk")
                disk.emplace(200);
            else if (trouble == "no server")
                server.emplace("Word.Application", nullptr);
            // The valid report types are tried from 0 to 3, the unknown ones from 4 to 7, so there
            // are four statuses in each case.
            const int first = trouble == "unknown report type" ? 4 : 0;
            for (int type = first; type < first + 4; ++type)
                statuses << runJob(type, target.filePath(name));
        }
        // Without this the temporary folder could not be emptied when the test ends.
        QFile::setPermissions(target.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(statuses, QVector({0, 0, 0, 0}));
        // Neither a partly written document nor the folder "missing" may have appeared.
        QCOMPARE(entriesOf(target.path()), QStringList{"old.doc"});
        QCOMPARE(readFile(target.filePath("old.doc")), "old");
    }
};

// Runs without a GUI application, so the code under test must do without QPixmap and other classes
// that need one.
QTEST_GUILESS_MAIN(WordExportTest)
#include "tst_word_export.moc"
