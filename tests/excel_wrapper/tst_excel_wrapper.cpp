#include "DialogAnswers.h"
#include "RecordingServer.h"
#include "export/excel/Excel.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using Operation = std::function<QVariant(Excel &)>;
// QTest keeps table columns as QVariants, which can hold this function type only once it is
// declared.
Q_DECLARE_METATYPE(Operation)

// A wrapper call as a table entry. An object counts as true, and no result as an invalid one.
#define DO(call) Operation([](Excel &excel) { return QVariant(excel.call); })
#define GET(call) Operation([](Excel &excel) { return QVariant(excel.call != nullptr); })
#define RUN(call) Operation([](Excel &excel) { return excel.call, QVariant(); })

const QLatin1String Control("Excel.Application");
// A file that surely exists, so that opening it takes the Open path and not the Add path of new
// workbooks.
constexpr const char *ExistingFile = SOURCE_DIR "/CMakeLists.txt";
const QLatin1String Cell("Item query Cells(int,int) 2 3");
const QLatin1String Range("Item query Range(const QVariant&) \"A1:C3\"");
const QLatin1String SetValue(" call SetValue(const QVariant&) ");
const QLatin1String AsText(" call SetNumberFormatLocal(const QVariant&) \"@\"");
const QLatin1String ByName("Sheets query Item(const QVariant&) ");

/// A wrapper with a workbook of two sheets, the first of them current.
struct Fixture
{
    Fixture()
    {
        // Successive reads of a name are answered in order, so the first sheet asked is "keep" and
        // the second "Keep".
        server.values = {
            {"Sheets read Count", {2}},   {"Item read Name", {"keep", "Keep"}},
            {"columns read Count", {28}}, {"Rows read Count", {10}},
            {"Cells read Value2", {1.5}}, {"Range read Value", {QVariant(QVariantList{7})}}};
        excel.open("new.xlsx");
        sheet = excel.selectSheet(1);
        // Drops the lines of opening and selecting, so that tests compare only their own.
        server.take();
    }

    // The order of the members matters: the wrapper calls the server when it is constructed and
    // sends Quit when it is destroyed, so the server has to be built before it and outlive it.
    DialogAnswers user;
    RecordingServer server{Control};
    Excel excel{QString(), nullptr};
    // Belongs to the wrapper. Tests count its children to see which cell and range objects are
    // still held.
    QAxObject *sheet = nullptr;
};

// The values go in by position, so their order must match the columns that sends_data() adds.
static void addCase(const char *name, const Operation &operation, const QVariant &result,
                    const QStringList &sent)
{
    QTest::newRow(name) << operation << result << sent;
}

static void addWorkbookCases()
{
    // Saving sends SaveAs with the path that open() was given.
    addCase("save", DO(save()), true, {"Add call SaveAs(const QString&) \"new.xlsx\""});
    addCase("saveAs", DO(saveAs("b.xlsx")), true, {"Add call SaveAs(const QString&) \"b.xlsx\""});
    addCase("setVisible", DO(setVisible(true)), true,
            {"app set DisplayAlerts true", "app call SetVisible(bool) true"});
    addCase("sheetCount", DO(sheetCount()), 2, {"Sheets read Count"});
    addCase("sheetName", DO(sheetName(2)), "keep",
            {"Sheets query Item(int index) 2", "Item read Name"});
    addCase("select by index", GET(selectSheet(2)), true, {"Sheets query Item(int index) 2"});
    addCase("select by name", GET(selectSheet("A")), true, {ByName + "\"A\""});
    addCase("renameSheet", DO(renameSheet("A", "B")), true,
            {ByName + "\"A\"", "Item set Name \"B\""});
    addCase("deleteSheet", DO(deleteSheet("A")), true, {ByName + "\"A\"", "Item call delete"});
    // Add puts the new sheet before the last one, and the old last sheet then moves before the new
    // one. With two sheets, 1 2 becomes 1 A 2 and then 1 2 A, which leaves the new sheet at the
    // end.
    addCase("addSheet", GET(addSheet("A")), true,
            {"Sheets read Count", "Sheets query Item(int) 2", "Sheets query Add(QVariant) <Item>",
             "Item call Move(QVariant) <Add>", "Add set Name \"A\""});
    // All names are read before anything is deleted, since a deletion would shift the indexes of
    // the sheets behind it. The comparison respects case, so "keep" goes and "Keep" stays.
    addCase("deleteSheetsExcept", DO(deleteSheetsExcept("Keep")), true,
            {"Sheets read Count", "Sheets query Item(int index) 1", "Item read Name",
             "Sheets query Item(int index) 2", "Item read Name", ByName + "\"keep\"",
             "Item call delete"});
}

static void addCellCases()
{
    const QString left = "Cells set HorizontalAlignment -4131";
    // Each value written through setCellValue() is followed by an explicit alignment.
    addCase("setCellValue", DO(setCellValue(2, 3, "a")), true,
            {Cell, "Cells" + SetValue + "\"a\"", left});
    addCase("setCellBold", DO(setCellBold(2, 3, true)), true,
            {Cell, "Cells query Font", "Font set Bold true"});
    addCase("setCellBorderColor", DO(setCellBorderColor(2, 3, Qt::red)), true,
            {Cell, "Cells query Borders", "Borders set Color #ff0000"});
    addCase("setCellBackground", DO(setCellBackground(2, 3, Qt::blue)), true,
            {Cell, "Cells query Interior", "Interior set Color #0000ff"});
    // The arguments are row, column, width and height, and the height is sent first. A height of
    // 0, as in the next case, means that the row is left alone.
    addCase("setCellSize", DO(setCellSize(2, 3, 18, 20)), true,
            {Cell, "Cells set RowHeight 20", "Cells set ColumnWidth 18"});
    addCase("setCellSize, no height", DO(setCellSize(2, 3, 18, 0)), true,
            {Cell, "Cells set ColumnWidth 18"});
    addCase("setCellAlignment", DO(setCellAlignment(2, 3, -4131)), true, {Cell, left});
    addCase("setCellWrapText", DO(setCellWrapText(2, 3, true)), true,
            {Cell, "Cells set WrapText true"});
    // The text format has to come before the value, because Excel interprets a value at the moment
    // it is entered.
    addCase("setCellText, header", DO(setCellText(1, 3, "=a", 0)), true,
            {"Item query Cells(int,int) 1 3",
             "Cells call SetHorizontalAlignment(const QVariant&) -4108", "Cells" + AsText,
             "Cells" + SetValue + "\"'=a\""});
    // Kinds 7 and 12 get the text format and their neighbours 6 and 13 do not, which pins both
    // ends of the band. Empty text sends no value, so at most the format is left to see.
    addCase("setCellText, kind 6", DO(setCellText(2, 3, "", 6)), true, {Cell});
    addCase("setCellText, kind 7", DO(setCellText(2, 3, "", 7)), true, {Cell, "Cells" + AsText});
    addCase("setCellText, kind 12", DO(setCellText(2, 3, "", 12)), true, {Cell, "Cells" + AsText});
    addCase("setCellText, kind 13", DO(setCellText(2, 3, "", 13)), true, {Cell});
    addCase("cellValue", DO(cellValue(2, 3)), 1.5, {Cell, "Cells read Value2"});
}

static void addRangeCases()
{
    // The corners are given as row and column pairs: row 4, column 1 to row 7, column 2 is A4:B7.
    // The text "-a" is not a number, so it gets the apostrophe that keeps Excel from evaluating
    // it.
    addCase("mergeCells", DO(mergeCells(4, 1, 7, 2, "-a")), true,
            {"Item query Range(const QString&) \"A4:B7\"", "Range set HorizontalAlignment -4131",
             "Range set VerticalAlignment -4108", "Range set WrapText true",
             "Range set MergeCells true", "Range" + SetValue + "\"'-a\"", "Range query Font",
             "Font set Bold true"});
    // The large numbers are negative constants sent as unsigned 32-bit values: 4294963188 is
    // 4294967296 - 4108, so it stands for -4108, and 4294962294 for -5002.
    addCase("mergeRange", DO(mergeRange("A1:C3")), true,
            {Range, "Range set HorizontalAlignment 4294963188u",
             "Range set VerticalAlignment 4294963188u", "Range set WrapText false",
             "Range set Orientation 0", "Range set AddIndent false", "Range set IndentLevel 0",
             "Range set ShrinkToFit false", "Range set ReadingOrder 4294962294u",
             "Range set MergeCells true"});
    addCase("setRangeValue", DO(setRangeValue("A1:C3", "=a")), true,
            {Range, "Range" + SetValue + "\"'=a\""});
    // Formulas go out unmarked. With the apostrophe that setRangeValue() adds to "=a", Excel would
    // show them as text.
    addCase("setRangeFormula", DO(setRangeFormula("A1:C3", "=D1")), true,
            {Range, "Range set Formula \"=D1\""});
    addCase("setRangeFormulaR1C1", DO(setRangeFormulaR1C1("A1:C3", "=RC4")), true,
            {Range, "Range set FormulaR1C1 \"=RC4\""});
    addCase("setRangeBold", DO(setRangeBold("A1:C3", false)), true,
            {Range, "Range query Font", "Font set Bold false"});
    addCase("deleteRow", DO(deleteRow("A1:C3")), true,
            {Range, "Range query EntireRow", "EntireRow call Delete"});
    addCase("insertRow", DO(insertRow("A1:C3")), true,
            {Range, "Range query EntireRow", "EntireRow call Insert"});
    // An empty range falls back to columns a to z.
    addCase("autoFitColumns", RUN(autoFitColumns("")), {},
            {"Item query Columns(const QString &) \"a:z\"", "Columns call AutoFit()"});
    // Column 702 is 26 + 26 * 26, the last one with two letters, ZZ. The range ends one row below
    // the number given, so 10 reaches row 11.
    addCase("setColumnTextFormat", RUN(setColumnTextFormat(702, 10)), {},
            {"Item query Range(\"ZZ1\",\"ZZ11\")", "Range" + AsText});
    // The whole row goes out in a single call. Text in the list is marked as in a single cell,
    // while the number 7 passes unchanged.
    addCase("writeRowValues", DO(writeRowValues(3, {"007", 7})), true,
            {"Item query Range(\"A3\",\"B3\")",
             "Range call SetValue2(const QVariantList&) [\"'007\" 7]"});
    // A query, or ActiveQt would never release the name that Excel answers with.
    addCase("setHiddenName", DO(setHiddenName("Mark", QRect(1, 1, 3, 2))), true,
            {"Item query Range(\"A1\",\"C2\")", "Item query Names",
             "Names query Add(QVariant, QVariant, QVariant) \"Mark\" <Range> false"});
}

// A failed call returns the empty value of its type, such as 0 or an empty string. Calls without a
// result count as failed in any case, so for them only the recorded lines tell something.
static bool isFailure(const QVariant &result)
{
    return result == QVariant(result.type()) || result == QVariant(false);
}

class ExcelWrapperTest : public QObject
{
    Q_OBJECT

private slots:
    // Refusals are warned of, and here they are meant.
    void initTestCase() { QLoggingCategory::setFilterRules("default.warning=false"); }

    // The columns must be added before the rows. Two other tests call this function to run over
    // the same table.
    void sends_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QStringList>("sent");
        addWorkbookCases();
        addCellCases();
        addRangeCases();
    }

    // A new fixture for each row keeps prepared answers and current sheet independent of the rows
    // before.
    void sends()
    {
        QFETCH(Operation, operation);
        Fixture fixture;
        QTEST(operation(fixture.excel), "result");
        QTEST(fixture.server.take(), "sent");
    }

    void stopsAtAnExceptionOrAMissingObject_data() { sends_data(); }

    // Replays each operation once per line it sends, with the server throwing at that line or
    // returning no object for it. The wrapper has to report failure and send nothing further, so
    // the record must end with the failing line.
    void stopsAtAnExceptionOrAMissingObject()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, sent);
        // This operation passes over a sheet it cannot get and goes on with the next, so only
        // exceptions are expected to stop it.
        const bool skipsMissingSheets = QByteArray(QTest::currentDataTag()) == "deleteSheetsExcept";
        for (const QString &line : qAsConst(sent)) {
            for (const bool throws : {true, false}) {
                // Only a query returns an object, so nothing can be missing from other lines.
                if (!throws && (!line.contains(" query ") || skipsMissingSheets))
                    continue;
                Fixture fixture;
                (throws ? fixture.server.throwing : fixture.server.refused) << line;
                QVERIFY2(isFailure(operation(fixture.excel)), qPrintable(line));
                // The search finds the first occurrence, which is also where a repeated line, such
                // as the second reading of a name, fails first.
                QCOMPARE(fixture.server.take(), sent.mid(0, sent.indexOf(line) + 1));
            }
        }
    }

    void sendsNothingOnceClosed_data() { sends_data(); }

    // The second close must send nothing, so a single Quit is recorded. Calls after it fail
    // without a message to the user.
    void sendsNothingOnceClosed()
    {
        QFETCH(Operation, operation);
        Fixture fixture;
        fixture.excel.close();
        fixture.excel.close();
        QVERIFY(isFailure(operation(fixture.excel)));
        QCOMPARE(fixture.server.take(), {"app call  Quit()"});
        QCOMPARE(fixture.user.messages, {});
    }

    void marksWhatExcelWouldEvaluate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        // These would change if Excel read them: a formula or a date would be evaluated, and zeros
        // or a final point lost. A number with 16 digits is over the 15 that Excel keeps.
        for (const char *text : {"=1+1", "+5", "-30 to 60 C", "@x", "'A'", "007", "1/3", "1.", "-",
                                 "-0", "1e5", "10.0.0.1", "00.5", "1234567890123456"})
            QTest::newRow(text) << text << true;
        // Plain numbers stay unmarked, up to exactly 15 digits, so that Excel can store them as
        // numbers. "a=1" is harmless because the sign is not at the start.
        for (const char *text : {"", "a=1", "0", "12", "-3", "15.0", "0.25", "123456789012345"})
            QTest::newRow(text) << text << false;
    }

    void marksWhatExcelWouldEvaluate()
    {
        QFETCH(QString, text);
        QFETCH(bool, marked);
        Fixture fixture;
        fixture.excel.setCellValue(1, 1, text);
        // The first line is the query for the cell and the second carries the value. Should it be
        // missing, value() gives an empty string and the comparison fails cleanly.
        QCOMPARE(fixture.server.take().value(1),
                 "Cells" + SetValue + (marked ? "\"'" : "\"") + text + '"');
    }

    void writesRowsCellByCell()
    {
        Fixture fixture;
        QVERIFY(!fixture.excel.writeHeaderRow({}) && !fixture.excel.writeRow(2, {})
                && !fixture.excel.writeRowValues(2, {}));
        QVERIFY(fixture.excel.writeHeaderRow({"a", "b"}) && fixture.excel.writeRow(5, {"c"}));
        const QString query = "Item query Cells(int,int) ";
        // The filter leaves out the lines that set the alignment. The header goes to row 1, and
        // each row starts at column 1.
        QCOMPARE(fixture.server.take().filter(QRegularExpression("query|call")),
                 (QStringList{query + "1 1", "Cells" + SetValue + "\"a\"", query + "1 2",
                              "Cells" + SetValue + "\"b\"", query + "5 1",
                              "Cells" + SetValue + "\"c\""}));
    }

    void readsTheUsedRange()
    {
        Fixture fixture;
        int rows = -1, columns = -1;
        // The prepared counts are 28 columns and 10 rows, and column 28 is 26 + 2, so the range
        // read is A1 to AB10.
        QCOMPARE(fixture.excel.readUsedRange(rows, columns), QVariantList{7});
        QCOMPARE(fixture.server.take(),
                 (QStringList{"Item query UsedRange()", "UsedRange query columns()",
                              "columns read Count", "UsedRange query Rows()", "Rows read Count",
                              "Item query Range(\"A1\",\"AB10\")", "Range read Value"}));

        rows = columns = -1;
        // The two counts are fetched independently: without the columns object that argument keeps
        // its -1, and the rows are still read.
        fixture.server.refused << "columns()";
        fixture.excel.usedRangeSize(rows, columns);
        QCOMPARE(QSize(columns, rows), QSize(-1, 10));
    }

    // Unlike the stand-in, Excel gives a range for a name of several areas too.
    void aNameCountsOnlyAsOneRectangle()
    {
        for (const int areas : {1, 2}) {
            Fixture fixture;
            // These answers replace those of the fixture where the key is the same. The count of
            // 10 rows still comes from the fixture and gives the rectangle its height.
            fixture.server.values.insert({{"Names read Count", {1}},
                                          {"Item read Name", {"Data!Mark", "Data"}},
                                          {"Worksheet read Name", {"Data"}},
                                          {"Areas read Count", {areas}},
                                          {"RefersToRange read Column", {2}},
                                          {"RefersToRange read Row", {3}},
                                          {"Columns read Count", {4}}});
            QCOMPARE(fixture.excel.namedCells("Mark"), areas == 1 ? QRect(2, 3, 4, 10) : QRect());
        }
    }

    void screenUpdatingSurvivesAnException()
    {
        Fixture fixture;
        fixture.server.throwing << "ScreenUpdating";
        // Both calls report success although the server throws, and the second is still sent after
        // the first has failed.
        QVERIFY(fixture.excel.disableScreenUpdating() && fixture.excel.enableScreenUpdating());
        QCOMPARE(fixture.server.take(), (QStringList{"app call  SetScreenUpdating(bool) false",
                                                     "app call  SetScreenUpdating(bool) true"}));
    }

    void opensAnExistingFileAndAddsANewOne()
    {
        RecordingServer server(Control);
        const QString open =
            "Workbooks query Open(const QString&) \"" + QString(ExistingFile) + '"';
        {
            // Constructing with a file opens it without asking for its sheets. Calling open()
            // opens it again and fetches them.
            Excel excel(ExistingFile, nullptr);
            QCOMPARE(server.take(), (QStringList{"app query Workbooks", open}));
            // The guarded pointer becomes null when its object is deleted, which shows that
            // opening another workbook releases the previous one.
            const QPointer<QAxObject> first = excel.open(ExistingFile);
            QCOMPARE(server.take(),
                     (QStringList{"app query Workbooks", open, "Open query Sheets"}));
            QVERIFY(first && excel.open("new.xlsx") && !first);
        }
        // The wrapper has to be destroyed at the end of the inner block for its Quit to be among
        // these lines.
        QCOMPARE(server.take(), (QStringList{"app query Workbooks", "Workbooks query Add()",
                                             "Add query Sheets", "app call  Quit()"}));
    }

    void tellsTheUserWhatIsMissing()
    {
        Fixture fixture;
        fixture.server.refused << "Columns"
                               << "Add()";
        fixture.excel.autoFitColumns("c:d");
        QVERIFY(!fixture.excel.open("new.xlsx"));

        fixture.server.refused << "Workbooks";
        fixture.server.take();
        {
            // A wrapper that could not get the workbooks has still started the application, so it
            // must quit it. Its open() sends nothing and adds no message to the one from the
            // constructor.
            Excel failed(QString(), nullptr);
            QVERIFY(failed.initFailed() && !failed.open("new.xlsx"));
        }
        QCOMPARE(fixture.server.take(), (QStringList{"app query Workbooks", "app call  Quit()"}));
        QCOMPARE(fixture.user.messages, (QStringList{"c:d|cells fail", "|QAxObject workbook fail!",
                                                     "|初始化Excel错误,可能没有安装Office组件!"}));
    }

    void aMissingSheetLeavesNoneCurrent()
    {
        Fixture fixture;
        // The quotes are part of the recorded line, so only the query for this sheet name is
        // refused.
        fixture.server.refused << "\"gone\"";
        QVERIFY(fixture.excel.addSheet("A") && fixture.excel.setCellValue(1, 1, "a"));
        // The cell just written is held as a child of the first sheet, so adding a sheet did not
        // change the current one.
        QCOMPARE(fixture.sheet->children().size(), 1);
        // If the failed selection kept the old sheet, this write would end up on a sheet the
        // caller did not ask for.
        QVERIFY(!fixture.excel.selectSheet("gone") && !fixture.excel.setCellValue(1, 1, "a"));
    }

    void releasesItsObjects()
    {
        Fixture fixture;
        // These four calls release their cell or range objects themselves, whereas setCellBold()
        // below leaves its cell until releaseCells() is called.
        fixture.excel.cellValue(1, 1);
        fixture.excel.setCellText(1, 1, "a", 0);
        fixture.excel.setColumnTextFormat(1, 1);
        fixture.excel.writeRowValues(1, {1});
        QCOMPARE(fixture.sheet->children().size(), 0);
        fixture.excel.setCellBold(1, 1, true);
        QCOMPARE(fixture.sheet->children().size(), 1);
        new QObject(fixture.sheet); // To a cast, ActiveQt's objects are no more than this.
        fixture.excel.releaseCells();
        QCOMPARE(fixture.sheet->children().size(), 0);

        // When Quit throws, the objects stay with the parent, which may also go first.
        auto parent = std::make_unique<QObject>();
        Excel owned(QString(), parent.get());
        fixture.server.throwing << "Quit";
        owned.close();
        // The server must stop throwing here, since wrappers are still to be destroyed at the end
        // of the test.
        fixture.server.throwing.clear();
        QCOMPARE(parent->children().size(), 1);
        parent.reset();
        // The parent has deleted the application object by now, so the wrapper has to notice that
        // and refuse instead of using a dangling pointer.
        QVERIFY(!owned.setVisible(true));
    }
};

QTEST_MAIN(ExcelWrapperTest)
#include "tst_excel_wrapper.moc"
