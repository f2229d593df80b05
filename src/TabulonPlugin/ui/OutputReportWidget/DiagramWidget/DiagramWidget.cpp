/*
 * Shows a picture in a label, shrinking one that is too large but never enlarging a small one.
 */
#include "DiagramWidget.h"

#include "ui_DiagramWidget.h"

// Keeps the aspect ratio and lets the tighter side decide. In a box of 800 x 600, 2000 x 1000
// becomes 800 x 400, and 1000 x 2000 becomes 300 x 600.
static QSize fitted(QSize picture, QSize box)
{
    const bool tooWide = picture.width() >= box.width();
    const bool tooHigh = picture.height() >= box.height();
    // Returning an empty picture here also avoids a division by a zero height below.
    if (picture.isEmpty() || (!tooWide && !tooHigh))
        return picture;

    const double aspect = double(picture.width()) / picture.height();
    const double boxAspect = double(box.width()) / box.height();
    if (tooWide && (!tooHigh || aspect > boxAspect))
        return {box.width(), int(box.width() / aspect)};
    return {int(aspect * box.height()), box.height()};
}

DiagramWidget::DiagramWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DiagramWidget>())
{
    ui->setupUi(this);
}

DiagramWidget::~DiagramWidget() = default;

void DiagramWidget::setDiagram(const QImage &image)
{
    // Recorded once: after a fit the label has the picture's size, no longer the page's.
    static const QSize referenceBox = ui->diagramLabel->size();

    const QPixmap pixmap = QPixmap::fromImage(image);
    const QSize size = fitted(pixmap.size(), referenceBox);
    ui->diagramLabel->resize(size);
    ui->diagramLabel->setPixmap(
        size.isEmpty() ? QPixmap()
                       : pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
