/*
 * Keeps both ends of an item's finished move and puts the item back at either one.
 */
#include "MoveStep.h"

#include "ElementItem.h"

namespace standin {

MoveStep::MoveStep(ElementItem *item, QPointF from)
    : item(item)
    , from(from)
    , to(item->pos())
    , caption(QObject::tr("Move %1").arg(item->name()))
{
}

void MoveStep::moveTo(QPointF place)
{
    if (item)
        item->setPos(place);
}

} // namespace standin
