#pragma once

#include "Export.h"

#include <QWidget>

namespace kelui {

/// A bar chart with a scale of round steps, grid lines, and each bar's value and label.
class QUORVEL_EXPORT BarWidget : public QWidget
{
    Q_OBJECT
public:
    struct AxisData
    {
        double room = 60; ///< Pixels between the axis and the widget's edge.
        int tickLength = 0;
        QColor lineColor;
        QColor gridColor;
        QColor textColor;
        QColor valueColor; ///< Of the bars' values, on the Y axis.
        QFont font;
        QString unit; ///< Follows each number, on the Y axis.
    };

    /// One section of a bar; a bar stacks its sections.
    struct ValueItem
    {
        QColor color;
        QString text; ///< Written inside the section.
        double value = 0;
    };

    struct BarDataStruct
    {
        QList<ValueItem> items;
        QString label;
        double labelWidth = 75;  ///< With less room than this, the label is turned
        double labelAngle = -45; ///< by this many degrees.
        double barWidth = 25;
        double labelOffset = 0; ///< Extra pixels between axis and label.
        QColor labelColor;
    };

    explicit BarWidget(QWidget *parent = nullptr);

    void setAxisData(const AxisData &x, const AxisData &y);
    /// The scale reaches at least this value, however low the bars.
    void setMinYAxisValue(double value);
    void setData(const QList<BarDataStruct> &data);
    QList<BarDataStruct> data() const { return bars; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Painter;

    AxisData xAxis;
    AxisData yAxis;
    double minYAxisValue = 1;
    QList<BarDataStruct> bars;
};

} // namespace kelui
