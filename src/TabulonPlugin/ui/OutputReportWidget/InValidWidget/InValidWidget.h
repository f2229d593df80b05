#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class InValidWidget;
}

/// The page that stands in for Bandwidth or Storage when there is nothing to compute.
class InValidWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InValidWidget(QWidget *parent = nullptr);
    ~InValidWidget() override;

    void setMessage(const QString &message);

private:
    void initUI();

    std::unique_ptr<Ui::InValidWidget> ui;
};
