#include <Quorvel/BaseDialog.h>

#include "ui_BaseDialog.h"

#include <QCloseEvent>

namespace kelui {

BaseDialog::BaseDialog(bool minimizable, bool maximizable, bool resizable, bool staysOnTop,
                       bool closeButton, bool bottomBar, bool modal, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , frame(std::make_unique<Ui::BaseDialog>())
{
    frame->setupUi(this);
    // The form that is set up on the centre widget names it only if it has no name yet.
    frame->centre->setObjectName({});
    setWindowAtrrib(minimizable, maximizable);
    setResizeAtrrib(resizable);
    setWindowFlag(Qt::WindowStaysOnTopHint, staysOnTop);
    frame->closeButton->setVisible(closeButton);
    frame->bottomBar->setVisible(bottomBar);
    setModal(modal);

    connect(frame->minimizeButton, &QToolButton::clicked, this, &BaseDialog::showMinimized);
    connect(frame->maximizeButton, &QToolButton::clicked, this,
            [this] { setWindowState(windowState() ^ Qt::WindowMaximized); });
    connect(frame->closeButton, &QToolButton::clicked, this, &BaseDialog::onCloseButton);
    connect(frame->confirmButton, &QPushButton::clicked, this, &BaseDialog::accept);
    connect(frame->cancelButton, &QPushButton::clicked, this, &BaseDialog::onCancelButton);
}

BaseDialog::~BaseDialog() = default;

QWidget *BaseDialog::getSetupUiWidget() const
{
    return frame->centre;
}

QWidget *BaseDialog::getBottomWidget() const
{
    return frame->bottomBar;
}

QHBoxLayout *BaseDialog::getBottomLayout() const
{
    return frame->bottomLayout;
}

QPushButton *BaseDialog::getCancelButtom() const
{
    return frame->cancelButton;
}

QPushButton *BaseDialog::getConfirmButtom() const
{
    return frame->confirmButton;
}

void BaseDialog::setTitle(const QString &title)
{
    setWindowTitle(title);
    frame->titleLabel->setText(title);
}

void BaseDialog::setWindowAtrrib(bool minimizable, bool maximizable)
{
    frame->minimizeButton->setVisible(minimizable);
    frame->maximizeButton->setVisible(maximizable);
}

void BaseDialog::setResizeAtrrib(bool resizable)
{
    setSizeGripEnabled(resizable);
}

void BaseDialog::SetFixedSize(int width, int height)
{
    setFixedSize(width, height);
}

void BaseDialog::setBottomBarHeight(int height)
{
    frame->bottomBar->setFixedHeight(height);
}

void BaseDialog::setCenterMargins(int left, int top, int right, int bottom)
{
    frame->centreLayout->setContentsMargins(left, top, right, bottom);
}

void BaseDialog::setCenterMargin(int margin)
{
    setCenterMargins(margin, margin, margin, margin);
}

void BaseDialog::setConfirmButtonVisible(bool visible)
{
    frame->confirmButton->setVisible(visible);
}

void BaseDialog::setCancelButtonText(const QString &text)
{
    frame->cancelButton->setText(text);
}

void BaseDialog::setCancelButtonBehavior(bool closes)
{
    cancelCloses = closes;
}

void BaseDialog::setCloseBtnBehavior(bool closes)
{
    closeButtonCloses = closes;
}

void BaseDialog::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        queueCloseButton();
    } else {
        QDialog::closeEvent(event);
    }
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel))
        queueCloseButton();
    else
        QDialog::keyPressEvent(event);
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    pressPosition = event->pos();
    titleBarHeld =
        event->button() == Qt::LeftButton && frame->titleBar->geometry().contains(pressPosition);
    if (!titleBarHeld)
        QDialog::mousePressEvent(event);
}

// Not left to the window manager: asked too late, after a quick click, it keeps the window on the
// pointer.
void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (titleBarHeld && event->buttons() == Qt::LeftButton)
        move(event->globalPos() - pressPosition);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *)
{
    titleBarHeld = false;
}

void BaseDialog::onCancelButton()
{
    emit signalCancelButtonClicked();
    if (cancelCloses)
        reject();
}

void BaseDialog::onCloseButton()
{
    emit signalCloseButtonClicked();
    if (closeButtonCloses)
        reject();
}

// A receiver answers the signal with close(), which does nothing inside a close event.
void BaseDialog::queueCloseButton()
{
    QMetaObject::invokeMethod(this, &BaseDialog::onCloseButton, Qt::QueuedConnection);
}

} // namespace kelui
