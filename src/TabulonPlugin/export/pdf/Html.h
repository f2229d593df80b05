#pragma once

#include <QStringList>

/// The pieces of which the PDF reports are made. Texts go in plain and are escaped here;
/// parameters named cells and rows take the results of other pieces.
namespace Html {

/// How a table is framed.
struct Frame
{
    int widthPercent;
    int border;
    const char *borderColor;
};

constexpr char GridColor[] = "#ABBDD1";
constexpr char HeaderColor[] = "#D9D9D9";
constexpr char PaperColor[] = "#FBFBFB";

/// One cell per text, each after \a indent. With \a columns, a cell takes that share of the
/// table's width whatever it holds.
QString cells(const QStringList &texts, const char *indent = "", int columns = 0);
/// A cell with \a text in large type.
QString captionCell(const QString &text);

/// A row whose cells are centred, on the colour \a background if one is given.
QString centredRow(const QString &cells, const char *background = nullptr);
QString leftRow(const QString &cells, const char *background);

/// A table, centred on the page.
QString table(const Frame &frame, const QString &rows);
/// An empty line.
QString spacer();

} // namespace Html
