#include "Selection.h"

#include "FontProperties.h"
#include "SimpleObjects.h"
#include "TableObject.h"

#include <QHash>

namespace automation::word {
namespace {

constexpr int WdStory = 6;
constexpr int WdMove = 0;

class InsertionPoint : public Object
{
};

bool writeAlignment(Paragraph *paragraph, const Request &request)
{
    static const QHash<QString, Alignment> alignments{
        {"wdAlignParagraphLeft", Alignment::Left},
        {"wdAlignParagraphCenter", Alignment::Center},
        {"wdAlignParagraphRight", Alignment::Right},
        {"wdAlignParagraphJustify", Alignment::Justify}};
    const auto found = alignments.find(request.argument().toString());
    if (!paragraph || !request.is("alignment") || found == alignments.end())
        return false;
    paragraph->alignment = *found;
    return true;
}

class Selection : public Object
{
public:
    explicit Selection(DocumentPtr document)
        : document(std::move(document))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (request.is("tables") && request.argument().toInt() == 1)
            return currentTableObject();
        if (request.is("range"))
            return std::make_shared<InsertionPoint>();
        if (request.is("font")) {
            return writtenObject([document = document](const Request &request) {
                return writeFontProperty(document->typingFont(), request);
            });
        }
        if (request.is("paragraphformat")) {
            return writtenObject([document = document](const Request &request) {
                return writeAlignment(document->currentParagraph(), request);
            });
        }
        return nullptr;
    }

    Answer call(const Request &request) override
    {
        if (request.is("typetext"))
            return doneIf(document->typeText(request.argument().toString()));
        if (request.is("typeparagraph"))
            return doneIf(document->typeParagraph());

        const bool movesToEnd =
            request.is("endof") && request.argument(0) == WdStory && request.argument(1) == WdMove;
        if (movesToEnd)
            document->moveToEnd();
        return doneIf(movesToEnd);
    }

    bool sharesHandle() const override { return true; }

private:
    // The table is asked for anew for every cell, and only the same object can share its handle.
    ObjectPtr currentTableObject()
    {
        if (table != document->currentTable()) {
            table = document->currentTable();
            objectOfTable = tableObject(table);
        }
        return objectOfTable;
    }

    DocumentPtr document;
    TablePtr table;
    ObjectPtr objectOfTable;
};

} // namespace

ObjectPtr selectionObject(const DocumentPtr &document)
{
    return std::make_shared<Selection>(document);
}

bool isInsertionPoint(const QVariant &argument)
{
    return objectIn<InsertionPoint>(argument) != nullptr;
}

} // namespace automation::word
