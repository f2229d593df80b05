#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ReportWidget;
}

/// The "Reports" button in the host's tool bar.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

public slots:
    /// Runs the report dialog on the current design, or tells the host that it has no devices.
    void onShowReport();

private:
    void initUI();

    std::unique_ptr<Ui::ReportWidget> ui;
};
