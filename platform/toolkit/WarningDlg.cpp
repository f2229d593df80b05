/*
 * Builds a message box with only a confirm button: the constructor hides cancel and puts a label
 * into the frame's empty centre widget. The constructor is private, so callers go through the
 * static call.
 */
#include <Quorvel/WarningDlg.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelui {

constexpr QSize MessageSize(320, 64);

WarningDlg::WarningDlg(const QString &title, const QString &text, QWidget *parent)
    : BaseDialog(false, false, false, false, true, true, true, parent)
{
    setTitle(title);
    getCancelButtom()->hide();
    getConfirmButtom()->setDefault(true);

    auto *message = new QLabel;
    message->setObjectName("messageLabel");
    // Markup in the message appears as typed instead of being rendered.
    message->setTextFormat(Qt::PlainText);
    message->setText(text);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setMinimumSize(MessageSize);
    (new QVBoxLayout(getSetupUiWidget()))->addWidget(message);
}

int WarningDlg::ShowMessageInfo(const QString &title, const QString &text, QWidget *parent)
{
    return WarningDlg(title, text, parent).exec();
}

} // namespace kelui
