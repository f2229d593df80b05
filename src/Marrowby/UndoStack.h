#pragma once

#include "InfoStepInformation.h"

#include <QObject>

class MarrowbyControl;
class UndoStep;

/// The undo history of one data frame. Positions count from 1; the steps up to the index are in
/// effect, those above it can be redone.
class UndoStack : public QObject
{
    Q_OBJECT
public:
    UndoStack(int maxCount, const QString &frameId, MarrowbyControl *control);
    ~UndoStack() override;

    /// Takes \a step over and records it without running it. The steps that could have been
    /// redone are deleted, and so are those more than maxCount back. Always true.
    bool push(UndoStep *step);
    /// False when there is nothing to undo.
    bool undo();
    /// False when there is nothing to redo.
    bool redo();
    /// Deletes every recorded step.
    void clear();

    /// The host's view, valid as long as this history.
    InfoStepInformation *informations() { return &info; }
    QString id() const { return id_; }

private:
    void discardRedoBranch();
    void discardUpToBase();
    void publishChange();

    QMap<int, UndoStep *> steps;
    int maxCount;
    QString id_;
    int serial = 0;
    int base = 0;
    int top = 0;
    int index = 0;
    InfoStepInformation info;
    MarrowbyControl *control;
};
