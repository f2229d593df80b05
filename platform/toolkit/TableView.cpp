#include <Quorvel/TableView.h>

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kelui {

class TableView::RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                static_cast<const TableView *>(parent())->rowHeight};
    }
};

TableView::TableView(QWidget *parent)
    : QTreeView(parent)
{
    setItemDelegate(new RowHeightDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Long names tend to differ at their ends.
    header()->setTextElideMode(Qt::ElideMiddle);
}

void TableView::setAlternativeParams(int height, const QColor &first, const QColor &second)
{
    rowHeight = height;
    rowColors[0] = first;
    rowColors[1] = second;
    scheduleDelayedItemsLayout();
}

// Painted here and not through the palette, which any style sheet would override.
void TableView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    painter->fillRect(0, option.rect.y(), viewport()->width(), option.rect.height(),
                      rowColors[index.row() % 2]);
    QTreeView::drawRow(painter, option, index);
}

} // namespace kelui
