#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ActionWidget;
}

/// The Back and Forward buttons. They know nothing of histories and only signal their clicks.
class ActionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ActionWidget(QWidget *parent = nullptr);
    ~ActionWidget() override;

signals:
    void signalUndo();
    void signalRedo();

private:
    void initUi();

    std::unique_ptr<Ui::ActionWidget> ui;
};
