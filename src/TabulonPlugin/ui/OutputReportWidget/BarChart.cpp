/*
 * Places a bar widget in a scroll area, styles its axes and turns values with labels into bars. A
 * page calls initBarWidget first, as the other steps need its widget, and passes the result of
 * createBarData to setBarData.
 */
#include "BarChart.h"

#include <QGridLayout>
#include <QScrollArea>

using kelui::BarWidget;

kelui::BarWidget *BarChart::initBarWidget(QWidget *page, QScrollArea *scrollArea)
{
    auto *container = new QWidget(page);
    container->setObjectName("bandWidthScroolArea");
    auto *layout = new QGridLayout(container);
    layout->setVerticalSpacing(6);
    layout->setMargin(0);

    auto *barWidget = new BarWidget(container);
    layout->addWidget(barWidget, 0, 0, 1, 1);
    // The scroll area takes ownership of the container, and the chart goes with it as its child.
    // The layout has to be in place before this call.
    scrollArea->setWidget(container);
    return barWidget;
}

void BarChart::initAxis(BarWidget *barWidget)
{
    constexpr double LowestScaleTop = 5.0;
    const QColor line(0xdedede);
    const QColor grid(0xe6e6e6);
    const QColor text(0x7d7d7d);
    const QColor values(0x666666);
    QFont font;
    font.setFamily("SimSun");
    font.setPointSizeF(9.0);

    barWidget->setAxisData({90.0, 3, line, grid, text, QColor(), font, QString()},
                           {100.0, 0, line, grid, text, values, font, QString()});
    barWidget->setMinYAxisValue(LowestScaleTop);
}

BarChart::Bars BarChart::createBarData(const QVector<double> &values, const QStringList &labels)
{
    constexpr double LowestBar = 0.001;
    const QColor barColor(0x6f6fe2);
    const QColor labelColor(0x838383);

    Bars bars;
    for (int i = 0; i < values.size(); ++i) {
        const BarWidget::ValueItem item{barColor, QString(), qMax(LowestBar, values.at(i))};
        // A value without a matching label gets an empty one, as value() accepts an index past the
        // end.
        bars.append({{item}, labels.value(i), 75.0, -45.0, 25.0, 0.0, labelColor});
    }
    return bars;
}

void BarChart::setBarData(BarWidget *barWidget, const Bars &bars)
{
    constexpr int MostBarsThatFit = 8;
    constexpr int WidthPerBar = 100;
    constexpr int WidthOfMargins = 160;

    // Nine bars give 9 * 100 + 160 = 1060 pixels. Up to eight leave the width to the layout.
    if (bars.size() > MostBarsThatFit)
        barWidget->setFixedWidth(bars.size() * WidthPerBar + WidthOfMargins);
    barWidget->setData(bars);
}
