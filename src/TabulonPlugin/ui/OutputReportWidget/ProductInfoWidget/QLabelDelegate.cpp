/*
 * Paints the property sheet's cells: grid lines around the labels, and a framed white box with
 * shortened text for the values. paint() lets the base class draw the cell first and then draws
 * over it, choosing by column and, for labels, by whether the row is in headerRows(). The sheet
 * that fills the table keeps that list up to date.
 */
#include "QLabelDelegate.h"

#include "ParamTableView.h"

#include <QPainter>

const QRgb GridColor = qRgb(213, 216, 221);
const QRgb SelectedColor = qRgb(51, 153, 255);
const QRgb HoveredColor = qRgb(196, 189, 150);

QList<int> &headerRows()
{
    // One list for the whole program, created on first use.
    static QList<int> rows;
    return rows;
}

QLabelDelegate::QLabelDelegate(QTableView *view)
    : gridPen(QColor(GridColor), 1, view->gridStyle(), Qt::SquareCap, Qt::BevelJoin)
{
}

void QLabelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    // The frame shows the selection; the cell itself looks no more than hovered.
    QStyleOptionViewItem unselected(option);
    if (option.state & QStyle::State_Selected)
        unselected.state = (option.state & ~QStyle::State_Selected) | QStyle::State_MouseOver;

    const QPen previousPen = painter->pen();
    painter->setPen(gridPen);
    QStyledItemDelegate::paint(painter, unselected, index);
    if (index.column() == ParamTableView::LabelColumn)
        drawLabelLines(painter, option.rect, headerRows().contains(index.row()));
    else
        drawValueCell(painter, option, index, framePen(option.state));
    // The painter is shared with the cells painted next, so its pen is put back.
    painter->setPen(previousPen);
}

QWidget *QLabelDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                      const QModelIndex &) const
{
    return nullptr;
}

QPen QLabelDelegate::framePen(QStyle::State state) const
{
    // Tested first, so a cell that is both selected and under the mouse gets the selection colour.
    if (state & QStyle::State_Selected)
        return QColor(SelectedColor);
    if (state & QStyle::State_MouseOver)
        return QColor(HoveredColor);
    return gridPen;
}

void QLabelDelegate::drawLabelLines(QPainter *painter, const QRect &cell, bool isHeader)
{
    const int indent = cell.left() + 10;
    if (isHeader) {
        painter->drawLine(indent, cell.bottom(), cell.right() - 4, cell.bottom());
        return;
    }
    // For a label cell at the origin, 185 wide and 32 high, the left line stands at x = 10, the
    // divider at x = 184 runs from y = 8 to 23, and the bottom line goes from x = 10 to 194,
    // beyond the cell's edge.
    painter->drawLine(indent, cell.top(), indent, cell.bottom());
    painter->drawLine(cell.right(), cell.top() + 8, cell.right(), cell.bottom() - 8);
    painter->drawLine(indent, cell.bottom(), cell.right() + 10, cell.bottom());
}

void QLabelDelegate::drawValueCell(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index, const QPen &framePen)
{
    const QPoint TextOrigin(20, 20);
    constexpr int TextMargins = 24;

    const QRect &cell = option.rect;
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());

    // A cell with x from 185 to 384 and y from 0 to 31 gets a frame from 194 to 381 and from 3 to
    // 28.
    const QRect frame = cell.adjusted(9, 3, -3, -3);
    painter->setPen(framePen);
    painter->drawLine(frame.left(), frame.top(), frame.right() - 1, frame.top());
    painter->drawLine(frame.topLeft(), frame.bottomLeft());
    painter->drawLine(frame.left(), frame.bottom(), frame.right() - 1, frame.bottom());
    painter->drawLine(frame.topRight(), frame.bottomRight());
    // Covers the text that the base class has painted, which would otherwise show through the text
    // drawn below.
    painter->fillRect(frame.adjusted(1, 1, -1, -1), Qt::white);

    painter->setPen(Qt::black);
    // The point is the start of the text's baseline, not its top left corner. Text starts 20
    // pixels in and may take the width less 24, so a cell 200 wide has 176 for it and 4 left over
    // at the right.
    painter->drawText(cell.topLeft() + TextOrigin,
                      elidedText(option.font, index.data().toString(), cell.width() - TextMargins));
}

QString QLabelDelegate::elidedText(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    return metrics.width(text) >= width ? metrics.elidedText(text, Qt::ElideRight, width) : text;
}
