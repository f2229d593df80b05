#pragma once

#include "ui/OutputReportWidget/ExportRecords.h"

#include <QWidget>

#include <memory>

class Element;
class QStandardItemModel;

namespace kelui {
class BarWidget;
}
namespace Ui {
class BandwidthWidget;
}

/// One NVR's figures, as texts in Mbps.
struct BandwidthRow
{
    QString name;
    QString ip;
    QString liveView;
    QString playback;
    QString record;
    QString total;
};

/// The Bandwidth page: what each NVR's linked cameras need, as a table and a chart of the totals.
class BandwidthWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BandwidthWidget(QWidget *parent = nullptr);
    ~BandwidthWidget() override;

    /// Whether the page lists an NVR.
    bool hasData() const { return nvrFound; }
    /// One record per table column, the labels first.
    QVector<BandwidthRecord> getBandwidthData() const;
    /// The table row by row, the header first.
    QVector<QStringList> getTableData() const;

private:
    void loadData();
    static double calculateBandwidth(Element *nvr, const QVector<int> &channels,
                                     const QString &kind);
    void fillTable(const QVector<BandwidthRow> &rows);

    std::unique_ptr<Ui::BandwidthWidget> ui;
    QStandardItemModel *model = nullptr;
    bool nvrFound = false;
    kelui::BarWidget *barWidget = nullptr;
};
