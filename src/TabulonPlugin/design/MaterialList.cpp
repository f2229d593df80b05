/*
 * Turns a frame's elements into material rows, one per device, and into a set of group models.
 */
#include "MaterialList.h"

#include "Elements.h"

#include <PlotmereFramework/DataFrame.h>

QVector<QStringList> materialRows(DataFrame *frame)
{
    QVector<QStringList> rows;
    // Iterating a const copy keeps the loop from detaching the shared map.
    const QMap<QString, Element *> devices = frame->devices();
    for (Element *device : devices)
        rows.append({device->getType(SingleModelLevel), device->name(), "1", QString()});
    return rows;
}

QSet<QString> groupModels(DataFrame *frame, const QString &category)
{
    QSet<QString> models;
    const QMap<QString, Element *> elements = frame->data(category);
    for (Element *element : elements)
        models.insert(element->getType(GroupModelLevel));
    return models;
}
