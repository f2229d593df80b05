#pragma once

#include "MarrowbyInterface.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ActionWidget;
class MarrowbyControl;

/// The undo plug-in: gives the host its Back and Forward buttons and passes the history
/// operations on to the control.
class Marrowby : public QObject, public MarrowbyInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ORV.Plotmere.Marrowbie/0.1")
public:
    explicit Marrowby(QObject *parent = nullptr);
    ~Marrowby() override;

    QString vendor() override { return "orv"; }
    QString pluginName() override { return "orv"; }
    QString pluginKey() override { return "undo"; }
    QString version() override { return "0.1"; }
    QList<QWidget *> toolWidgets() override { return {}; }
    QList<QWidget *> actionWidgets() override;
    bool updateStyle() override;
    bool release() override;

    bool act(UndoRequest *request) override;
    bool undo(const QString &frameId) override;
    bool redo(const QString &frameId) override;
    bool closeStack(const QString &frameId) override;
    InfoStepInformation *informations(const QString &frameId) override;
    void setChangeCallback(ChangeCallback callback, void *argument) override;

private slots:
    void undo();
    void redo();

private:
    friend class MarrowbyControl;

    bool hasControl(const char *operation) const;

    std::unique_ptr<MarrowbyControl> control;
    ChangeCallback changeCallback = nullptr;
    void *changeCallbackArg = nullptr;
    QPointer<ActionWidget> undoWidget; // Guarded: the host may destroy it with its own window.
    QList<QWidget *> widgets;
};
