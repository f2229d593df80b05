/*
 * Drives Word through its automation interface to build and save one document. createNewWord() has
 * to succeed before an edit has any effect, and close() ends the run. Only the application, its
 * document collection and the document are kept. The edits look up Word's current selection each
 * time and go down from there to the font, the table or the cell, so where the insertion point
 * stands decides what they change.
 */
#include "QWord.h"

#include <Quorvel/Utilities.h>

#include <QDir>

namespace {

// Values of Word's own enumerations, named here because automation calls take them as plain
// numbers.
enum WdUnits { WdStory = 6 };
enum WdMovementType { WdMove = 0 };
enum WdAutoFitBehavior { WdAutoFitFixed = 0, WdAutoFitWindow = 2 };
enum WdViewType { WdNormalView = 1 };

// The name of the grid table style in a Chinese Word, in GBK.
const char GridStyle[] = "\xCD\xF8\xB8\xF1\xD0\xCD";

} // namespace

// The object has no control yet; Word starts only in createNewWord().
QWord::QWord(QObject *parent)
    : application(new QAxObject(parent))
{
}

QWord::~QWord()
{
    // After an explicit close() this does nothing more, since that call has cleared the name and
    // the references.
    close();
}

bool QWord::createNewWord(const QString &fileName)
{
    this->fileName = fileName;
    // The name is checked before setControl(), so a refused name starts no Word.
    if (QFile::exists(fileName) || fileName.isEmpty() || !application
        || !application.object()->setControl(QStringLiteral("Word.Application")))
        return false;

    // The window is hidden, so nobody could answer a dialog; with alerts on, a call could wait for
    // one forever.
    application.set("Visible", false);
    application.set("DisplayAlerts", false);
    documents = application.query("Documents");
    if (!documents)
        return false;
    documents.call("Add (void)");
    // Add has just made the new document the active one. It is fetched at once, before another
    // document can become active.
    document = application.query("ActiveDocument");
    return true;
}

void QWord::close()
{
    // Saving has to come before Close, whose false argument drops unsaved changes. What saveAs()
    // did not write is lost here. Clearing the name keeps a second close() from saving again.
    if (!fileName.isEmpty())
        saveAs();
    fileName.clear();
    document.call("Close (boolean)", false);
    application.call("Quit (void)");

    // The collection goes before the application it was queried from. The references are then set
    // to null, so that later calls find no object instead of a deleted one.
    delete documents.object();
    delete application.object();
    document = documents = application = nullptr;
}

void QWord::save()
{
    document.call("Save()");
}

// Word answers a failed SaveAs like a good one. What tells them apart is a file where there was
// none, so a file that someone else has put there meanwhile is neither replaced nor taken for ours.
void QWord::saveAs()
{
    // A file of zero bytes does not count as saved. When the name is taken or the call fails, the
    // flag keeps its value.
    if (!QFile::exists(fileName)
        && document.call("SaveAs(const QString&)", QDir::toNativeSeparators(fileName)))
        saved = QFileInfo(fileName).size() > 0;
}

void QWord::insertText(const QString &text)
{
    selection().call("TypeText(const QString&)", text);
}

void QWord::insertParagraph()
{
    selection().call("TypeParagraph(void)");
}

void QWord::moveToEnd()
{
    // WdStory goes to the end of the main text, which also leaves a table. WdMove moves the
    // insertion point instead of stretching the selection, so text typed next replaces nothing.
    QVariantList arguments{int(WdStory), int(WdMove)};
    selection().call("EndOf(QVariant&, QVariant&)", arguments);
}

void QWord::setFontBold(bool bold)
{
    selection().query("Font").set("Bold", bold);
}

void QWord::setFontSize(int size)
{
    selection().query("Font").set("Size", size);
}

void QWord::setFontName(const QString &name)
{
    selection().query("Font").set("Name", name);
}

void QWord::setParagraphAlignment(int code)
{
    // The order has to match the Alignment enumeration, whose values are the indexes: AlignRight
    // is 2 and picks wdAlignParagraphRight. The range check below is needed because at() must not
    // get an index outside the list.
    const QStringList keys{"wdAlignParagraphCenter", "wdAlignParagraphJustify",
                           "wdAlignParagraphRight", "wdAlignParagraphLeft"};
    const AutomationRef selected = selection();
    if (code >= AlignCenter && code <= AlignLeft)
        selected.query("ParagraphFormat").set("Alignment", keys.at(code));
}

void QWord::setSelectionRange(int start, int end)
{
    selection().call("SetRange(int, int)", start, end);
}

QString QWord::getText()
{
    const AutomationRef selected = selection();
    return selected ? selected.object()->dynamicCall("GetText(void)").toString() : QString();
}

void QWord::insertTable(int rows, int columns)
{
    if (rows != 0 && columns != 0)
        addTable(rows, columns, kelui::ConvertToUnicode(GridStyle, nullptr));
}

void QWord::insertPlainTable(int rows, int columns)
{
    addTable(rows, columns, tr("none"));
}

void QWord::setCellText(int row, int column, const QString &text)
{
    cellRange(row, column).call("SetText(QString)", text);
}

void QWord::setCellBold(int row, int column, bool bold)
{
    cellRange(row, column).call("SetBold(int)", bold);
}

void QWord::setCellFontSize(int row, int column, int size)
{
    cellRange(row, column).query("Font").set("Size", size);
}

void QWord::insertCellPicture(int row, int column, const QString &path)
{
    cellRange(row, column).query("InlineShapes").call("AddPicture(const QString&)", path);
}

QVariant QWord::cellText(int row, int column)
{
    return cellRange(row, column).read("Text");
}

void QWord::setColumnWidth(int column, int width)
{
    currentTable().query("Columns(int)", column).set("Width", width);
}

void QWord::deleteColumn(int column)
{
    currentTable().query("Columns(int)", column).call("Delete()");
}

void QWord::setTableAutoFit(int behaviour)
{
    const AutomationRef table = currentTable();
    // The value 1 has no name in the enumeration above but lies within the range and is passed on.
    if (behaviour >= WdAutoFitFixed && behaviour <= WdAutoFitWindow)
        table.call("AutoFitBehavior(WdAutoFitBehavior)", behaviour);
}

void QWord::setPageOrientation(int code)
{
    const QStringList keys{"wdOrientPortrait", "wdOrientLandscape"};
    // value() gives an empty key for a code other than 0 and 1, where at() would not be allowed.
    selection().query("PageSetUp").set("Orientation", keys.value(code));
}

void QWord::setViewType(int code)
{
    const QStringList keys{"wdNormalView", "wdOutlineView", "wdPrintView",   "wdPrintPreview",
                           "wdMasterView", "wdWebView",     "wdReadingView", "wdConflictView"};
    // Word counts its view types from 1 and the list from 0: code 3 gives index 2, wdPrintView.
    // Codes below 1 or above 8 give an empty key.
    const QString key = code >= WdNormalView ? keys.value(code - WdNormalView) : QString();
    application.query("ActiveWindow").query("View").set("Type", key);
}

void QWord::setProofingChecks(bool on)
{
    // These options belong to the Word application and not to the document alone.
    const AutomationRef options = application.query("Options");
    for (const char *check : {"CheckGrammarAsYouType", "CheckGrammarWithSpelling",
                              "ContextualSpeller", "CheckSpellingAsYouType"})
        options.set(check, on);
}

void QWord::setRangeInlineShape(const QString &path)
{
    application.query("ActiveDocument").query("Range").set("InlineShape", path);
}

void QWord::rangeBounds(int *row, int *column, int *lastRow, int *lastColumn)
{
    const AutomationRef range = document.query("Range");
    if (!range)
        return;
    *row = range.read("Row").toInt();
    *column = range.read("Column").toInt();

    // The last row and column are inclusive: a range that starts in row 2 and has 3 rows ends in
    // row 2 + 3 - 1 = 4.
    const AutomationRef rows = range.query("Rows");
    if (!rows)
        return;
    *lastRow = *row + rows.read("Count").toInt() - 1;
    if (const AutomationRef columns = range.query("Columns"))
        *lastColumn = *column + columns.read("Count").toInt() - 1;
}

int QWord::tableCount()
{
    return document.query("Tables").read("Count").toInt();
}

// Asked of the application at each call, so it follows the insertion point and, with it, the
// active document.
AutomationRef QWord::selection() const
{
    return application.query("Selection");
}

AutomationRef QWord::currentTable() const
{
    // The first table that the selection touches. Outside a table there is none, and the cell and
    // column methods then change nothing.
    return selection().query("Tables(1)");
}

AutomationRef QWord::cellRange(int row, int column) const
{
    return currentTable().query("Cell(int, int)", row, column).query("Range");
}

void QWord::addTable(int rows, int columns, const QString &style)
{
    const AutomationRef tables = document.query("Tables");
    if (!tables)
        return;
    // The table is added at the range of the selection, which is in the new table afterwards. That
    // is why Tables(1) of the same selection finds it below and can give it its style.
    const AutomationRef selected = selection();
    const AutomationRef range = selected.query("Range");
    if (!range)
        return;
    QVariantList arguments{range.object()->asVariant(), rows, columns};
    if (tables.query("Add(QAxObject*, int, int, QVariant&, QVariant&)", arguments))
        selected.query("Tables(1)").set("Style", style);
}
