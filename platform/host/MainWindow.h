#pragma once

#include "PluginSet.h"

#include <QMainWindow>

class QLabel;

namespace Ui {
class MainWindow;
}

namespace standin {

class Drawing;
class ElementItem;

/// The host's window: the plug-ins' widgets above a tab per data frame of the open design.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const QString &pluginFolder);
    ~MainWindow() override;

private:
    void addDrawings();
    void placePluginWidgets();
    void connectUndo();
    void reportPluginFailures();

    Drawing *drawingAt(int tab) const;
    void onCurrentTabChanged(int tab);
    void closeTab(int tab);
    void recordMove(const QString &frameId, ElementItem *item, QPointF from);
    void showCurrentStep();
    void showError(const QString &text);
    QImage capture(const QString &frameId) const;

    std::unique_ptr<Ui::MainWindow> ui;
    QLabel *stepLabel;
    PluginSet plugins;
};

} // namespace standin
