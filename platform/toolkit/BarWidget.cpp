#include <Quorvel/BarWidget.h>

#include "ChartScale.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace kelui {

namespace {

constexpr int TopMargin = 28;
constexpr int RightMargin = 60;
constexpr int TextGap = 6;
constexpr int NarrowestSlot = 48;
constexpr int LowestPlot = 80;
constexpr int LabelLines = 4;

double totalOf(const BarWidget::BarDataStruct &bar)
{
    double total = 0;
    for (const BarWidget::ValueItem &item : bar.items)
        total += item.value;
    return total;
}

QString numberText(double value, int decimals)
{
    constexpr double LongestWrittenOut = 1e10;
    return value < LongestWrittenOut ? QString::number(value, 'f', decimals)
                                     : QString::number(value, 'g', 3);
}

/// Breaks \a text into lines of at most \a width; the last one allowed takes the rest, elided.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines.size() == LabelLines - 1) {
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight,
                                                   width);
            break;
        }
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

/// One pass of painting, with the geometry that the widget's size and bars give.
class BarWidget::Painter : public QPainter
{
public:
    explicit Painter(BarWidget *chart)
        : QPainter(chart)
        , xAxis(chart->xAxis)
        , yAxis(chart->yAxis)
        , plot(chart->rect().adjusted(int(yAxis.room), TopMargin, -RightMargin, -int(xAxis.room)))
        , slotWidth(double(plot.width()) / qMax(1, chart->bars.size()))
    {
        double highest = chart->minYAxisValue;
        for (const BarDataStruct &bar : qAsConst(chart->bars))
            highest = qMax(highest, totalOf(bar));
        scale = standin::ChartScale::reaching(highest);
    }

    QRect slot(int index) const
    {
        return {plot.left() + int(index * slotWidth), 0, int(slotWidth), device()->height()};
    }

    void drawScale()
    {
        const int decimals = qMax(0, -int(std::floor(std::log10(scale.step))));
        setFont(yAxis.font);
        for (int i = 0; i <= scale.steps; ++i) {
            const int y = yOf(i * scale.step);
            setPen(i == 0 ? xAxis.lineColor : yAxis.gridColor);
            drawLine(plot.left() - yAxis.tickLength, y, plot.right(), y);
            setPen(yAxis.textColor);
            drawText(QRect(0, y - TopMargin, plot.left() - TextGap, 2 * TopMargin),
                     Qt::AlignRight | Qt::AlignVCenter,
                     numberText(i * scale.step, decimals) + yAxis.unit);
        }
        setPen(yAxis.lineColor);
        drawLine(plot.topLeft(), plot.bottomLeft());
    }

    void drawBar(const BarDataStruct &bar, const QRect &slot)
    {
        const int left = slot.center().x() - int(bar.barWidth / 2);
        double total = 0;
        int top = plot.bottom();
        setFont(yAxis.font);
        for (const ValueItem &item : bar.items) {
            const int bottom = top;
            total += item.value;
            top = qMin(yOf(total), bottom - 1); // The smallest value still shows as a line.
            const QRect section(left, top, int(bar.barWidth), bottom - top);
            fillRect(section, item.color);
            setPen(Qt::white);
            drawText(section, Qt::AlignCenter, item.text);
        }
        drawValue(total, QRect(slot.left(), 0, slot.width(), top - TextGap / 2));
    }

    void drawLabel(const BarDataStruct &bar, const QRect &slot)
    {
        const int centre = slot.center().x();
        setPen(xAxis.lineColor);
        drawLine(centre, plot.bottom(), centre, plot.bottom() + xAxis.tickLength);

        save();
        setFont(xAxis.font);
        setPen(bar.labelColor.isValid() ? bar.labelColor : xAxis.textColor);
        translate(centre, plot.bottom() + xAxis.tickLength + TextGap + bar.labelOffset);
        const QString label = bar.label.simplified();
        if (slotWidth >= bar.labelWidth) {
            drawText(QRect(), Qt::AlignHCenter | Qt::TextDontClip,
                     wrapped(label, font(), slot.width() - TextGap).join('\n'));
        } else {
            rotate(bar.labelAngle);
            drawText(QRect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                     fontMetrics().elidedText(label, Qt::ElideRight, int(bar.labelWidth)));
        }
        restore();
    }

private:
    // On the background colour, so that no grid line strikes it through.
    void drawValue(double value, const QRect &above)
    {
        const QString text = numberText(value, 1) + yAxis.unit;
        const QRect box = boundingRect(above, Qt::AlignHCenter | Qt::AlignBottom, text);
        fillRect(box, background());
        setPen(yAxis.valueColor.isValid() ? yAxis.valueColor : yAxis.textColor);
        drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    }

    int yOf(double value) const
    {
        return plot.bottom() - qRound(scale.fraction(value) * (plot.height() - 1));
    }

    const AxisData &xAxis;
    const AxisData &yAxis;
    const QRect plot;
    const double slotWidth;
    standin::ChartScale scale{};
};

BarWidget::BarWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarWidget::setAxisData(const AxisData &x, const AxisData &y)
{
    xAxis = x;
    yAxis = y;
    updateGeometry();
    update();
}

void BarWidget::setMinYAxisValue(double value)
{
    minYAxisValue = value;
    update();
}

void BarWidget::setData(const QList<BarDataStruct> &data)
{
    bars = data;
    updateGeometry();
    update();
}

QSize BarWidget::minimumSizeHint() const
{
    return {int(yAxis.room) + bars.size() * NarrowestSlot + RightMargin,
            TopMargin + LowestPlot + int(xAxis.room)};
}

void BarWidget::paintEvent(QPaintEvent *event)
{
    Painter painter(this);
    painter.drawScale();
    for (int i = 0; i < bars.size(); ++i) {
        // A turned label reaches into the slots beside its own.
        const int reach = int(bars.at(i).labelWidth);
        const QRect slot = painter.slot(i);
        if (!event->rect().intersects(slot.adjusted(-reach, 0, reach, 0)))
            continue;
        painter.drawBar(bars.at(i), slot);
        painter.drawLabel(bars.at(i), slot);
    }
}

} // namespace kelui
