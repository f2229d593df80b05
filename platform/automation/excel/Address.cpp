/*
 * Converts between A1-style text and points or rectangles. Column letters are taken from the front
 * and the rest must be the row number; text that does not fit ends up as a position outside
 * WholeSheet, which parseRange() turns into a null rectangle.
 */
#include "Address.h"

#include "Spreadsheet.h"

#include <charconv>

namespace automation::excel {

static int takeColumn(std::string_view &text)
{
    constexpr int Letters = 26;
    int column = 0;
    for (; !text.empty() && column <= WholeSheet.right(); text.remove_prefix(1)) {
        const int letter = text.front() - (text.front() >= 'a' ? 'a' : 'A');
        if (letter < 0 || letter >= Letters)
            break;
        // Letters count as digits from 1 to 26: "AB" gives 1, then 1 * 26 + 2 = 28. The loop stops
        // once the column exceeds 16384, so a long word cannot overflow.
        column = column * Letters + letter + 1;
    }
    return column;
}

int columnIn(std::string_view text)
{
    return takeColumn(text);
}

QPoint parseCell(std::string_view text)
{
    const int column = takeColumn(text);
    int row = 0;
    const char *end = text.data() + text.size();
    return std::from_chars(text.data(), end, row).ptr == end ? QPoint(column, row) : QPoint();
}

QRect parseRange(std::string_view text)
{
    const size_t colon = text.find(':');
    // Without a colon, find() gives npos and npos + 1 wraps to 0, so both corners are read from
    // the whole text.
    const QPoint first = parseCell(text.substr(0, colon));
    const QPoint last = parseCell(text.substr(colon + 1));
    if (!WholeSheet.contains(first) || !WholeSheet.contains(last))
        return {};
    // The union orders the corners: "B3:A1" becomes A1:B3.
    return QRect(first, first) | QRect(last, last);
}

std::string rangeName(const QRect &range)
{
    return Spreadsheet::cellName(range.top(), range.left()) + ':'
           + Spreadsheet::cellName(range.bottom(), range.right());
}

} // namespace automation::excel
