/*
 * Keeps the block list ending in a paragraph while text, paragraphs and tables are added. Whether
 * a current table is set decides between typing and refusing.
 */
#include "Document.h"

namespace automation::word {

Paragraph *Document::currentParagraph()
{
    // The pointer leads into the vector and is void once a block is added.
    return currentTable_ ? nullptr : &std::get<Paragraph>(blocks_.back());
}

bool Document::typeText(const QString &text)
{
    Paragraph *paragraph = currentParagraph();
    if (paragraph)
        paragraph->runs.push_back({text, paragraph->font});
    return paragraph != nullptr;
}

bool Document::typeParagraph()
{
    const Paragraph *paragraph = currentParagraph();
    if (!paragraph)
        return false;
    blocks_.emplace_back(Paragraph{{}, paragraph->font, paragraph->alignment});
    return true;
}

TablePtr Document::addTable(int rows, int columns)
{
    if (currentTable_ || rows < 1 || columns < 1)
        return nullptr;

    // The table goes before an empty last paragraph. Without another between them, it would become
    // one with a table above.
    const bool followsTable =
        blocks_.size() > 1 && std::holds_alternative<TablePtr>(blocks_.end()[-2]);
    // Adding a table straight after another gives table, empty paragraph, table, last paragraph.
    if (followsTable || !currentParagraph()->runs.empty())
        typeParagraph();

    const auto table = std::make_shared<Table>();
    table->widths.resize(size_t(columns));
    // The font must be read before currentTable_ is set, while it is still the paragraph's.
    table->cells.resize(size_t(rows) * size_t(columns), Cell{{{}, typingFont()}, {}});
    table->alignment = currentParagraph()->alignment;
    blocks_.insert(blocks_.end() - 1, table);
    return currentTable_ = table;
}

} // namespace automation::word
