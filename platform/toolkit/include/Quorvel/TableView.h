#pragma once

#include "Export.h"

#include <QTreeView>

namespace kelui {

/// A flat table with rows of one height in two alternating colours.
class QUORVEL_EXPORT TableView : public QTreeView
{
    Q_OBJECT
public:
    explicit TableView(QWidget *parent = nullptr);

    /// Sets the row height, the colour of the first, third, ... row and that of the others.
    void setAlternativeParams(int height, const QColor &first, const QColor &second);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;

private:
    class RowHeightDelegate;

    int rowHeight = 25;
    QColor rowColors[2] = {QColor(0xff, 0xff, 0xff), QColor(0xf7, 0xf7, 0xf7)};
};

} // namespace kelui
