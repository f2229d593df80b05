#pragma once

#include <QAbstractButton>
#include <QButtonGroup>

/// Makes the buttons an exclusive choice that takes no focus, with the first one chosen.
inline QButtonGroup *makeExclusiveChoice(const QList<QAbstractButton *> &buttons, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    for (QAbstractButton *button : buttons) {
        group->addButton(button);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    buttons.first()->setChecked(true);
    return group;
}
