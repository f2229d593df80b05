/*
 * Creates the report widget, hands it to the host and publishes its style sheet as public data.
 */
#include "TabulonPluigin.h"

#include "Skin.h"
#include "StyleSheet.h"
#include "ui/ReportWidget/ReportWidget.h"

#include <PlotmereFramework/Services.h>

TabulonPluigin::TabulonPluigin(QObject *)
    : reportWidget_(new ReportWidget)
{
    // The text is read back from the widget, so it is published only once the sheet has been
    // applied.
    if (applyStyleSheet(reportWidget_, Skin::StyleSheetResource))
        FRAMEWORK_API::setPublicData(Skin::StyleSheetKey, reportWidget_->styleSheet());
}

TabulonPluigin::~TabulonPluigin()
{
    delete reportWidget_;
}

QWidget *TabulonPluigin::reportWidget()
{
    return reportWidget_;
}

QList<QWidget *> TabulonPluigin::toolWidgets()
{
    if (!reportWidget_)
        return {};
    return {reportWidget_.data()};
}
