#pragma once

#include <QSet>
#include <QStringList>
#include <QVector>

class DataFrame;

/// One row per device, in the order of their ids: model, name, amount "1", no accessories.
QVector<QStringList> materialRows(DataFrame *frame);

/// The distinct models of the device groups under \a category.
QSet<QString> groupModels(DataFrame *frame, const QString &category);
