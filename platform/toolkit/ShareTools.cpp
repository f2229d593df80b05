#include <Quorvel/ShareTools.h>

#include <QDebug>
#include <QStyle>
#include <QWidget>

void ShareTools::debugMessage(const QString &line)
{
    qDebug().noquote() << line;
}

void ShareTools::reloadStyle(QWidget *widget)
{
    if (!widget)
        return;
    const QList<QWidget *> widgets = widget->findChildren<QWidget *>() << widget;
    for (QWidget *each : widgets) {
        each->style()->unpolish(each);
        each->style()->polish(each);
    }
    widget->update();
}
