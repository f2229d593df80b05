#pragma once

#include <QMessageBox>

class QFileDialog;

/// Plays the user towards the small dialogs that pop up while it lives: it types a file name,
/// answers questions and dismisses messages, and writes down what it was shown.
class DialogAnswers : public QObject
{
public:
    DialogAnswers();

    /// What is typed into a file dialog; empty cancels it.
    QString fileName;
    /// The answer to a question with Yes and No; NoButton presses the default button.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    QStringList fileDialogs; ///< As "caption|filter".
    QStringList questions;   ///< Their texts.
    QStringList messages;    ///< As "title|text".

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void respond(QDialog *dialog);
    void chooseFile(QFileDialog *dialog);
    void dismiss(QMessageBox *box);
    void acknowledge(QDialog *dialog, const QString &text);
};
