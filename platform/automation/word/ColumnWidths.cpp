#include "ColumnWidths.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace automation::word {
namespace {

/// The width of each ASCII character in hundredths of the font size, erring on the wide side. The
/// fonts are the reader's, so there is nothing exact to measure.
constexpr auto AsciiWidths = [] {
    std::array<int, 128> widths{};
    for (size_t code = ' '; code < widths.size(); ++code)
        widths[code] = code >= 'A' && code <= 'Z' ? 78 : 56;
    const std::pair<std::string_view, int> others[]{
        {" !',./:;Ifijlt|", 28}, {"()-[]r", 34}, {"&Mmw", 84}, {"%@W", 100}};
    for (const auto &[characters, width] : others) {
        for (const char character : characters)
            widths[size_t(character)] = width;
    }
    return widths;
}();
constexpr int LetterWidth = 66;
constexpr int IdeographWidth = 100;
constexpr char16_t FirstIdeograph = 0x2E80;
constexpr int BoldPercent = 110;

// The borders and the reader's rounding take a little of the cell too.
constexpr int CellExtra = 2 * CellPadding + TwipsPerPoint;

/// How wide a column has to be so that no word is broken, and so that no line is.
struct Need
{
    int word = CellExtra;
    int line = CellExtra;
};

void widen(Need &need, const Run &run)
{
    qint64 word = 0, line = 0, longestWord = 0, longestLine = 0;
    for (const QChar character : run.text) {
        const char16_t code = character.unicode();
        const bool ideograph = code >= FirstIdeograph;
        const int width = code < AsciiWidths.size() ? AsciiWidths[code]
                          : ideograph               ? IdeographWidth
                                                    : LetterWidth;
        word = code <= ' ' ? 0 : ideograph ? width : word + width;
        line = code == '\n' ? 0 : line + width;
        longestWord = std::max(longestWord, word);
        longestLine = std::max(longestLine, line);
    }
    const auto twips = [&](qint64 hundredths) {
        const qint64 plain = hundredths * run.font.halfPoints * (TwipsPerPoint / 2) / 100;
        const qint64 width = run.font.bold ? plain * BoldPercent / 100 : plain;
        return int(std::min<qint64>(CellExtra + width, Page::TextWidth));
    };
    need = {std::max(need.word, twips(longestWord)), std::max(need.line, twips(longestLine))};
}

std::vector<Need> needsOf(const Table &table)
{
    std::vector<Need> needs(table.columns());
    for (size_t index = 0; index < table.cells.size(); ++index)
        widen(needs[index % needs.size()], table.cells[index]);
    return needs;
}

int sum(const std::vector<int> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

/// Widens \a columns towards their \a goal as far as the page allows. Those that lack least are
/// served first, so that one long remark cannot break the addresses beside it.
template <typename Goal>
void grow(std::vector<int> &widths, std::vector<size_t> columns, Goal goal)
{
    const auto lack = [&](size_t column) { return std::max(0, goal(column) - widths[column]); };
    std::stable_sort(columns.begin(), columns.end(),
                     [&](size_t first, size_t second) { return lack(first) < lack(second); });
    int waiting = int(columns.size());
    for (const size_t column : columns)
        widths[column] += std::clamp((Page::TextWidth - sum(widths)) / waiting--, 0, lack(column));
}

} // namespace

std::vector<int> columnWidths(const Table &table)
{
    constexpr int NarrowestColumn = 15 * TwipsPerPoint;
    std::vector<int> widths = table.widths;
    std::vector<size_t> open;
    for (size_t column = 0; column < widths.size(); ++column) {
        if (widths[column] == 0) {
            widths[column] = NarrowestColumn;
            open.push_back(column);
        }
    }

    const std::vector<Need> needs = needsOf(table);
    grow(widths, open, [&](size_t column) { return needs[column].word; });
    grow(widths, open, [&](size_t column) { return needs[column].line; });
    grow(widths, open, [](size_t) { return Page::TextWidth; });

    const int total = std::max(sum(widths), Page::TextWidth);
    for (int &width : widths)
        width = width * Page::TextWidth / total;
    return widths;
}

} // namespace automation::word
