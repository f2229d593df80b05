#pragma once

#include <QPen>
#include <QStyledItemDelegate>

class QTableView;

/// The rows of the property sheet that are group headers. One list serves the whole plug-in: the
/// report dialog is modal, so only one sheet is ever on show.
QList<int> &headerRows();

/// Paints the property sheet: its grid lines, and each value in a frame that follows the mouse and
/// the selection. It opens no editor.
class QLabelDelegate : public QStyledItemDelegate
{
public:
    explicit QLabelDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    QPen framePen(QStyle::State state) const;
    static void drawLabelLines(QPainter *painter, const QRect &cell, bool isHeader);
    static void drawValueCell(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index, const QPen &framePen);
    static QString elidedText(const QFont &font, const QString &text, int width);

    QPen gridPen;
};
