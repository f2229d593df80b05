/*
 * Watches the whole application for dialogs being shown and answers each known kind from the event
 * loop, so that a blocking exec() in the code under test can return. Dialogs of other kinds are
 * left alone, which lets ReportDriver work the report dialog meanwhile.
 */
#include "DialogAnswers.h"

#include <Quorvel/WarningDlg.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

DialogAnswers::DialogAnswers()
{
    qApp->installEventFilter(this);
}

bool DialogAnswers::eventFilter(QObject *watched, QEvent *event)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and is no new dialog.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // The answer waits until the dialog's own event loop runs; with the dialog as context it
        // is dropped if the dialog dies first.
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { respond(dialog); });
    }
    return false;
}

void DialogAnswers::respond(QDialog *dialog)
{
    if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog))
        chooseFile(fileDialog);
    else if (auto *box = qobject_cast<QMessageBox *>(dialog))
        dismiss(box);
    else if (qobject_cast<kelui::WarningDlg *>(dialog))
        acknowledge(dialog, dialog->findChild<QLabel *>("messageLabel")->text());
}

void DialogAnswers::chooseFile(QFileDialog *dialog)
{
    fileDialogs << dialog->windowTitle() + '|' + dialog->nameFilters().join(";;");
    if (!fileName.isEmpty()) {
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(fileName);
        static_cast<QDialog *>(dialog)->accept();
    }
    // Cancels when no name was given, and also when accept() left the dialog open, which would
    // otherwise block the test.
    if (dialog->isVisible())
        dialog->reject();
}

void DialogAnswers::dismiss(QMessageBox *box)
{
    if (box->standardButtons().testFlag(QMessageBox::Yes)) {
        questions << box->text();
        (answer == QMessageBox::NoButton ? box->defaultButton() : box->button(answer))->click();
    } else {
        acknowledge(box, box->text());
    }
}

void DialogAnswers::acknowledge(QDialog *dialog, const QString &text)
{
    messages << dialog->windowTitle() + '|' + text;
    dialog->accept();
}
