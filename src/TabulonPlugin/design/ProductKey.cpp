/*
 * Splits a product key at its dots and picks a part by its distance from the model.
 */
#include "ProductKey.h"

#include "ElementTypes.h"
#include "Elements.h"

#include <QStringList>

static QString partBeforeModel(const QString &key, int distance)
{
    const QStringList parts = key.split('.');
    if (parts.size() <= SingleModelLevel)
        return {};
    const int modelLevel =
        parts.first() == ElementType::Plural ? GroupModelLevel : SingleModelLevel;
    // For plural.device.ipc.DC-200 the model level is 3: distance 0 gives DC-200, distance 1 gives
    // ipc. Without the fourth part the model is empty.
    return parts.value(modelLevel - distance);
}

QString ProductKey::mainType(const QString &key)
{
    return partBeforeModel(key, 1);
}

QString ProductKey::model(const QString &key)
{
    return partBeforeModel(key, 0);
}
