/*
 * Drives the Excel wrapper against real xlsx files in a temporary folder and judges it by what a
 * separate reader finds after saving. Each test opens a workbook, either new or built by a recipe
 * that can also patch the raw package parts, then edits it through the wrapper. SAVE_AND_READ then
 * saves it and declares the contents that the test compares. The path and the wrapper are shared
 * by the tests, so the file is removed before each one and the wrapper is replaced on each
 * opening.
 */
#include "DialogAnswers.h"
#include "WorkbookReader.h"
#include "export/excel/Excel.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Saves, and declares what the reader then finds as "book".
#define SAVE_AND_READ(excel)                                                                       \
    QVERIFY(excel.save() && excel.isSaved());                                                      \
    const WorkbookContents book = readWorkbook(path);                                              \
    QCOMPARE(book.error, QString());                                                               \
    QCOMPARE(book.flaws, {})

class ExcelServerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Must stay below the folder, since members are initialised in the order of their declaration
    // and this one asks the folder for its path.
    QString path = folder.filePath("book.xlsx");
    DialogAnswers user;
    std::unique_ptr<Excel> wrapper;

    /// The wrapper, on the first sheet of the workbook that the recipe makes, or of a new one.
    Excel &open(const QString &recipe = {})
    {
        // The recipe has to write the file before the wrapper opens it. Without a recipe no file
        // exists, because init() removed it, and the wrapper starts a new workbook.
        if (!recipe.isEmpty() && !makeWorkbook(path, recipe))
            qFatal("the recipe failed");
        // Failures to open are not checked here, since opensNoDamagedPackage() expects them and
        // looks at the sheet count afterwards.
        wrapper = std::make_unique<Excel>(QString(), nullptr);
        wrapper->open(path);
        wrapper->selectSheet(1);
        return *wrapper;
    }

private slots:
    // Refusals are warned of, and here they are meant.
    void initTestCase() { QLoggingCategory::setFilterRules("default.warning=false"); }
    // Runs before each data row too, so no row finds the workbook of the one before.
    void init() { QFile::remove(path); }

    void refusesWhatExcelRefuses()
    {
        Excel &excel = open();
        QVERIFY(excel.addSheet("Taken"));
        // The long name has 32 characters, one more than Excel allows, and "tAKEN" differs from
        // the existing sheet only in case, which does not make a name distinct.
        for (const char *name : {"", "12345678901234567890123456789012", "tAKEN", "a:", "a\\", "a/",
                                 "a?", "a*", "a[", "a]", "'a", "a'", "a\n"})
            QVERIFY2(!excel.renameSheet("Sheet1", name), name);
        // A sheet may change the case of its own name, so the search for duplicates must not count
        // the sheet being renamed.
        QVERIFY(excel.renameSheet("taken", "TAKEN"));
        // Sheets count from 1 and there are two of them, so 0 and 3 are the nearest indexes
        // outside.
        QVERIFY(!excel.selectSheet(0) && !excel.selectSheet(3));

        excel.deleteSheet("TAKEN");
        QVERIFY(!excel.setCellValue(1, 1, "into the deleted sheet"));
        excel.deleteSheet("Sheet1");
        // Rows count from 1, and column 16'384 (XFD) is the last one in an xlsx sheet.
        QVERIFY(!excel.setCellValue(0, 1, "a") && !excel.setCellValue(1, 16'385, "a"));
        // A column can be at most 255 wide. The range is the whole sheet, over 17 billion cells.
        QVERIFY(!excel.setCellSize(1, 1, 256, 0) && !excel.setRangeBold("A1:XFD1048576", true));
        QVERIFY(!excel.setRangeFormulaR1C1("A1", "=RC2"));
        SAVE_AND_READ(excel);
        // Sheet1 is still there because a workbook must keep at least one sheet, so deleting the
        // last one has no effect.
        QCOMPARE(book.sheetNames(), {"Sheet1"});
        QCOMPARE(book.sheets[0].cells, {});
    }

    void takesValuesAsTyped()
    {
        Excel &excel = open();
        // Text that reads as a plain number is stored as one and still shows as typed, such as
        // "15.0". The leading zeros of "007" would be lost in a number, so it stays text.
        excel.writeRow(1, {"12", "15.0", "-0.25", "123456789012345", "007"});
        excel.setRangeFormula("F1", "=A1+1");
        // The same "12" that became a number in A1 has to stay text in A2, because its kind asks
        // for text.
        excel.setCellText(2, 1, "12", Excel::FirstTextKind);
        QVERIFY(!excel.isSaved());
        SAVE_AND_READ(excel);
        QCOMPARE(book.sheets[0].lines(),
                 (QStringList{"12|15.0|-0.25|123456789012345|007|=A1+1", "12"}));
        QCOMPARE(book.sheets[0].cellsWith("number"), "A1 B1 C1 D1");
        QCOMPARE(book.sheets[0].cellsWith("text"), "A2 E1");
        QCOMPARE(book.sheets[0].cellsWith("formula"), "F1");
    }

    void nothingPointsAtADeletedOrRenamedSheet()
    {
        // The sheets are Data, Old one and Last, with Old one active. Last refers to the other two
        // through formulas, charts and names, and also holds lookalikes that must not change: a
        // string literal, the sheet MyData and the external [1]Data.
        Excel &excel = open(
            "old = book.create_sheet('Old one'); last = book.create_sheet('Last'); book.active = "
            "1\n"
            "fill(old, ['h'], [1]); table(old, 'Stock', 'A1:A2'); chart(old, old)\n"
            "fill(last, ['=SUM(data!A1:A2)&\"Data!A1\"', \"='Old one'!A1+1\", '=SUM(Stock[h])',"
            " '=MyData!A1+[1]Data!A1', '=SUM(Data:Last!B9)'])\n"
            "chart(last, sheet); chart(last, old)\n"
            "define('All', 'Data!$A$1'); define('Lost', \"'Old one'!$A$1:$A$2\")\n"
            "define('Own', 'Last!$A$1', 2); define('Gone', 'Last!$A$1', 1)\n"
            "patch('xl/calcChain.xml', '^', '<calcChain><c r=\"A1\" i=\"2\"/></calcChain>')\n"
            "patch('xl/_rels/workbook.xml.rels', '(?=</Rel)',"
            " '<Relationship Id=\"c\" Type=\"x/calcChain\" Target=\"calcChain.xml\"/>')");
        excel.deleteSheet("Old one");
        // The new sheet takes the deleted one's name, so a reference left as text would silently
        // point at it. The apostrophe in the other name has to be doubled inside references.
        QVERIFY(excel.renameSheet("Data", "Bob's") && excel.addSheet("Old one"));
        SAVE_AND_READ(excel);

        QCOMPARE(book.sheetNames(), (QStringList{"Bob's", "Last", "Old one"}));
        QCOMPARE(book.activeSheet, "Bob's");
        // Own belongs to the sheet at index 2, which moves to 1 after the deletion and must still
        // be Last. Gone belonged to the deleted sheet and goes with it, while the workbook-wide
        // Lost stays as #REF!.
        QCOMPARE(book.definedNames,
                 (QStringList{"All='Bob''s'!$A$1", "Last:Own=Last!$A$1", "Lost=#REF!"}));
        QCOMPARE(book.sheet("Last").rows.value(0),
                 (QStringList{"=SUM('Bob''s'!A1:A2)&\"Data!A1\"", "=#REF!+1", "=SUM(#REF!)",
                              "=MyData!A1+[1]Data!A1", "=SUM('Bob''s:Last'!B9)"}));
        QCOMPARE(book.sheet("Last").features,
                 (QStringList{"chart #REF!", "chart 'Bob''s'!$A$1:$A$2"}));
        // The parts that only the deleted sheet used must leave the package with it, and so must
        // the calculation chain, which lists cells by sheet.
        const QStringList parts = book.parts.keys();
        QCOMPARE(parts.filter(QRegularExpression("calcChain|table|sheet2|drawing1|chart1")), {});
    }

    void writesIntoOtherProgramsWorkbooks_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("features");
        const auto row = [](const char *name, const QString &recipe, const QStringList &lines,
                            const QStringList &features = {}) {
            QTest::newRow(name) << recipe << lines << features;
        };
        // Row 2 is left empty. The test writes x and y over a and b and puts 1.5 into A2, so C1
        // and A3 show whether the neighbours survive.
        const QString filled = "fill(sheet, ['a', 'b', 'c'], [], ['d'])\n";
        const QStringList kept{"x|y|c", "1.5", "d"};

        // Gives each element the prefix p and renames the relationship prefix r to rel, so a
        // search for literal tag names would find nothing.
        row("namespace prefixes",
            filled
                + "for part in (SHEET, 'xl/workbook.xml', 'xl/styles.xml',"
                  " '[Content_Types].xml', 'xl/_rels/workbook.xml.rels'):\n"
                  "  patch(part, '<(/?)(?=\\\\w)', '<\\\\1p:'); patch(part, 'xmlns=', 'xmlns:p=')\n"
                  "patch('xl/workbook.xml', '(xmlns:| )r(?=[:=])', '\\\\1rel')",
            kept);
        row("no styles", filled + "patch('xl/styles.xml', '<numFmts.*(?=</styleSheet>)', '')",
            kept);
        // Without addresses, position follows from order: the empty cell still counts as B1 and
        // the empty row as row 2, which puts d into A3.
        row("no addresses, inline runs, indented",
            "cells('<row> <c><v>1</v></c> <c/><c t=\"inlineStr\"><is><r><t>c</t></r></is></c></row>"
            "<row> </row><row><c t=\"str\"><v>d</v></c></row>')",
            kept);
        // Writing y into B1 breaks up A1:B1, whereas A2:B2 has only its top left cell written and
        // stays merged.
        row("merges", filled + "for cells in ('A1:B1', 'A2:B2', 'A3:B3'): sheet.merge_cells(cells)",
            kept, {"merge A2:B2", "merge A3:B3"});
        // A table's column names must match its header cells. Once x and y replace a and b they no
        // longer do, so the table goes and its cells stay.
        row("table with another header", filled + "table(sheet, 'T', 'A1:C3')", kept);
        row("table with this header", "fill(sheet, ['x', 'y']); table(sheet, 'T', 'A1:B3')",
            {"x|y", "1.5"}, {"table T"});
        // Writing 1.5 into A2 removes the cell that holds the shared formula, so B3 needs its own
        // copy, moved one column and one row: D1 becomes E2, $D1 becomes $D2, D$1 becomes E$1.
        // LOG10 and the quoted "D1" only look like addresses. The old results of 9 must go.
        row("shared formula, stale results",
            "cells('<row r=\"2\"><c r=\"A2\"><f t=\"shared\" ref=\"A2:B3\" si=\"4\">"
            "LOG10(D1)+$D1+D$1+SUM(E:E)&amp;\"D1\"</f><v>9</v></c></row>"
            "<row r=\"3\"><c r=\"B3\"><f t=\"shared\" si=\"4\"/><v>9</v></c></row>')",
            {"x|y", "1.5", "|=LOG10(E2)+$D2+E$1+SUM(F:F)&\"D1\""});
    }

    void writesIntoOtherProgramsWorkbooks()
    {
        QFETCH(QString, recipe);
        Excel &excel = open(recipe);
        excel.writeRow(1, {"x", "y"});
        excel.writeRow(2, {"1.5"});
        QVERIFY(excel.setCellBackground(1, 1, Qt::red) && excel.addSheet("New"));
        SAVE_AND_READ(excel);
        QCOMPARE(book.sheetNames(), (QStringList{"Data", "New"}));
        QTEST(book.sheets[0].lines(), "lines");
        QTEST(book.sheets[0].features, "features");
        QCOMPARE(book.sheets[0].cells["A1"], "text fill:FF0000 left");
    }

    void keepsTheFormatsAroundWhatItChanges()
    {
        Excel &excel = open("columns = sheet.column_dimensions['A']; columns.min = 1\n"
                            "columns.max = 4; columns.width = 7; columns.font = Font(b=True)");
        // One column entry covers A to D, so widening B splits it in three, and the last piece
        // still covers C and D. Height 0 leaves the row's height alone, and the new cell C1 takes
        // the bold font of its column.
        QVERIFY(excel.setCellSize(1, 2, 18, 0) && excel.setCellValue(1, 3, "a"));
        SAVE_AND_READ(excel);
        QCOMPARE(book.sheets[0].features, (QStringList{"width A:7", "width B:18", "width C:7"}));
        QCOMPARE(book.sheets[0].cells["C1"], "text bold left");
    }

    void dropsOnlyTheResultsThatMayBeStale()
    {
        // Both formulas have a stored result of 9. Sum reads the cell that changes and must lose
        // its result, while Own depends on its own sheet only and keeps it.
        Excel &excel = open("fill(book.create_sheet('Sum'), ['=Data!A1'])\n"
                            "fill(book.create_sheet('Own'), ['=B1+9'])\n"
                            "for n in '23': patch(f'xl/worksheets/sheet{n}.xml',"
                            " '<v ?/>|<v></v>', '<v>9</v>')");
        excel.setCellValue(1, 1, "5");
        SAVE_AND_READ(excel);
        QCOMPARE(book.sheet("Sum").features, {});
        QCOMPARE(book.sheet("Own").features, {"result A1:9"});
    }

    void opensNoDamagedPackage_data()
    {
        QTest::addColumn<QString>("recipe");
        // The damage is on a sheet that nobody selects, so the whole package has to be checked on
        // opening.
        QTest::newRow("broken XML on another sheet")
            << "book.create_sheet(); patch('xl/worksheets/sheet2.xml', '<sheetData', '<a b=1')";
        QTest::newRow("entities") << "patch(SHEET, '^', '<!DOCTYPE a [<!ENTITY e \"x\">]>')";
        QTest::newRow("missing part") << "patch('xl/_rels/workbook.xml.rels', 'theme1', 'none')";
        QTest::newRow("missing relationship") << "patch('xl/workbook.xml', 'rId1', 'rId99')";
        QTest::newRow("another kind of document")
            << "patch('[Content_Types].xml', 'sheet.main', 'template.main')";
        QTest::newRow("no sheets") << "patch('xl/workbook.xml', '<sheet .*?>', '')";
        QTest::newRow("rows out of order") << "cells('<row r=\"2\"/><row r=\"1\"/>')";
        QTest::newRow("cell off the sheet") << "cells('<row><c r=\"ZZZZZZZZZ1\"/></row>')";
        QTest::newRow("unknown format") << "cells('<row><c s=\"99\"/></row>')";
        QTest::newRow("unknown font") << "patch('xl/styles.xml', 'fontId=\"0', 'fontId=\"9')";
        QTest::newRow("unknown text") << "cells('<row><c t=\"s\"><v>7</v></c></row>')";
        // Spaces compress to almost nothing, so the size of the file itself gives no hint of this.
        QTest::newRow("unpacks to 300 MB") << "patch('big.bin', '^', ' ' * 300_000_000)";
    }

    void opensNoDamagedPackage()
    {
        QFETCH(QString, recipe);
        // The rows share one test object, so messages from the row before would otherwise be
        // counted here.
        user.messages.clear();
        QCOMPARE(open(recipe).sheetCount(), 0);
        QCOMPARE(user.messages, {"|QAxObject workbook fail!"});
    }
};

QTEST_MAIN(ExcelServerTest)
#include "tst_excel_server.moc"
