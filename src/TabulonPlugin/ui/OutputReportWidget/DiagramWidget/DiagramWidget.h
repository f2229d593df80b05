#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DiagramWidget;
}

/// The Diagram page: a picture of the drawing.
class DiagramWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DiagramWidget(QWidget *parent = nullptr);
    ~DiagramWidget() override;

    /// Shows \a image, shrunk if need be to the room that the process's first picture found.
    void setDiagram(const QImage &image);

private:
    std::unique_ptr<Ui::DiagramWidget> ui;
};
