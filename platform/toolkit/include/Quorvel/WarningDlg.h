#pragma once

#include "BaseDialog.h"

namespace kelui {

/// A short message in the host's dialog frame.
class QUORVEL_EXPORT WarningDlg : public BaseDialog
{
    Q_OBJECT
public:
    /// Shows \a text modally and gives the dialog's result code.
    static int ShowMessageInfo(const QString &title, const QString &text, QWidget *parent);

private:
    WarningDlg(const QString &title, const QString &text, QWidget *parent);
};

} // namespace kelui
