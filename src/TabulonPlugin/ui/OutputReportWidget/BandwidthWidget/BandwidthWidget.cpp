/*
 * Works out the bandwidth each NVR of the current data frame needs and shows it as a table and a
 * bar chart. The constructor does everything in one pass: it creates the empty model and chart,
 * loads the figures into both, and then hands the model to the table view. The table lies on its
 * side, with a column per NVR and a row per figure. The getters read the texts back from that
 * model and calculate nothing, so an export matches the screen.
 */
#include "BandwidthWidget.h"

#include "design/Elements.h"
#include "design/Figures.h"
#include "design/NvrChannels.h"
#include "ui/OutputReportWidget/BarChart.h"
#include "ui/OutputReportWidget/Tables.h"
#include "ui_BandwidthWidget.h"

#include <PlotmereFramework/Services.h>

namespace {
// The order is that of the lists in fillTable. Record comes before playback here, while
// BandwidthRow holds playback first.
enum Row { IpRow, LiveViewRow, RecordRow, PlaybackRow, TotalRow };
}

BandwidthWidget::BandwidthWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::BandwidthWidget>())
{
    ui->setupUi(this);
    model = new QStandardItemModel(this);
    barWidget = BarChart::initBarWidget(this, ui->scrollArea_2);
    BarChart::initAxis(barWidget);
    loadData();
    showFigureTable(ui->tableWidget, model);
}

BandwidthWidget::~BandwidthWidget() = default;

void BandwidthWidget::loadData()
{
    // Without a frame the model stays without columns and nvrFound stays false.
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return;

    QVector<BandwidthRow> rows;
    QVector<double> totals;
    QStringList names;
    const QList<Element *> nvrs = nvrsOf(frame);
    for (Element *nvr : nvrs) {
        const QVector<int> channels = linkedChannels(nvr);
        const double liveView = calculateBandwidth(nvr, channels, "network");
        const double playback = calculateBandwidth(nvr, channels, "playback");
        const double record = calculateBandwidth(nvr, channels, "recording");
        // The total adds the unrounded figures, so it can differ slightly from the sum of the
        // three texts shown above it.
        const BandwidthRow row{attributeText(nvr, AttributeKey::name()),
                               attributeText(nvr, AttributeKey::ip()),
                               figureText(liveView),
                               figureText(playback),
                               figureText(record),
                               figureText(liveView + playback + record)};
        rows << row;
        totals << row.total.toDouble(); // The chart shows the table's rounded figure.
        names << row.name;
    }
    nvrFound = !rows.isEmpty();
    fillTable(rows);
    BarChart::setBarData(barWidget, BarChart::createBarData(totals, names));
}

// Looks up one attribute per linked channel, for example "network/bandwidth" for the kind
// "network". An NVR without linked channels gives 0.
double BandwidthWidget::calculateBandwidth(Element *nvr, const QVector<int> &channels,
                                           const QString &kind)
{
    const QString attribute = kind + "/bandwidth";
    double sum = 0;
    for (int channel : channels)
        sum += finiteNumber(attributeOf(nvr, channelKey(channel, attribute)));
    return sum;
}

void BandwidthWidget::fillTable(const QVector<BandwidthRow> &rows)
{
    // The label column goes in first, even when no NVR follows. Two NVRs thus make three columns
    // of five rows.
    appendReadOnlyColumn(model, QString(),
                         {tr("IP"), tr("Live View(Mbps)"), tr("Record(Mbps)"), tr("Playback(Mbps)"),
                          tr("Total(Mbps)")});
    for (const BandwidthRow &row : rows) {
        appendReadOnlyColumn(model, row.name,
                             {row.ip, row.liveView, row.record, row.playback, row.total});
    }
}

QVector<BandwidthRecord> BandwidthWidget::getBandwidthData() const
{
    QVector<BandwidthRecord> records;
    // Starts at column 0 so that the first record carries the row labels.
    for (int column = 0; column < model->columnCount(); ++column) {
        const auto text = [&](Row row) { return cellText(model, row, column); };
        records.append({headerText(model, column), text(IpRow), text(LiveViewRow), text(RecordRow),
                        text(PlaybackRow), text(TotalRow)});
    }
    return records;
}

QVector<QStringList> BandwidthWidget::getTableData() const
{
    QVector<QStringList> table{headerTexts(model)};
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << cellText(model, row, column);
        table << texts;
    }
    return table;
}
