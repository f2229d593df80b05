/*
 * Shows a button of fixed size that opens the report dialog, provided that a data frame is current
 * and holds at least one group or single element.
 */
#include "ReportWidget.h"

#include "ConnectOrLog.h"
#include "ElementTypes.h"
#include "Skin.h"
#include "ui/OutputReportWidget/OutputReportWidget.h"
#include "ui_ReportWidget.h"

#include <PlotmereFramework/Services.h>

constexpr char SourcePath[] = "..\\..\\..\\src\\TabulonPlugin\\ui\\ReportWidget\\ReportWidget";
const QSize WidgetSize(72, 58);
const QSize IconSize(24, 24);

ReportWidget::ReportWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ReportWidget>())
{
    ui->setupUi(this);
    setFixedSize(WidgetSize);
    initUI();
    // Signal and slot are matched by their text at run time, so renaming onShowReport() alone
    // would still compile but leave the button unconnected.
    connectOrLog(ui->btnReport, SIGNAL(clicked()), this, SLOT(onShowReport()),
                 {SourcePath, "ReportWidget::ReportWidget", 16});
}

ReportWidget::~ReportWidget() = default;

void ReportWidget::initUI()
{
    ui->btnReport->setText(tr("Reports"));
    ui->btnReport->setIcon(Skin::icon("icon_reports.png"));
    ui->btnReport->setIconSize(IconSize);
}

void ReportWidget::onShowReport()
{
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return;
    // Either category is enough to go on; the message appears when both are empty.
    if (frame->elements(ElementCategory::allGroups()).isEmpty()
        && frame->elements(ElementCategory::allSingles()).isEmpty()) {
        FRAMEWORK_API::postError(QObject::tr("Please add device first."));
        return;
    }

    // exec() returns once the dialog is closed, so it can live on the stack.
    OutputReportWidget dialog(this);
    dialog.setTitle(tr("Reports"));
    dialog.exec();
}
