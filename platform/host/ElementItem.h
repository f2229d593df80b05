#pragma once

#include <QGraphicsItem>

namespace standin {

class DesignElement;

/// A top-level element on the drawing: its symbol, with name and model below. It can be dragged,
/// and takes the ends of its links along.
class ElementItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ElementItem(const DesignElement &element);

    /// The element's name, or its id when it has none.
    QString name() const { return name_; }
    /// A line from this item to \a other that follows both; the caller puts it into the scene.
    QGraphicsLineItem *linkTo(ElementItem *other);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    /// The user has dropped the item at a new place.
    void dragged(QPointF from);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    struct Link
    {
        QGraphicsLineItem *line;
        const ElementItem *other;
    };

    QString name_;
    QString detail;
    QPixmap symbol;
    std::vector<Link> links;
    QPointF dragStart;
};

} // namespace standin
