#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

/// The ways in which a user can ask a kelui::BaseDialog to close.
enum CloseWay { ByCancelButton, ByCloseButton, ByEscape, ByWindowManager, WaysToClose };

/// Asks \a dialog to close and lets it answer.
inline void askToClose(QWidget *dialog, int way)
{
    if (way == ByEscape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (way == ByWindowManager) {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(dialog->windowHandle(), &event);
    } else {
        const char *name = way == ByCancelButton ? "cancelButton" : "closeButton";
        dialog->findChild<QAbstractButton *>(name)->click();
    }
    QCoreApplication::processEvents();
}
