#pragma once

#include "Export.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

// The toolkit's plain widgets. They add little to their Qt base but a class name for the host's
// skin to select, as in "kelui--PushButton".
namespace kelui {

class QUORVEL_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
    void setCustomToolTip(const QString &text) { setToolTip(text); }
};

class QUORVEL_EXPORT PushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class QUORVEL_EXPORT Label : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class QUORVEL_EXPORT ScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
};

class QUORVEL_EXPORT VerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit VerScrollBar(QWidget *parent = nullptr)
        : QScrollBar(Qt::Vertical, parent)
    {
    }
};

class QUORVEL_EXPORT TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};

} // namespace kelui
