/*
 * Dresses the form's two buttons and forwards their clicks as the widget's own signals, so that
 * its owner decides what to undo or redo.
 */
#include "ActionWidget.h"

#include "ConnectOrLog.h"
#include "ui_ActionWidget.h"

constexpr char SourcePath[] = "..\\..\\..\\src\\Marrowby\\ui\\ActionWidget\\ActionWidget";
const QSize IconSize(24, 24);

static void setUpButton(kelui::ToolButton *button, const QString &icon, const QString &toolTip)
{
    button->setIconSize(IconSize);
    button->setIcon(QIcon(":/CommonSkin/Marrowby/Images/Marrowby/" + icon));
    button->setCustomToolTip(toolTip);
}

ActionWidget::ActionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ActionWidget>())
{
    ui->setupUi(this);
    initUi();
}

// Defined here because unique_ptr needs the complete Ui::ActionWidget to delete it, and the header
// only declares that type.
ActionWidget::~ActionWidget() = default;

void ActionWidget::initUi()
{
    setUpButton(ui->btnBack, "icon_revoke.png", tr("Back (Ctrl+Z)"));
    setUpButton(ui->btnForward, "icon_forward.png", tr("Forward (Ctrl+Shift+Z)"));
    ui->partLineLabel->setPixmap(QPixmap(
        ":/CommonSkin/Penlowa/FunctionBar/others/Images/Penlowe/FunctionBar/line_short.png"));

    // These signatures are matched as text at run time, so a misspelt one would still compile.
    connectOrLog(ui->btnBack, SIGNAL(clicked()), this, SIGNAL(signalUndo()),
                 {SourcePath, "ActionWidget::initUi", 36});
    connectOrLog(ui->btnForward, SIGNAL(clicked()), this, SIGNAL(signalRedo()),
                 {SourcePath, "ActionWidget::initUi", 37});
}
