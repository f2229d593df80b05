#pragma once

#include "Export.h"

#include <QDialog>

#include <memory>

class QHBoxLayout;

namespace Ui {
class BaseDialog;
}

namespace kelui {

/// The host's dialog frame: title bar, centre widget, and a bottom bar with confirm and cancel.
///
/// Esc and the window manager's close request act as the title bar's close button. close() from
/// code always closes.
class QUORVEL_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(bool minimizable, bool maximizable, bool resizable, bool staysOnTop,
               bool closeButton, bool bottomBar, bool modal, QWidget *parent);
    ~BaseDialog() override;

    /// The empty centre widget, for the dialog's own form.
    QWidget *getSetupUiWidget() const;
    QWidget *getBottomWidget() const;
    QHBoxLayout *getBottomLayout() const;
    QPushButton *getCancelButtom() const;
    QPushButton *getConfirmButtom() const;

    void setTitle(const QString &title);
    void setWindowAtrrib(bool minimizable, bool maximizable);
    void setResizeAtrrib(bool resizable);
    void SetFixedSize(int width, int height);
    void setBottomBarHeight(int height);
    void setCenterMargins(int left, int top, int right, int bottom);
    void setCenterMargin(int margin);
    void setConfirmButtonVisible(bool visible);
    void setCancelButtonText(const QString &text);

    /// With false, the button only emits its signal and leaves the frame open.
    void setCancelButtonBehavior(bool closes);
    void setCloseBtnBehavior(bool closes);

signals:
    void signalCancelButtonClicked();
    void signalCloseButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onCancelButton();
    void onCloseButton();
    void queueCloseButton();

    std::unique_ptr<Ui::BaseDialog> frame;
    bool cancelCloses = true;
    bool closeButtonCloses = true;
    bool titleBarHeld = false;
    QPoint pressPosition;
};

} // namespace kelui
