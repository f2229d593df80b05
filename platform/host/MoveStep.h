#pragma once

#include <PlotmereFramework/UndoStep.h>

#include <QPointF>
#include <QPointer>

namespace standin {

class ElementItem;

/// An item's move from one place to where it now stands.
class MoveStep : public UndoStep
{
public:
    MoveStep(ElementItem *item, QPointF from);

    void redo() override { moveTo(to); }
    void undo() override { moveTo(from); }
    QString text() const override { return caption; }

private:
    void moveTo(QPointF place);

    QPointer<ElementItem> item; // A closed history outlives its drawing for a moment.
    QPointF from;
    QPointF to;
    QString caption;
};

} // namespace standin
