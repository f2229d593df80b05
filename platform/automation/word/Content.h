#pragma once

#include <QSize>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

// What a document is made of. Lengths are in twips.

namespace automation::word {

constexpr int TwipsPerPoint = 20;

/// A4, upright.
namespace Page {
constexpr int Width = 11906;
constexpr int Height = 16838;
constexpr int Margin = 850;
constexpr int TextWidth = Width - 2 * Margin;
constexpr int TextHeight = Height - 2 * Margin;
} // namespace Page

/// Between a cell's text and its left and right edges.
constexpr int CellPadding = 60;

struct Font
{
    bool bold = false;
    int halfPoints = 21;
};

struct Run
{
    QString text;
    Font font;
};

struct Picture
{
    enum Format { Png, Jpeg };

    Format format;
    QByteArray bytes;
    QSize pixels;
};

enum class Alignment { Left, Center, Right, Justify };

struct Paragraph
{
    std::vector<Run> runs;
    Font font; ///< What further text gets.
    Alignment alignment = Alignment::Left;
};

/// A cell's text has one font. Its picture, if any, follows the text.
struct Cell : Run
{
    std::shared_ptr<const Picture> picture;
};

struct Table
{
    std::vector<int> widths; ///< One for each column; 0 leaves it to the contents.
    std::vector<Cell> cells; ///< Row after row.
    Alignment alignment = Alignment::Left;
    bool bordered = false;

    size_t columns() const { return widths.size(); }
    size_t rows() const { return cells.size() / columns(); }
};

using TablePtr = std::shared_ptr<Table>;
using Block = std::variant<Paragraph, TablePtr>;

} // namespace automation::word
