/*
 * Checks the exact calls QWord sends, with RecordingServer answering in place of Word. The server
 * notes each call as a line of text, and take() hands over the lines so far and starts afresh, so
 * tests call it once to drop the start-up lines and again after the step of interest. Its refused
 * list makes chosen queries fail and its values supply results. The largest test is a table of
 * operations, each with the lines it should send.
 */
#include "Files.h"
#include "RecordingServer.h"
#include "export/word/QWord.h"

#include <QTemporaryDir>
#include <QTest>

using Operation = std::function<void(QWord &)>;
// Lets a test data column hold an operation, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Operation)

constexpr char Selection[] = "app query Selection";
// The false means closing without saving: any saving has been done by SaveAs before.
constexpr char CloseDocument[] = "ActiveDocument call Close (boolean) false";
constexpr char Quit[] = "app call Quit (void)";

class WordWrapperTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Uses folder, so it has to be declared after it.
    const QString path = folder.filePath("report.doc");

private slots:
    // Runs before every test and every data row. A file left at this path would make
    // createNewWord() refuse, as it does for an existing file.
    void init() { QFile::remove(path); }

    void startsAndClosesOnce()
    {
        // Declared before the QWord, so that it is still there to note what the destructor sends.
        RecordingServer server("Word.Application");
        QObject parent;
        {
            QWord word(&parent);
            QVERIFY(word.createNewWord(path));
            QCOMPARE(server.take(),
                     QStringList({"app set Visible false", "app set DisplayAlerts false",
                                  "app query Documents", "Documents call Add (void)",
                                  "app query ActiveDocument"}));
            // The parent passed in does not become the parent of the QWord itself. It holds one
            // object made by QWord, which is gone again after close().
            QVERIFY(!word.parent());
            QCOMPARE(parent.children().size(), 1);

            word.close();
            QCOMPARE(server.take(),
                     QStringList({"ActiveDocument call SaveAs(const QString&) \"" + path + '"',
                                  CloseDocument, Quit}));
            QVERIFY(parent.children().isEmpty());
            // This server took the call and wrote nothing.
            QVERIFY(!word.isSaved());

            // After close() neither writing nor starting again may reach the server. The empty
            // list below covers both, and also the destructor, which must not quit a second time.
            word.insertText("late");
            QVERIFY(!word.createNewWord(path));
        }
        QCOMPARE(server.take(), QStringList());
    }

    void refusesToStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QStringList>("sentAtTheEnd");
        QTest::newRow("empty name") << QString() << 0 << QStringList();
        // The running test program is a file that surely exists. Like the empty name, it has to be
        // turned down before the server is started, hence the 0.
        QTest::newRow("existing file")
            << QCoreApplication::applicationFilePath() << 0 << QStringList();
        // Here the name is fine and the server starts, but gives no Documents. It still has to be
        // told to quit, or it would be left running.
        QTest::newRow("no documents") << path << 1 << QStringList{Quit};
    }

    void refusesToStart()
    {
        QFETCH(QString, name);
        RecordingServer server("Word.Application");
        // Part of the noted line, "app query Documents", is enough to match.
        server.refused << "query Documents";
        {
            QWord word;
            QVERIFY(!word.createNewWord(name));
            // Drops the lines of the failed start, so that the last comparison sees just what the
            // destructor sends.
            server.take();
        }
        QTEST(server.starts, "starts");
        QTEST(server.take(), "sentAtTheEnd");
    }

    void leavesAloneAFileThatAppearedMeanwhile()
    {
        RecordingServer server("Word.Application");
        QWord word;
        QVERIFY(word.createNewWord(path));
        server.take();
        // The path was free when the document was created, so close() has to look once more. The
        // expected lines hold no SaveAs, and the document counts as unsaved.
        writeFile(path, "someone else's");
        word.close();
        QCOMPARE(server.take(), QStringList({CloseDocument, Quit}));
        QVERIFY(!word.isSaved());
    }

    void sends_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("sent");
        using List = QStringList;
        // These lists are the queries that lead to an object, and the rows below append what is
        // done with it.
        const List font{Selection, "Selection query Font"};
        const List format{Selection, "Selection query ParagraphFormat"};
        const List page{Selection, "Selection query PageSetUp"};
        const List view{"app query ActiveWindow", "ActiveWindow query View"};
        const List table{Selection, "Selection query Tables(1)"};
        const List column = table + List{"Tables query Columns(int) 2"};
        // Row 2 and column 3 are fixed here, so the rows built on this list have to use the same
        // cell.
        const List cell = table + List{"Tables query Cell(int, int) 2 3", "Cell query Range"};
        // The new table is fetched again through the selection, because the style is set on that
        // object. <Range> is how the server notes an object passed as an argument.
        const auto newTable = [](const QString &size) {
            return List{"ActiveDocument query Tables", Selection, "Selection query Range",
                        "Tables query Add(QAxObject*, int, int, QVariant&, QVariant&) <Range> "
                            + size,
                        "Selection query Tables(1)"};
        };

// The text of the call doubles as the row's name. Commas inside the call's own parentheses do not
// split the macro argument.
#define ROW(call) QTest::newRow(#call) << Operation([](QWord &word) { word.call; })
        ROW(insertText("a")) << List{Selection, "Selection call TypeText(const QString&) \"a\""};
        ROW(insertParagraph()) << List{Selection, "Selection call TypeParagraph(void)"};
        ROW(moveToEnd()) << List{Selection, "Selection call EndOf(QVariant&, QVariant&) 6 0"};
        ROW(setFontBold(true)) << font + List{"Font set Bold true"};
        ROW(setFontSize(9)) << font + List{"Font set Size 9"};
        ROW(setFontName("Serif")) << font + List{"Font set Name \"Serif\""};
        ROW(setSelectionRange(4, 7)) << List{Selection, "Selection call SetRange(int, int) 4 7"};
        ROW(getText()) << List{Selection, "Selection call GetText(void)"};

        const auto aligned = [&](const QString &key) {
            return format + List{"ParagraphFormat set Alignment \"wdAlignParagraph" + key + '"'};
        };
        // Numbers outside 0 to 3 stop after the selection has been fetched, and no alignment is
        // set.
        ROW(setParagraphAlignment(-1)) << List{Selection};
        ROW(setParagraphAlignment(0)) << aligned("Center");
        ROW(setParagraphAlignment(1)) << aligned("Justify");
        ROW(setParagraphAlignment(2)) << aligned("Right");
        ROW(setParagraphAlignment(3)) << aligned("Left");
        ROW(setParagraphAlignment(4)) << List{Selection};

        ROW(setPageOrientation(0)) << page + List{"PageSetUp set Orientation \"wdOrientPortrait\""};
        ROW(setPageOrientation(1))
            << page + List{"PageSetUp set Orientation \"wdOrientLandscape\""};
        // Unlike the alignment, an unknown orientation is still sent. The same goes for view types
        // 0 and 9.
        ROW(setPageOrientation(2)) << page + List{"PageSetUp set Orientation \"\""};
        ROW(setViewType(0)) << view + List{"View set Type \"\""};
        ROW(setViewType(1)) << view + List{"View set Type \"wdNormalView\""};
        ROW(setViewType(8)) << view + List{"View set Type \"wdConflictView\""};
        ROW(setViewType(9)) << view + List{"View set Type \"\""};
        ROW(setProofingChecks(true)) << List{
            "app query Options", "Options set CheckGrammarAsYouType true",
            "Options set CheckGrammarWithSpelling true", "Options set ContextualSpeller true",
            "Options set CheckSpellingAsYouType true"};
        ROW(setRangeInlineShape("p"))
            << List{"app query ActiveDocument", "ActiveDocument query Range",
                    "Range set InlineShape \"p\""};
        ROW(tableCount()) << List{"ActiveDocument query Tables", "Tables read Count"};
        ROW(save()) << List{"ActiveDocument call Save()"};
        // Written out because it needs a variable. One serves for all four results, as only the
        // calls matter here; givesWhatItReads() checks the numbers.
        QTest::newRow("rangeBounds") << Operation([](QWord &word) {
            int any = 0;
            word.rangeBounds(&any, &any, &any, &any);
        }) << List{"ActiveDocument query Range", "Range read Row",  "Range read Column",
                   "Range query Rows",           "Rows read Count", "Range query Columns",
                   "Columns read Count"};

        ROW(insertTable(2, 3)) << newTable("2 3") + List{"Tables set Style \"网格型\""};
        // A table without rows or columns is stopped before anything is sent. insertPlainTable()
        // has no such check and leaves the decision to the server.
        ROW(insertTable(0, 3)) << List();
        ROW(insertTable(2, 0)) << List();
        ROW(insertPlainTable(0, 1)) << newTable("0 1") + List{"Tables set Style \"none\""};
        ROW(setCellText(2, 3, "a")) << cell + List{"Range call SetText(QString) \"a\""};
        ROW(setCellBold(2, 3, true)) << cell + List{"Range call SetBold(int) true"};
        ROW(setCellFontSize(2, 3, 9)) << cell + List{"Range query Font", "Font set Size 9"};
        ROW(insertCellPicture(2, 3, "p"))
            << cell
                   + List{"Range query InlineShapes",
                          "InlineShapes call AddPicture(const QString&) \"p\""};
        ROW(cellText(2, 3)) << cell + List{"Range read Text"};
        ROW(setColumnWidth(2, 90)) << column + List{"Columns set Width 90"};
        ROW(deleteColumn(2)) << column + List{"Columns call Delete()"};
        // The table is fetched before the number is checked, so -1 and 3 still send these queries
        // but no AutoFitBehavior call.
        ROW(setTableAutoFit(-1)) << table;
        ROW(setTableAutoFit(0)) << table + List{"Tables call AutoFitBehavior(WdAutoFitBehavior) 0"};
        ROW(setTableAutoFit(2)) << table + List{"Tables call AutoFitBehavior(WdAutoFitBehavior) 2"};
        ROW(setTableAutoFit(3)) << table;
#undef ROW
    }

    // Once with every query answered, then with each of them refused in turn.
    void sends()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, sent);
        RecordingServer server("Word.Application");
        QWord word;
        QVERIFY(word.createNewWord(path));
        server.take();
        operation(word);
        QCOMPARE(server.take(), sent);

        // The blanks matter: they pick the lines that fetch an object and leave out those that
        // set, call or read.
        const QStringList queries = sent.filter(" query ");
        for (const QString &query : queries) {
            // Replaces the previous refusal, so one query fails at a time. The same QWord goes on
            // being used, which shows that a refusal does not disable it.
            server.refused = QStringList{query};
            operation(word);
            // The refused query itself is still noted, and nothing may follow it. If Cell is
            // refused in setCellText(2, 3, "a"), the third of five lines is the last.
            QCOMPARE(server.take(), sent.mid(0, sent.indexOf(query) + 1));
        }
    }

    void givesWhatItReads()
    {
        RecordingServer server("Word.Application");
        server.values = {{"Selection call GetText", {"typed"}},
                         {"Range read Text", {"cell"}},
                         {"Tables read Count", {7}},
                         {"Range read Row", {2}},
                         {"Range read Column", {10}},
                         {"Rows read Count", {3}},
                         {"Columns read Count", {5}}};
        QWord word;
        QVERIFY(word.createNewWord(path));
        QCOMPARE(word.getText(), "typed");
        QCOMPARE(word.cellText(1, 1), QVariant("cell"));
        QCOMPARE(word.tableCount(), 7);
        // Sized at once, so that the four addresses passed on point to real elements.
        QVector<int> bounds(4);
        word.rangeBounds(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
        // First row, first column, last row, last column. The last ones are worked out from the
        // counts: 2 + 3 - 1 = 4 and 10 + 5 - 1 = 14.
        QCOMPARE(bounds, QVector({2, 10, 4, 14}));
    }
};

QTEST_GUILESS_MAIN(WordWrapperTest)
#include "tst_word_wrapper.moc"
