/*
 * Runs ExcelReportTask directly, without the dialog, and checks the workbooks that it makes or
 * updates. Most tests fill Records, call exported, and read the file at path back, usually through
 * EXPORT_AND_READ. The file stays between exports, so a test can edit it or shrink the records and
 * see what the next export clears and what it keeps. The hidden name TabulonReportTable, written
 * by markOn, is what tells a report's own cells from the user's. Tests of failures use
 * failsWithoutTrace, since an export that fails must change nothing on disk.
 */
#include "DialogAnswers.h"
#include "Files.h"
#include "MeddlingServer.h"
#include "Readers.h"
#include "TestDesign.h"
#include "WorkbookReader.h"
#include "export/excel/Excel.h"
#include "export/excel/ExcelReportTask.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportType;

// Exports, and declares what the reader then finds as "book".
#define EXPORT_AND_READ(type)                                                                      \
    QVERIFY(exported(type));                                                                       \
    const WorkbookContents book = readWorkbook(path);                                              \
    QCOMPARE(book.error, QString());                                                               \
    QCOMPARE(book.flaws, {})

// The bars match the form in which the reader gives a row. Records splits the same strings to get
// the column titles.
constexpr const char *NetworkHeader = "ID|Type|Name|IP|Mask|Gateway|DNS|Remark";
constexpr const char *AnalogHeader = "ID|Type|Name|Remark";
constexpr const char *HeaderStyle = "text bold fill:888888 border:000000 left";

/// The name that marks \a cells as the report's, as the reader gives it.
static QString markOn(const QString &sheet, const QString &cells)
{
    // For "NVR" and "$A$1:$H$1" this gives "NVR:TabulonReportTable='NVR'!$A$1:$H$1 hidden".
    return QString("%1:TabulonReportTable='%1'!%2 hidden").arg(sheet, cells);
}

/// The marks of a Device List of two cameras.
static QStringList deviceListMarks()
{
    // Each range is the header plus the records: two cameras reach row 3 over eight columns, while
    // NVR has no devices and keeps only its header row. The order is by sheet name, as the reader
    // lists them.
    return {markOn("Accessory", "$A$1:$F$3"), markOn("IP Camera", "$A$1:$H$3"),
            markOn("NVR", "$A$1:$H$1"), markOn("Switch", "$A$1:$D$2")};
}

/// The records of all four reports, each with the same number of rows.
struct Records
{
    explicit Records(int count = 2)
    {
        // The members below are filled in before this body runs, so the rows come after the header
        // rows that storage and bandwidth start with. Their entry 0 is that header, and entry 1 is
        // "NVR 1". The NVR and Switch devices and the accessories do not grow with the count.
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i), ip = "10.0.0." + n;
            types[0].rows.append({"DC-200", "Door " + n, ip, "255.0.0.0", "10.0.0.254", "", "new"});
            products.append({1, "IP Camera", "device.ipc.M" + n, "M" + n, "", 10 * i});
            storage.append({"NVR " + n, ip, n + ".5 TB"});
            bandwidth.append({"NVR " + n, ip, "4.0", "8.5", "0.0", "12.5"});
        }
    }

    QVector<DeviceTypeInfo> types{{1, "IP Camera", true, QString(NetworkHeader).split('|'), {}},
                                  {3, "NVR", true, QString(NetworkHeader).split('|'), {}},
                                  {7,
                                   "Switch",
                                   false,
                                   QString(AnalogHeader).split('|'),
                                   {{"SW-8", "Core", "", "", "", "", "rack"}}}};
    QVector<AccessoryTypeInfo> accessories{
        {1, "", true, {{"DC-200", "Door 1", "10.0.0.1", {"WB-1", "WB-2"}, {}, {"4 mm"}}}},
        {4, "", false, {{"AC-1", "Yard", "", {}, {"H-1"}, {}}}}};
    QVector<ProductInfo> products;
    QVector<StorageInfo> storage{{"", "IP", "StorageSize"}};
    QVector<BandwidthRecord> bandwidth{{"", "IP", "Live", "Record", "Playback", "Total"}};
};

class ExcelReportsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // What exported writes and EXPORT_AND_READ reads. A test may point it elsewhere, and both
    // follow.
    QString path;
    Records records;
    DialogAnswers user;

    bool exported(int type)
    {
        ExcelReportTask job;
        // The spy has to be there before run(), which does the whole export before it returns.
        const QSignalSpy successes(&job, &Task::success);
        job.setDeviceTypeData(records.types);
        job.setAccessoryData(records.accessories);
        job.setProductInfoData(records.products);
        job.setStorageData(records.storage);
        job.setBandwidthData(records.bandwidth);
        job.setReportType(type);
        job.setFileName(path);
        job.run();
        // QCOMPARE would return without a value, which a bool function cannot do. This call
        // records a mismatch between the signals and the status as a failure of the running test,
        // and then goes on.
        QTest::qCompare(successes.count(), job.status(), "successes", "status", __FILE__, __LINE__);
        return job.status() == Task::Written;
    }

    /// Has openpyxl change the workbook as a user would.
    bool editWorkbook(const QString &recipe) const
    {
        // The recipe continues a line of Python, so a statement such as "for" can only start after
        // a line break in it.
        return makeWorkbook(path,
                            "book = openpyxl.load_workbook(path); sheet = book.active;" + recipe);
    }

    /// Whether the export fails, and leaves the folder and the file as they were.
    bool failsWithoutTrace(int type)
    {
        const auto state = [this] { return std::pair(entriesOf(folder->path()), readFile(path)); };
        const auto before = state();
        // The order matters: the state is taken again only after the export has run. An export
        // that succeeds gives false at once.
        return !exported(type) && state() == before;
    }

private slots:
    // Refusals are warned of, and here they are meant.
    void initTestCase() { QLoggingCategory::setFilterRules("default.warning=false"); }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        // The blank and the Chinese characters take part in every test that keeps this path.
        path = folder->filePath("报告 1.xlsx");
        records = Records();
        user.messages.clear();
    }

    void deviceList()
    {
        EXPORT_AND_READ(DeviceList);
        QCOMPARE(book.sheetNames(), (QStringList{"IP Camera", "NVR", "Switch", "Accessory"}));
        const SheetContents cameras = book.sheets[0];
        QCOMPARE(cameras.lines(),
                 (QStringList{NetworkHeader, "1|DC-200|Door 1|10.0.0.1|255.0.0.0|10.0.0.254||new",
                              "2|DC-200|Door 2|10.0.0.2|255.0.0.0|10.0.0.254||new"}));
        QCOMPARE(cameras.cellsWith(HeaderStyle), "A1 B1 C1 D1 E1 F1 G1 H1");
        // The header and two cameras over eight columns, so the empty DNS cells have borders too.
        QCOMPARE(cameras.cellsWith("border:000000 left").split(' ').size(), 3 * 8);
        // The id is stored as a number, not as text, and so is not marked as text by the reader.
        QCOMPARE(cameras.cells["A3"], "number border:000000 left");
        QCOMPARE(cameras.features.filter(":18").size(), 8);
        QCOMPARE(cameras.features.filter("height"), {"height 1:20"});

        QCOMPARE(book.sheets[1].cellsWith(HeaderStyle), "A1 B1 C1 D1 E1 F1 G1 H1");
        // The address fields of the switch are left out because its type is not a network type.
        QCOMPARE(book.sheets[2].lines(), (QStringList{AnalogHeader, "1|SW-8|Core|rack"}));
        QCOMPARE(book.sheets[2].cellsWith("border").split(' ').size(), 2 * 4);
        QCOMPARE(book.sheets[3].lines(),
                 (QStringList{"Device Type|Device Name|IP Address|Bracket|Housing|Lens",
                              "DC-200|Door 1|10.0.0.1|WB-1;WB-2||4 mm", "AC-1|Yard|||H-1"}));
        QCOMPARE(book.sheets[3].cells["F1"], "text bold fill:888888 left");
        QCOMPARE(book.sheets[3].cells["A2"], "text left");
    }

    void noDeviceTypes()
    {
        // Excel ignores case in sheet names, so "accessory" is already taken. The first sheet is
        // kept although no type uses it, and the second one of the old workbook goes.
        QVERIFY(makeWorkbook(path, "sheet.title = 'accessory'; book.create_sheet()"));
        records.types.clear();
        EXPORT_AND_READ(DeviceList);
        QCOMPARE(book.sheetNames(), (QStringList{"accessory", "Accessory (2)"}));
    }

    void products()
    {
        TestDesign design;
        // M1 covers a group with two parameters, one with none and one with a single parameter. M2
        // gets no parameters and is expected to have an empty sheet.
        design.setParameters("M1",
                             {{"Camera", {parameter("Lens", {"2.8", "4"}), parameter("IR", {})}},
                              {"Bare", {}},
                              {"Power", {parameter("Input", {"+5 V"})}}});
        {
            // The block keeps this book apart from the one that the macro declares again below.
            EXPORT_AND_READ(ProductInformation);
            QCOMPARE(book.sheetNames(), (QStringList{"Device List", "M1", "M2"}));
            QCOMPARE(book.sheets[0].lines(), (QStringList{"Main Type|Device Name|Device Number",
                                                          "IP Camera|M1|10", "IP Camera|M2|20"}));
            QCOMPARE(book.sheets[0].features.join(','),
                     "height 1:20,height 2:20,height 3:20,width A:18,width B:18,width C:18");
            QCOMPARE(book.sheets[0].cells["A1"], "text left");
            QCOMPARE(book.sheets[1].lines(),
                     (QStringList{"Camera|Lens|2.8;4", "|IR", "Bare", "Power|Input|+5 V"}));
            QCOMPARE(book.sheets[1].features.join(','),
                     "height 1:20,merge A1:A2,width A:30,width B:36,width C:36");
            // The group names stand in rows 1, 3 and 4, since the first is merged over the two
            // rows of its parameters.
            QCOMPARE(book.sheets[1].cellsWith("text bold left middle wrap"), "A1 A3 A4");
            QCOMPARE(book.sheets[2].rows, {});
        }
        // In this language the Camera group is expected to be left out. The export goes over the
        // first file, so its merged cells must not remain in the way either.
        design.setLanguage(0);
        EXPORT_AND_READ(ProductInformation);
        QCOMPARE(book.sheet("M1").lines(), (QStringList{"Bare", "Power|Input|+5 V"}));
    }

    void everyProductGetsASheet()
    {
        const QString x30(30, 'x');
        // Each pair is a model and the sheet name expected for it. Characters that Excel forbids
        // become underscores, an apostrophe only at either end. Names are compared without case,
        // so x meets X and X (2) and becomes x (3). "History" is reserved by Excel. A name may
        // have 31 characters: 30 x and "'s" make 32, and the cut leaves an apostrophe at the end,
        // which is replaced. The next name is cut to 27 so that " (2)" still fits, and must not
        // keep half of the emoji, which takes two units.
        const QVector<QPair<QString, QString>> names{{"a/b:c\\d?e*[f]\n", "a_b_c_d_e__f__"},
                                                     {"'it's'", "_it's_"},
                                                     {"", "Sheet"},
                                                     {"device list", "device list (2)"},
                                                     {"History", "History (2)"},
                                                     {"Sheet8", "Sheet8"},
                                                     {"X", "X"},
                                                     {"X (2)", "X (2)"},
                                                     {"x", "x (3)"},
                                                     {x30 + "'s", x30 + '_'},
                                                     {x30 + "😀", x30.left(27) + " (2)"},
                                                     {"<摄像机&_x0041_>", "<摄像机&_x0041_>"}};
        records.products.clear();
        QStringList expected{"Device List"};
        for (const auto &[model, sheet] : names) {
            records.products.append({1, "NVR", "", model, "", 1});
            expected << sheet;
        }
        EXPORT_AND_READ(ProductInformation);
        QCOMPARE(book.sheetNames(), expected);
        // Only the sheet's name is changed. The list still shows the model as it was.
        QCOMPARE(book.sheets[0].rows[1][1], names[0].first);
    }

    void figuresLeaveOtherSheetsAlone()
    {
        // H2 lies beside the report's A1:F3. The other two sheets carry charts, which a program
        // that rebuilt the workbook might lose.
        QVERIFY(makeWorkbook(path, "sheet['H2'] = 'beside'; other = book.create_sheet('Costs')\n"
                                   "fill(other, [3], [4]); chart(other, other)\n"
                                   "chart(book.create_chartsheet('Plot'), other)"));
        const WorkbookContents before = readWorkbook(path);
        EXPORT_AND_READ(Bandwidth);
        QCOMPARE(book.sheetNames(), (QStringList{"Data", "Costs", "Plot"}));
        QCOMPARE(book.sheets[0].lines(), (QStringList{"|IP|Live|Record|Playback|Total",
                                                      "NVR 1|10.0.0.1|4.0|8.5|0.0|12.5||beside",
                                                      "NVR 2|10.0.0.2|4.0|8.5|0.0|12.5"}));
        // A1 is the empty corner of the header and gets no style.
        QCOMPARE(book.sheets[0].cellsWith(HeaderStyle), "B1 C1 D1 E1 F1");
        QCOMPARE(book.sheets[0].cells["F3"], "number border:000000 left");
        QCOMPARE(book.sheet("Costs").features, {"chart 'Costs'!$A$1:$A$2"});
        // Compares the raw parts of the file, so sheets that the report does not use must stay the
        // same byte for byte.
        for (const char *part : {"xl/worksheets/sheet2.xml", "xl/charts/chart1.xml"})
            QCOMPARE(book.parts.value(part, "lost"), before.parts[part]);
    }

    void aHiddenFirstSheetIsShown()
    {
        QVERIFY(makeWorkbook(path, "book.create_sheet(); book.active = 1\n"
                                   "sheet.sheet_state = 'hidden'"));
        {
            MeddlingServer server;
            // The go-between reports success for every property that is set, so the export can
            // notice this refusal only by looking at the sheet afterwards.
            server.refused = "Visible -1";
            QVERIFY(failsWithoutTrace(Storage));
        }
        EXPORT_AND_READ(ProductInformation);
        QCOMPARE(book.activeSheet, "Device List");
        QVERIFY(!book.sheets[0].features.contains("hidden"));
    }

    void textsArriveAsTheyAre()
    {
        // Texts that Excel may take for formulas, numbers or dates, and others that change easily
        // on the way through XML, such as blanks, control characters and "_x0041_", which looks
        // like an escape.
        const QStringList texts{"=HYPERLINK(\"a\")",
                                "+5 V",
                                "-30 to 60 C",
                                "@x",
                                "'A'",
                                "'",
                                "007",
                                "1/3",
                                "<&>",
                                "  blanks ",
                                "two\nlines",
                                "a\x01z\r",
                                "_x0041_",
                                "摄像机 😀",
                                "May 5"};
        MeddlingServer server;
        // The first entry of "May 5" ends up as a number. The export has to notice and put the
        // text in another way.
        server.takenForDate = "May 5";
        records.storage.resize(1);
        for (const QString &text : texts)
            records.storage.append({text, "", ""});
        EXPORT_AND_READ(Storage);
        QCOMPARE(book.sheets[0].lines(), QStringList{"|IP|StorageSize"} + texts);
        // All 15 names, and the titles IP and StorageSize. The corner above the names is empty.
        QCOMPARE(book.sheets[0].cellsWith("text").split(' ').size(), texts.size() + 2);

        // XML cannot hold a null character, half a surrogate pair or U+FFFF. What becomes of them
        // is left open; the workbook only has to remain readable.
        records.storage[1].name = QString(QChar(0xFEFF)) + QChar(0) + QChar(0xD800) + QChar(0xFFFF);
        QVERIFY(exported(Storage));
        QCOMPARE(readWorkbook(path).error, QString());
    }

    void libreOfficeShowsTheSame()
    {
        // Shown as 2 and as 7 if either were stored as anything but text.
        records.types[0].rows[0].name = "=1+1";
        records.bandwidth[1].name = "007";
        QStringList paths;
        for (const int type : {DeviceList, ProductInformation, Storage, Bandwidth}) {
            // exported writes to path, so it is moved on for each type.
            paths << (path = folder->filePath(QString::number(type) + ".xlsx"));
            QVERIFY(exported(type));
        }
        const QVector<WorkbookContents> books = readWorkbooks(paths);
        constexpr const char *AsShown =
            "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true";
        const QStringList tables = convertWithLibreOffice(paths, AsShown);
        // The two readings can be compared this way as long as no cell contains a comma.
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(QString(readFile(tables[i])).replace(',', '|'),
                     books[i].sheets.value(0).lines().join('\n') + '\n');
    }

    void aShorterReportLeavesNoRowsOver_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("devices") << int(DeviceList) << deviceListMarks();
        QTest::newRow("products") << int(ProductInformation)
                                  << QStringList{markOn("Device List", "$A$1:$C$3")};
        // The two reports of figures leave the name of the first sheet alone, while the list of
        // products renames it.
        QTest::newRow("storage") << int(Storage) << QStringList{markOn("Sheet1", "$A$1:$C$3")};
        QTest::newRow("bandwidth") << int(Bandwidth) << QStringList{markOn("Sheet1", "$A$1:$F$3")};
    }

    void aShorterReportLeavesNoRowsOver()
    {
        QFETCH(int, type);
        QFETCH(QStringList, marks);
        QVERIFY(exported(type));
        const WorkbookContents fresh = readWorkbook(path);
        // Goes from 2 records to 10 and back to 2. The result has to match the first export,
        // including the marks, which must shrink with the table.
        records = Records(10);
        QVERIFY(exported(type));
        records = Records();
        EXPORT_AND_READ(type);
        QCOMPARE(book.sheetNames(), fresh.sheetNames());
        QCOMPARE(book.sheets[0].rows, fresh.sheets[0].rows);
        QCOMPARE(book.sheets[0].cells, fresh.sheets[0].cells);
        // The styles are compared too, so repeated exports must not keep adding to them.
        QCOMPARE(book.parts["xl/styles.xml"], fresh.parts["xl/styles.xml"]);
        QCOMPARE(book.definedNames, marks);
    }

    void aSheetThatBecameTheFirstLeavesNothingOver_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::newRow("network devices") << int(DeviceList) << "NVR";
        QTest::newRow("analog devices") << int(DeviceList) << "Switch";
        QTest::newRow("accessories") << int(DeviceList) << "Accessory";
        QTest::newRow("a model") << int(ProductInformation) << "M2";
    }

    void aSheetThatBecameTheFirstLeavesNothingOver()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        TestDesign design;
        // The names of Camera and Power are merged over two rows each. When this sheet becomes the
        // first, the product list has to fill A2, which lies inside such a merged cell.
        design.setParameters("M2",
                             {{"Camera", {parameter("Lens", {"4 mm"}), parameter("IR", {"30 m"})}},
                              {"Power", {parameter("Input", {"12 V"}), parameter("Use", {"5 W"})}},
                              {"Bare", {}}});
        // Moves the cameras' rows to the recorders. The NVR sheet then has two rows to leave over,
        // while the first type writes no more than its header.
        records.types[1].rows = std::exchange(records.types[0].rows, {});
        QVERIFY(exported(type));
        const WorkbookContents fresh = readWorkbook(path);
        {
            // Not with openpyxl, which leaves the names at their sheets' old positions.
            Excel excel(QString(), nullptr);
            // The deleted sheets leave "first" in front with its old contents and its own mark.
            // The block ends this use of Excel before the next export opens the file.
            QVERIFY(excel.open(path) && excel.deleteSheetsExcept(first) && excel.save());
            QCOMPARE(excel.sheetName(1), first);
        }
        EXPORT_AND_READ(type);
        QCOMPARE(book.sheets[0].lines(), fresh.sheets[0].lines());
        QCOMPARE(book.definedNames, fresh.definedNames);
    }

    void anotherReportLeavesNothingOver()
    {
        records = Records(3);
        QVERIFY(exported(DeviceList));
        // Turns the formula into an array formula over H3:H4. Both cells lie in the old table
        // A1:H4, so it can be cleared as a whole.
        QVERIFY(editWorkbook("sheet['H3'] = '=1'\n"
                             "patch(SHEET, '<f>', '<f t=\"array\" ref=\"H3:H4\">')"));
        records = Records();
        QVERIFY(exported(Bandwidth));
        // Neither the old table nor the new one reaches this corner between them.
        QVERIFY(editWorkbook("patch(SHEET, '(?=</sheetData>)', '<row r=\"5\"><c r=\"E5\">"
                             "<f t=\"array\" ref=\"E5\">1</f></c></row>')"));
        records = Records(4);
        EXPORT_AND_READ(Storage);
        // The old table took A1:F3 and the new one takes A1:C5. E5 is in neither, only in the
        // rectangle around both, so its formula has to stay.
        QCOMPARE(book.sheets[0].lines(),
                 (QStringList{"|IP|StorageSize", "NVR 1|10.0.0.1|1.5 TB", "NVR 2|10.0.0.2|2.5 TB",
                              "NVR 3|10.0.0.3|3.5 TB", "NVR 4|10.0.0.4|4.5 TB||=1"}));
        // Five rows of three cells, counting the empty corner, and E5.
        QCOMPARE(book.sheets[0].cells.size(), 5 * 3 + 1);
    }

    // Unlike ours, its files keep their texts in a shared list, and show every name.
    void overAnExportThatLibreOfficeSavedAgain()
    {
        records = Records(10);
        // With another suffix, the converted .xlsx cannot be the same file as its source, even in
        // the same folder.
        path = folder->filePath("report.zip");
        QVERIFY(exported(DeviceList));
        path = convertWithLibreOffice({path}, "xlsx").constFirst();
        QCOMPARE(readWorkbook(path).sheet("IP Camera").rows.size(), 11);
        records = Records();
        EXPORT_AND_READ(DeviceList);
        // Shows that the export changed the converted workbook and did not start a new one.
        QVERIFY(book.parts.contains("xl/sharedStrings.xml"));
        QCOMPARE(book.sheets[0].rows.size(), 3);
        // The expected marks are hidden, so the export has to hide them again.
        QCOMPARE(book.definedNames, deviceListMarks());
    }

    void onlyTheMarkedRangeIsCleared_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("left"); // Of A1:E6, an x for each cell; the report takes A1:C3.
        const auto add = [](const char *name, const QString &marked, const QString &left) {
            QTest::newRow(name) << marked << left;
        };
        // What is left when only the report's own A1:C3 is overwritten: D and E in rows 1 to 3,
        // and all five cells below.
        const QString all = "xx xx xx xxxxx xxxxx xxxxx";
        add("longer", "Data!$A$1:$C$5", "xx xx xx xx xx xxxxx");
        add("longer and wider", "Data!$A$1:$D$4", "x x x x xxxxx xxxxx");
        // The mark covers rows 2 to 5, so D1 above it stays and row 1 keeps two cells. Rows 2 to 5
        // keep only E.
        add("below a title row", "Data!$A$2:$D$5", "xx x x x x xxxxx");
        add("behind a new column", "Data!$B$1:$D$4", "x x x xx xxxxx xxxxx");
        add("whole columns", "Data!$A:$D", "x x x x x x");
        // A dot is a row without any cells. Rows 1 to 3 hold the report but no x, so they give
        // empty strings, and the blanks between them are what joining adds.
        add("whole rows", "Data!$1:$4", "   . xxxxx xxxxx");
        add("the whole sheet", "Data!$A$1:$XFD$1048576", "  ");
        // From here on the mark clears nothing beyond the report. It lies inside A1:C3, does not
        // touch it, or is not a single range on this sheet.
        add("smaller", "Data!$A$1", all);
        add("no name", "", all);
        add("moved down", "Data!$A$4:$C$6", all);
        add("moved aside", "Data!$D$1:$E$6", all);
        add("broken", "Data!#REF!", all);
        add("two areas", "Data!$A$1:$C$4,Data!$A$6:$C$6", all);
        add("another sheet", "Other!$A$1:$C$5", all);
        add("another workbook", "[1]Data!$A$1:$C$5", all);
        add("a formula", "SUM(Data!$A$1:$C$5)", all);
    }

    void onlyTheMarkedRangeIsCleared()
    {
        QFETCH(QString, marked);
        // Two names try to mislead the export: one of the user's own over the whole block, and one
        // with the right name that belongs to the other sheet. Neither may lead to clearing, and
        // both must still be there at the end.
        QString recipe = "for target in sheet, book.create_sheet('Other'):\n"
                         "  fill(target, *[['x'] * 5] * 6)\n"
                         "define('Mine', 'Data!$A$1:$E$6', 0)\n"
                         "define('TabulonReportTable', 'Data!$A$1:$E$6', 1)\n";
        // Excel ignores case in names, so this spelling has to be recognised, and replaced by the
        // usual one.
        if (!marked.isEmpty())
            recipe += "define('tabulonreporttable', '" + marked + "', 0)";
        QVERIFY(makeWorkbook(path, recipe));
        EXPORT_AND_READ(Storage);
        QStringList left;
        for (const QStringList &row : book.sheets[0].rows)
            left << (row.isEmpty() ? "." : QString(row.count("x"), 'x'));
        QTEST(left.join(' '), "left");
        QCOMPARE(book.sheet("Other").cells.size(), 5 * 6);
        QCOMPARE(book.definedNames,
                 (QStringList{"Data:Mine=Data!$A$1:$E$6", markOn("Data", "$A$1:$C$3"),
                              "Other:TabulonReportTable=Data!$A$1:$E$6"}));
    }

    void whatTheUserTypedStays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        // The row itself serves as the test's name, so each has to be different.
        const auto add = [](int type, const char *row) { QTest::newRow(row) << type << row; };
        add(DeviceList, "3|cameras in total");
        add(DeviceList, "46017|J. Smith");
        add(ProductInformation, "Total|all models|60");
        add(ProductInformation, "Cable|Cat6 305 m drum|4");
        add(Storage, "Total||7.5 TB");
        add(Storage, "Checked");
        add(Storage, "=A2||9.0 GB");
        add(Bandwidth, "Total||12|25.5|0|37.5");
        add(Bandwidth, "Limit||80|80|80|160");
    }

    void whatTheUserTypedStays()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        records = Records(3);
        QVERIFY(exported(type));
        // Three records fill rows 1 to 4, so the appended row is row 5, right below the table,
        // where it looks most like a part of it. J4 is level with the last record but outside the
        // table.
        QVERIFY(editWorkbook("sheet['J4'] = 'beside'; sheet['B1'] = 'renamed'\n"
                             "sheet.append('"
                             + row + "'.split('|'))"));
        QVERIFY(exported(type));
        records = Records();
        EXPORT_AND_READ(type);
        // With two records, row 4 is cleared up to the table's edge: nine empty cells, then J4.
        // The user's row stays in row 5 and does not move up.
        QCOMPARE(book.sheets[0].lines().mid(3), (QStringList{"|||||||||beside", row}));
    }

    void theMarkFollowsItsSheet()
    {
        // A reference to this sheet needs quotes, with the apostrophe doubled. If the export gets
        // that wrong, it cannot find its mark again.
        QVERIFY(makeWorkbook(path, "sheet.title = \"Bob's, 1!\"; book.create_sheet()"));
        records = Records(4);
        QVERIFY(exported(Storage));
        records = Records(3);
        QVERIFY(exported(Storage));
        // The header and three records. A fifth row would mean that the mark of the longer table
        // was not found.
        QCOMPARE(readWorkbook(path).sheets.value(0).rows.size(), 4);
        records = Records();
        // This report renames the sheet, and the mark has to be replaced by a single one under the
        // new name.
        EXPORT_AND_READ(ProductInformation);
        QCOMPARE(book.sheets[0].rows.size(), 3);
        QCOMPARE(book.definedNames, {markOn("Device List", "$A$1:$C$3")});
    }

    void aTableOverTheReportFollowsIt()
    {
        QVERIFY(exported(Bandwidth));
        // A1 gets a text because a table needs a title in each column. H1 sums the table's Total
        // column, the link in A3 sits on a row that goes later, and column C is one that the
        // report uses.
        QVERIFY(editWorkbook("sheet['A1'] = 'NVR'; table(sheet, 'T', 'A1:F3');"
                             "sheet['H1'] = '=SUM(T[Total])'; sheet['A3'].hyperlink = 'file:x';"
                             "sheet.column_dimensions['C'].hidden = True"));
        records = Records(4);
        QVERIFY(exported(Bandwidth));
        // Four records of 12.5 make 50, so the table must have grown with the report from row 3 to
        // row 5. The title typed into A1 is kept too.
        QVERIFY(readFile(convertWithLibreOffice({path}, "csv").constFirst())
                    .startsWith("NVR,IP,Live,Record,Playback,Total,,50\n"));

        records = Records(1);
        EXPORT_AND_READ(Bandwidth);
        // The table shrinks to one record, and the link must not keep row 3 alive.
        QCOMPARE(book.sheets[0].rows.size(), 2);
        QVERIFY(!book.sheets[0].features.contains("hidden C"));
    }

    void aRefusalFailsTheExport_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("refused");
        const auto add = [](int type, std::initializer_list<const char *> requests) {
            // Each text is matched against a request's signature, a blank and its first argument.
            // "Name Switch" therefore stops only the naming of that sheet, while "Cells" stops
            // every request with that word in it.
            for (const char *request : requests)
                QTest::newRow(request) << type << request;
        };
        add(DeviceList,
            {"Sheets", "delete", "Name Switch", "Add(", "Move", "&) Core", "&) H-1", "Cells",
             "Value2", "Clear", "CountA", "Names", "RefersToRange", ") TabulonReportTable"});
        add(ProductInformation, {"Name Device List", "&) 20", "&) Camera", "4 mm"});
        add(Storage, {"2.5 TB", "SaveAs"});
    }

    void aRefusalFailsTheExport()
    {
        QFETCH(int, type);
        QFETCH(QString, refused);
        TestDesign design;
        design.setParameters("M2", {{"Camera", {parameter("Lens", {"4 mm"})}}});
        records = Records(3);
        // The earlier, longer export provides old sheets, rows and marks, so that the requests for
        // deleting, clearing and looking up names are really made.
        QVERIFY(exported(DeviceList));
        records = Records();
        MeddlingServer server;
        // Numbers that belong to no report fail as well, here while the go-between still refuses
        // nothing.
        QVERIFY(!exported(4) && !exported(-1));
        server.refused = refused;
        QVERIFY(failsWithoutTrace(type));
    }

    void aWorkbookThatCannotTakeTheReport_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::newRow("protected sheet") << "sheet.protection.sheet = True";
        QTest::newRow("locked structure") << "book.security.lockStructure = True";
        // A chart sheet has no cells, so the first sheet cannot take the report.
        QTest::newRow("chart first") << "chart(book.create_chartsheet('Plot', 0), sheet)";
        // Excel does not allow a part of an array formula to be changed. This one covers H2:I3,
        // and the device list reaches only to column H.
        QTest::newRow("array formula")
            << "cells('<row r=\"1\"><c r=\"J1\"/></row><row r=\"2\"><c r=\"I2\">"
               "<f t=\"array\" ref=\"H2:I3\">1</f></c></row>')";
        // Here the conflict lies in the clearing: the mark ends at row 5, but the array formula
        // goes on to B6.
        QTest::newRow("array formula that starts in the cleared cells")
            << "define('TabulonReportTable', 'Data!$A$1:$C$5', 0)\n"
               "cells('<row r=\"5\"><c r=\"B5\"><f t=\"array\" ref=\"B5:B6\">1</f></c></row>')";
        // The report would cover the table in A1:A2, whose column the formula in J1 refers to by
        // name.
        QTest::newRow("table in use")
            << "fill(sheet, ['a'], [1]); table(sheet, 'T', 'A1:A2'); sheet['J1'] = '=SUM(T[a])'";
    }

    void aWorkbookThatCannotTakeTheReport()
    {
        QFETCH(QString, recipe);
        QVERIFY(makeWorkbook(path, recipe));
        QVERIFY(failsWithoutTrace(DeviceList));
        // The workbook can be opened, so the message about a file that is none must not appear.
        QCOMPARE(user.messages, {});
    }

    void aTextTooLongForACell()
    {
        // A cell in Excel holds at most 32,767 characters. One more must fail the export instead
        // of being cut off, and chop(1) then gives the longest text that fits.
        records.storage[1].name.fill('x', 32'768);
        QVERIFY(failsWithoutTrace(Storage));
        records.storage[1].name.chop(1);
        QVERIFY(exported(Storage));
    }

    void aFileThatIsNoWorkbook()
    {
        QVERIFY(exported(Storage));
        const QByteArray sound = readFile(path);
        // Nothing at all, no archive, half an archive, one with four damaged bytes, and one whose
        // part [Content_Types].xml has another name. The new name is just as long, so the archive
        // itself stays readable.
        const QByteArray files[] = {
            "", "Plain text", sound.left(sound.size() / 2),
            QByteArray(sound).replace(100, 4, "oops"),
            QByteArray(sound).replace("[Content_Types]", "[Anything else]")};
        for (const QByteArray &bytes : files) {
            writeFile(path, bytes);
            QVERIFY(failsWithoutTrace(Storage));
            // exchange also empties the list, so each file must cause exactly one message.
            QCOMPARE(std::exchange(user.messages, {}), {"|QAxObject workbook fail!"});
            QVERIFY(!readWorkbook(path).error.isEmpty());
        }
    }

    void aPlaceThatCannotBeWritten()
    {
        QVERIFY(exported(Storage));
        {
            const FullDisk full(1000);
            QVERIFY(failsWithoutTrace(Bandwidth));
        }
        // File permissions do not hold back root, so the tries below would succeed there.
        const OrdinaryUser ordinary(folder->path());
        // The right to execute is kept because a folder cannot be entered without it.
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        // Locks the file alone first, then only the folder. Each gets its write permission back
        // before the next step.
        for (const QString &locked : {path, folder->path()}) {
            QFile::setPermissions(locked, readOnly);
            QVERIFY(failsWithoutTrace(Bandwidth));
            QFile::setPermissions(locked, readOnly | QFile::WriteOwner);
        }
        // Shows that the locks caused the failures, and that they left nothing behind that blocks
        // an export.
        QVERIFY(exported(Bandwidth));
        // A folder that does not exist is not created.
        path = folder->filePath("missing/report.xlsx");
        QVERIFY(failsWithoutTrace(Bandwidth));
    }

    void noServer()
    {
        const automation::ServerOverride none("Excel.Application", {});
        QVERIFY(failsWithoutTrace(DeviceList));
        // Only Excel's own message. The "Failed" hint that follows it elsewhere belongs to the
        // dialog, which is not used here.
        QCOMPARE(user.messages, {"|初始化Excel错误,可能没有安装Office组件!"});
    }
};

QTEST_MAIN(ExcelReportsTest)
#include "tst_excel_reports.moc"
