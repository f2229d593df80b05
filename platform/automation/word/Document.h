#pragma once

#include "Content.h"

namespace automation::word {

/// A document that is written from the top down. It ends in a paragraph, and the insertion point
/// stands at the end of that paragraph or in the table added last.
class Document
{
public:
    const std::vector<Block> &blocks() const { return blocks_; }

    /// The table that holds the insertion point, or null.
    const TablePtr &currentTable() const { return currentTable_; }
    /// The paragraph that holds the insertion point; null within a table.
    Paragraph *currentParagraph();
    /// The font at the insertion point. What is set within a table ends with leaving it, and does
    /// not change the text that stands there.
    Font &typingFont() { return currentTable_ ? fontInTable : currentParagraph()->font; }

    /// These two are false within a table, whose texts are set cell by cell.
    bool typeText(const QString &text);
    bool typeParagraph();
    /// Adds a table in the current font and moves into it. Null within a table or without cells.
    TablePtr addTable(int rows, int columns);
    void moveToEnd() { currentTable_.reset(); }

private:
    std::vector<Block> blocks_{Paragraph()};
    TablePtr currentTable_;
    Font fontInTable;
};

using DocumentPtr = std::shared_ptr<Document>;

} // namespace automation::word
