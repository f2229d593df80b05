#pragma once

#include <QFile>
#include <QWidget>

/// Gives \a widget the UTF-8 style sheet in \a resource. False, with the widget left as it is,
/// when the host does not supply that resource.
inline bool applyStyleSheet(QWidget *widget, const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    widget->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
