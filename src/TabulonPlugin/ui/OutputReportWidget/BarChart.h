#pragma once

#include <Quorvel/BarWidget.h>

#include <QVector>

class QScrollArea;

/// The chart of the bandwidth and storage pages: one bar per NVR.
namespace BarChart {

using Bars = QList<kelui::BarWidget::BarDataStruct>;

/// Builds an empty chart in the page's scroll area, which owns it.
kelui::BarWidget *initBarWidget(QWidget *page, QScrollArea *scrollArea);
void initAxis(kelui::BarWidget *barWidget);
/// One bar per value, none lower than 0.001.
Bars createBarData(const QVector<double> &values, const QStringList &labels);
/// Shows the bars; with more than eight, the chart grows wider than its scroll area.
void setBarData(kelui::BarWidget *barWidget, const Bars &bars);

} // namespace BarChart
