#pragma once

#include "ui/OutputReportWidget/ExportRecords.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class Element;
class StorageModel;

namespace kelui {
class BarWidget;
}
namespace Ui {
class StorageWidget;
}

/// The Storage page: the disk space that each NVR's recordings need, as a table and a chart.
class StorageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StorageWidget(QWidget *parent = nullptr);
    ~StorageWidget() override;

    /// Whether the page lists an NVR.
    bool hasData() const { return nvrFound; }
    /// One record per table column, the labels first.
    QVector<StorageInfo> getStorageData() const;

    /// The hours by day in a text such as "1,8;2,7.5". What is no pair is skipped, and a day's
    /// later pair replaces its earlier one.
    static QVariantMap parseSchedule(const QString &text);
    static QString formatSchedule(const QVariantMap &schedule);

private:
    void loadStorage();
    static double calculateStorageSize(Element *nvr);
    static double hoursOf(const QString &schedule);

    std::unique_ptr<Ui::StorageWidget> ui;
    StorageModel *model = nullptr;
    bool nvrFound = false;
    kelui::BarWidget *barWidget = nullptr;
};
