#include "Drawing.h"

#include "ElementItem.h"
#include "framework/DesignFrame.h"

#include <QMouseEvent>
#include <QtMath>

namespace standin {

constexpr QPainter::RenderHints Smooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

/// The element's own place, within what a view can scroll to, or else its place in a square grid.
static QPointF placeOf(const DesignElement &element, int index, int count)
{
    constexpr double Farthest = 1e6;
    constexpr QSizeF GridCell(150, 110);

    if (const auto at = element.position)
        return {qBound(-Farthest, at->x(), Farthest), qBound(-Farthest, at->y(), Farthest)};
    const std::div_t cell = std::div(index, qCeil(qSqrt(count)));
    return {cell.rem * GridCell.width(), cell.quot * GridCell.height()};
}

Drawing::Drawing(DesignFrame &frame)
    : frame_(frame)
{
    setScene(new QGraphicsScene(this));
    setRenderHints(Smooth);
    setBackgroundBrush(Qt::white);
    // Pinned to a corner, the drawing does not shift under the mouse when a drag widens it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    populate();
    setSceneRect(extent());
}

bool Drawing::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool dragging = scene() && scene()->mouseGrabberItem();
    // During a drag, only keys can reach Back and Forward. A step taken back then would be lost,
    // since the drag records where it began.
    if (dragging && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
        event->accept();
        return true;
    }
    // A window that is hidden or left behind never sees the button's release.
    if (dragging && type == QEvent::WindowDeactivate) {
        QMouseEvent release(QEvent::MouseButtonRelease, viewport()->mapFromGlobal(QCursor::pos()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
    return QGraphicsView::event(event);
}

void Drawing::populate()
{
    const std::vector<DesignElement *> &elements = frame_.topLevelElements();
    QHash<const Element *, ElementItem *> items;
    for (const DesignElement *element : elements) {
        auto *item = new ElementItem(*element);
        item->setPos(placeOf(*element, items.size(), int(elements.size())));
        scene()->addItem(item);
        items.insert(element, item);
        connect(item, &ElementItem::dragged, this, [this, item](QPointF from) {
            setSceneRect(sceneRect() | extent());
            emit itemDragged(item, from);
        });
    }
    // A link to one member does not link its group, so no line may suggest that it does.
    for (const auto &[first, second] : frame_.links()) {
        if (items.contains(first) && items.contains(second))
            scene()->addItem(items[first]->linkTo(items[second]));
    }
}

QRectF Drawing::extent() const
{
    constexpr double Margin = 24;
    return scene()->itemsBoundingRect().adjusted(-Margin, -Margin, Margin, Margin);
}

QImage Drawing::capture() const
{
    constexpr int LongestSide = 4096;

    const QRect source = extent().toAlignedRect();
    QSize size = source.size();
    if (qMax(size.width(), size.height()) > LongestSide)
        size = size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).expandedTo({1, 1});

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(Smooth);
    scene()->render(&painter, image.rect(), source, Qt::IgnoreAspectRatio);
    return image;
}

} // namespace standin
