#pragma once

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTest>

#include <functional>

/// The movable item that was put on the drawing first.
inline QGraphicsItem *firstMovableItem(const QGraphicsView *view)
{
    const QList<QGraphicsItem *> items = view->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (item->flags() & QGraphicsItem::ItemIsMovable)
            return item;
    }
    return nullptr;
}

/// Drags \a item with the left mouse button, and runs \a beforeRelease at the new place.
inline void drag(QGraphicsView *view, const QGraphicsItem *item, QPoint offset,
                 const std::function<void()> &beforeRelease = {})
{
    QWidget *viewport = view->viewport();
    const QPoint from = view->mapFromScene(item->pos());
    const QPoint to = from + offset;
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // QTest::mouseMove() would forget the pressed button.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}
