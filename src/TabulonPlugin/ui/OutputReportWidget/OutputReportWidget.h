#pragma once

#include <Quorvel/BaseDialog.h>

#include <QVector>

#include <memory>

class BandwidthWidget;
class DeviceListWidget;
class DiagramWidget;
class InValidWidget;
class ProductInfoWidget;
class QButtonGroup;
class QMenu;
class ReportTask;
class StorageWidget;

namespace Ui {
class OutputReportWidget;
}

/// The report dialog. Its pages read the current design once, as the dialog is built; one of them
/// is on show and can be exported.
class OutputReportWidget : public kelui::BaseDialog
{
    Q_OBJECT
public:
    explicit OutputReportWidget(QWidget *parent = nullptr);
    ~OutputReportWidget() override;

    /// Puts up the no-data page with \a message, and gives true, when the page last chosen has no
    /// NVR to compute figures for.
    bool checkPageData(const QString &message);
    /// Enables or disables the buttons that lead away from the Product Information page.
    void setPageButtonsEnabled(bool enabled);
    /// The bandwidth table, header row first, while its page is chosen; otherwise empty.
    QVector<QStringList> currentTableData() const;

public slots:
    void onShowBandwidth();
    void onShowDeviceList();
    void onShowStroage();
    void onShowProductInfo();
    void onShowDiagram();
    void onExportExcel();
    void onExportPdf();
    void onExportWord();
    void onSaveDiagram();

private slots:
    void onClose();

private:
    enum class PageType { Diagram, Bandwidth, DeviceList, ProductInformation, Storage };

    void initExportMenu();
    void initPageButtons();
    void initUI();
    void initConnect();
    void initBottomBar();
    QVector<QWidget *> pages() const;
    void showOnly(QWidget *page);
    void showPage(QWidget *page);
    void setActionButtonsAvailable(bool available);

    bool refusedWhileExporting();
    QString askFileName(const QString &suffix);
    QString confirmedPath(const QString &name, const QString &suffix);
    void handOverPage(ReportTask &task) const;
    void showExportResult(bool written);
    void showHint(const QString &text);

    std::unique_ptr<Ui::OutputReportWidget> ui;
    BandwidthWidget *bandwidthPage = nullptr;
    DeviceListWidget *deviceListPage = nullptr;
    ProductInfoWidget *productInfoPage = nullptr;
    StorageWidget *storagePage = nullptr;
    DiagramWidget *diagramPage = nullptr;
    InValidWidget *noDataPage = nullptr;
    PageType pageType = PageType::DeviceList;
    QAction *exportWordAction = nullptr;
    QAction *exportExcelAction = nullptr;
    QAction *exportPdfAction = nullptr;
    QMenu *exportMenu = nullptr;
    QButtonGroup *pageButtons = nullptr;
    bool exporting = false;
};
