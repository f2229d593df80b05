#pragma once

#include "ControlPluginInterface.h"

#include <QObject>
#include <QPointer>

/// The report plug-in: gives the host the Reports button. Hosts know the class by this spelling.
class TabulonPluigin : public QObject, public ControlPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ORV.Plotmere.TabulonPluigin/0.1")
public:
    /// The plug-in object never has a parent, whatever it is given.
    explicit TabulonPluigin(QObject *parent = nullptr);
    ~TabulonPluigin() override;

    /// The Reports button; null once the host has destroyed it.
    virtual QWidget *reportWidget();

    QString vendor() override { return "orv"; }
    QString pluginName() override { return "TabulonPluigin"; }
    QString pluginKey() override { return "tabulon"; }
    QString version() override { return "0.1"; }
    QList<QWidget *> toolWidgets() override;
    QList<QWidget *> actionWidgets() override { return {}; }
    bool updateStyle() override { return true; }
    bool release() override { return true; }
    QImage icon() override { return {}; }
    void setControl(void *) override {}

private:
    QPointer<QWidget> reportWidget_; // Guarded: the host may destroy it with its own window.
};
