#pragma once

#include <QGraphicsView>

namespace standin {

class DesignFrame;
class ElementItem;

/// Shows one data frame: an item per top-level element, and the links between them.
class Drawing : public QGraphicsView
{
    Q_OBJECT
public:
    explicit Drawing(DesignFrame &frame);

    DesignFrame &frame() const { return frame_; }
    /// The whole drawing on white, scaled down where a side would pass 4096 pixels.
    QImage capture() const;

signals:
    void itemDragged(standin::ElementItem *item, QPointF from);

protected:
    bool event(QEvent *event) override;

private:
    void populate();
    QRectF extent() const;

    DesignFrame &frame_;
};

} // namespace standin
