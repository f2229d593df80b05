/*
 * Works out how much disk space the recorders of the current data frame need and shows it in a
 * table and a bar chart. The constructor loads everything once: per recorder, the linked channels'
 * weeks, schedule hours and bitrates are turned into sizes and added up. The table model keeps the
 * results as texts, and getStorageData() reads them back from there.
 */
#include "StorageWidget.h"

#include "StorageModel.h"
#include "design/Elements.h"
#include "design/Figures.h"
#include "design/NvrChannels.h"
#include "ui/OutputReportWidget/BarChart.h"
#include "ui/OutputReportWidget/Tables.h"
#include "ui_StorageWidget.h"

#include <PlotmereFramework/Services.h>

#include <QStringBuilder>

#include <cmath>

// Rounds up, but not for the noise in a sum of decimals: 9.3 + 9.4 + 7.6 + 7.2 + 8.5 is 42.
static int wholeHours(double hours)
{
    // A sum a hair above 42 compares equal to 42 and stays 42, where std::ceil alone would make it
    // 43. A true 42.1 still becomes 43.
    const double nearest = std::round(hours);
    return clampedToInt(qFuzzyCompare(hours, nearest) ? nearest : std::ceil(hours));
}

StorageWidget::StorageWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::StorageWidget>())
{
    ui->setupUi(this);
    model = new StorageModel(this);
    barWidget = BarChart::initBarWidget(this, ui->scrollArea);
    BarChart::initAxis(barWidget);
    // Writes into both the model and the bar widget, so it has to come after they are created.
    loadStorage();
    showFigureTable(ui->deviceTreeView, model);
}

StorageWidget::~StorageWidget() = default;

void StorageWidget::loadStorage()
{
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    // Without a frame the table keeps just its labels, the chart gets no data and nvrFound stays
    // false.
    if (!frame)
        return;

    QVector<double> sizes;
    QStringList names;
    const QList<Element *> nvrs = nvrsOf(frame);
    for (Element *nvr : nvrs) {
        const StorageRow row{attributeText(nvr, AttributeKey::name()),
                             attributeText(nvr, AttributeKey::ip()),
                             figureText(calculateStorageSize(nvr))};
        model->addStorage(row);
        sizes << row.size.toDouble(); // Always in GB, whichever unit the table shows.
        names << row.name;
    }
    BarChart::setBarData(barWidget, BarChart::createBarData(sizes, names));
    nvrFound = !nvrs.isEmpty();
}

double StorageWidget::calculateStorageSize(Element *nvr)
{
    const QVector<int> channels = linkedChannels(nvr);
    QHash<QString, double> hoursBySchedule; // A recorder's channels share a few schedules.
    double total = 0;
    for (int channel : channels) {
        const QString bitrateKey = channelKey(channel, QStringLiteral("recording/bitrate"));
        // A channel without a bitrate adds nothing, even if it has a schedule.
        if (!nvr->hasAttribute(bitrateKey))
            continue;
        const QString number = QString::number(channel);
        const double bitrate = finiteNumber(attributeOf(nvr, bitrateKey));
        const int weeks = wholeNumber(attributeOf(nvr, QLatin1String("recordWeeks/") % number));
        const QString schedule = attributeText(nvr, QLatin1String("record/") % number);
        if (!hoursBySchedule.contains(schedule))
            hoursBySchedule.insert(schedule, hoursOf(schedule));
        // Rounded once per channel, over the whole period: 2 weeks of 7.6 hours are 15.2, which
        // counts as 16.
        const int recordHours = wholeHours(weeks * hoursBySchedule.value(schedule));
        total += PUBLIC_CALCULATE::calculateDiskSize(bitrate, recordHours);
    }
    return total;
}

double StorageWidget::hoursOf(const QString &schedule)
{
    const QVariantMap days = parseSchedule(schedule);
    double sum = 0;
    for (const QVariant &hours : days)
        sum += finiteNumber(hours);
    return sum;
}

QVariantMap StorageWidget::parseSchedule(const QString &text)
{
    QVariantMap schedule;
    const QVector<QStringRef> parts = text.splitRef(';');
    for (const QStringRef &part : parts) {
        const int comma = part.indexOf(',');
        // Exactly one comma makes a pair: "1,8" is taken, while "18" and "1,8,9" are dropped.
        if (comma >= 0 && comma == part.lastIndexOf(','))
            schedule.insert(part.left(comma).toString(), part.mid(comma + 1).toString());
    }
    return schedule;
}

QString StorageWidget::formatSchedule(const QVariantMap &schedule)
{
    QStringList parts;
    // The map runs in the order of its keys as texts, so "2,7.5;1,8" comes back from parsing as
    // "1,8;2,7.5", and a day "10" would precede "2".
    for (auto day = schedule.begin(); day != schedule.end(); ++day)
        parts << day.key() + ',' + day.value().toString();
    return parts.join(';');
}

QVector<StorageInfo> StorageWidget::getStorageData() const
{
    QVector<StorageInfo> records;
    for (int column = 0; column < model->columnCount(); ++column) {
        // The size is the text on show, with its unit, and not a number to calculate with.
        records.append({headerText(model, column), cellText(model, StorageModel::IpRow, column),
                        cellText(model, StorageModel::SizeRow, column)});
    }
    return records;
}
