/*
 * Writes the parts of a product report into one Word document through QWord and the shared layout
 * functions. createDocument() comes first, then the write methods in the order in which the report
 * is to read. Each part types at the insertion point, and the font set by one part carries over to
 * the next unless that sets its own. Destroying the report destroys its QWord, which saves and
 * closes the document.
 */
#include "WordReport.h"

#include "WordLayout.h"
#include "design/MaterialList.h"

namespace {

constexpr int TitleFontSize = 16;
constexpr int HeadingFontSize = 14;
constexpr int GroupFontSize = 12;

constexpr int ModelWidth = 90;
constexpr int NameWidth = 120;
constexpr int AmountWidth = 60;
constexpr int AccessoriesWidth = 180;

} // namespace

WordReport::WordReport(QObject *parent)
    : QObject(parent)
{
}

WordReport::~WordReport() = default;

bool WordReport::createDocument(const QString &fileName)
{
    return word.createNewWord(fileName);
}

void WordReport::writeProductDetailsTitle(DataFrame *)
{
    setTypingFont(word, true, TitleFontSize);
    writeLine(word, tr("Product Details:"));
}

void WordReport::writeProductDetails(const QString &category, DataFrame *frame)
{
    if (!frame)
        return;
    // Only the size is set here; whether the headings are bold depends on what was written before.
    word.setFontSize(HeadingFontSize);
    const QSet<QString> models = groupModels(frame, category);
    for (const QString &model : models) {
        writeLine(word, tr("Product Name:") + model);
        writeLine(word, tr("Spec:"));
        writeSpecTable(parametersOf(model));
    }
}

void WordReport::writeSpecTable(ParameterGroups groups)
{
    // Without groups there is no table to leave, so no paragraph is added either.
    if (groups.isEmpty())
        return;
    writeParameterTable(word, groups, GroupFontSize);
    endTable(word);
}

void WordReport::writeMaterialList(DataFrame *frame)
{
    if (!frame)
        return;
    word.setParagraphAlignment(QWord::AlignLeft);
    setTypingFont(word, true, TitleFontSize);
    writeLine(word, tr("Hardware:"));
    word.setFontSize(HeadingFontSize);
    word.insertText(tr("Material List:"));
    // Turned off before the paragraph ends, so that the new paragraph, which takes the table, does
    // not start bold.
    word.setFontBold(false);
    word.insertParagraph();

    // Each row needs at least one text, since removeLast() must not be called on an empty list.
    // With no rows, the captions stand without a table.
    CellRows rows = materialRows(frame);
    if (rows.isEmpty())
        return;
    // The cells of the accessories column are empty as they are.
    for (QStringList &row : rows)
        row.removeLast();
    writeTable(word, {tr("Product Model"), tr("Product Name"), tr("Amount"), tr("Accessories")},
               rows, {ModelWidth, NameWidth, AmountWidth, AccessoriesWidth});
}
