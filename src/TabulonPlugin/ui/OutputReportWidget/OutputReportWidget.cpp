/*
 * Builds the report dialog and decides which of its six pages is visible and which action buttons
 * go with it. The constructor creates the pages, then the menu, layout, connections and bottom
 * bar. After that a click on a page button runs an onShow slot, which records pageType and ends in
 * showOnly(), either through showPage() or, when there is nothing to compute, through
 * checkPageData(). The bandwidth and storage slots depend on that order, because checkPageData()
 * reads pageType to know whose data to test.
 */
#include "OutputReportWidget.h"

#include "BandwidthWidget/BandwidthWidget.h"
#include "ButtonGroups.h"
#include "ConnectOrLog.h"
#include "DeviceListWidget/DeviceListWidget.h"
#include "DiagramWidget/DiagramWidget.h"
#include "InValidWidget/InValidWidget.h"
#include "ProductInfoWidget/ProductInfoWidget.h"
#include "Skin.h"
#include "StorageWidget/StorageWidget.h"
#include "StyleSheet.h"
#include "design/NvrChannels.h"
#include "ui_OutputReportWidget.h"

#include <PlotmereFramework/Services.h>

#include <QMenu>

// Building the dialog and switching its pages. The exports are in OutputReportActions.cpp.

constexpr char SourcePath[] =
    "..\\..\\..\\src\\TabulonPlugin\\ui\\OutputReportWidget\\OutputReportWidget";
const QSize InitialSize(980, 680);
const QSize FrameSize(980, 674);

OutputReportWidget::OutputReportWidget(QWidget *parent)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(std::make_unique<Ui::OutputReportWidget>())
{
    ui->setupUi(getSetupUiWidget());
    setFixedSize(InitialSize);
    setTitle(tr("Reports"));
    setWindowAtrrib(false, false);
    setResizeAtrrib(false);

    // The pages start without a parent. The layout in initUI() puts them under showWidget, which
    // then owns them.
    bandwidthPage = new BandwidthWidget;
    deviceListPage = new DeviceListWidget;
    productInfoPage = new ProductInfoWidget;
    storagePage = new StorageWidget;
    diagramPage = new DiagramWidget;
    noDataPage = new InValidWidget;

    // The order matters: initConnect() uses the export actions as senders, so initExportMenu() has
    // to come first, and initUI() needs the pages created above.
    initExportMenu();
    initPageButtons();
    initUI();
    initConnect();
    setStyleSheet(FRAMEWORK_API::getPublicData(Skin::StyleSheetKey).toString());
    initBottomBar();
    SetFixedSize(FrameSize.width(), FrameSize.height());
}

OutputReportWidget::~OutputReportWidget()
{
    // The other pages are children of showWidget and go with it. A child that is deleted earlier
    // takes itself off its parent's list, so this page is not deleted a second time.
    delete bandwidthPage;
}

void OutputReportWidget::initExportMenu()
{
    exportMenu = new QMenu(ui->exportBtn);
    exportWordAction = new QAction(Skin::icon("icon_word.png"), tr("Export Word"), exportMenu);
    exportExcelAction = new QAction(Skin::icon("icon_excel.png"), tr("Export Excel"), exportMenu);
    // Created although it stays out of the menu, since initConnect() names it as a sender.
    exportPdfAction = new QAction(Skin::icon("icon_pdf.png"), tr("Export Pdf"), exportMenu);
    // The PDF export is not offered.
    exportMenu->addActions({exportWordAction, exportExcelAction});
    ui->exportBtn->setMenu(exportMenu);
}

void OutputReportWidget::initPageButtons()
{
    pageButtons = makeExclusiveChoice(
        {ui->diagramBtn, ui->deviceListBtn, ui->productInfoBtn, ui->bandwidthBtn, ui->storageBtn},
        this);
}

void OutputReportWidget::initUI()
{
    auto *layout = new QHBoxLayout(ui->showWidget);
    layout->setMargin(0);
    const QVector<QWidget *> all = pages();
    for (QWidget *page : all)
        layout->addWidget(page);
    setCenterMargin(0);
    ui->btnPrint->hide();
    applyStyleSheet(this, Skin::StyleSheetResource);

    // Called directly because setChecked() does not emit clicked(). It also hides the five other
    // pages, which the layout has just received.
    onShowDeviceList();
    ui->deviceListBtn->setChecked(true);
    // Without focus, neither button can be reached with Tab or triggered from the keyboard by
    // accident.
    ui->saveAsBtn->setFocusPolicy(Qt::NoFocus);
    ui->exportBtn->setFocusPolicy(Qt::NoFocus);
}

void OutputReportWidget::initConnect()
{
    // SIGNAL() and SLOT() are plain text that Qt matches at run time. Renaming a slot, even
    // onShowStroage(), still compiles if its entry here is forgotten, but the button then does
    // nothing.
    const struct
    {
        const QObject *sender;
        const char *signal;
        const char *slot;
        // Handed to connectOrLog() together with SourcePath and the function name. It is a fixed
        // number and does not follow edits to this file.
        int line;
    } connections[] = {
        {ui->deviceListBtn, SIGNAL(clicked()), SLOT(onShowDeviceList()), 428},
        {ui->productInfoBtn, SIGNAL(clicked()), SLOT(onShowProductInfo()), 429},
        {ui->bandwidthBtn, SIGNAL(clicked()), SLOT(onShowBandwidth()), 430},
        {ui->storageBtn, SIGNAL(clicked()), SLOT(onShowStroage()), 431},
        {ui->diagramBtn, SIGNAL(clicked()), SLOT(onShowDiagram()), 432},
        {exportExcelAction, SIGNAL(triggered()), SLOT(onExportExcel()), 435},
        {exportPdfAction, SIGNAL(triggered()), SLOT(onExportPdf()), 436},
        {exportWordAction, SIGNAL(triggered()), SLOT(onExportWord()), 437},
        {ui->saveAsBtn, SIGNAL(clicked()), SLOT(onSaveDiagram()), 438},
        {this, SIGNAL(signalCancelButtonClicked()), SLOT(onClose()), 443},
        {this, SIGNAL(signalCloseButtonClicked()), SLOT(onClose()), 444},
    };
    for (const auto &connection : connections) {
        connectOrLog(connection.sender, connection.signal, this, connection.slot,
                     {SourcePath, "OutputReportWidget::initConnect", connection.line});
    }

    // onClose() decides, so that a running export can keep the dialog open.
    setCancelButtonBehavior(false);
    setCloseBtnBehavior(false);
}

void OutputReportWidget::initBottomBar()
{
    const QSize ButtonSize(90, 30);
    // Room for one button with the gap above and below it: 10 + 30 + 10 = 50. Change the three
    // values together.
    constexpr int BarHeight = 50;
    constexpr int Gap = 10;

    getCancelButtom()->setFixedSize(ButtonSize);
    getConfirmButtom()->setFixedSize(ButtonSize);
    setBottomBarHeight(BarHeight);
    setCenterMargins(0, 0, 0, 0);
    getBottomLayout()->setSpacing(Gap);
    getBottomLayout()->setMargin(Gap);
    setConfirmButtonVisible(false);
    setCancelButtonText(tr("Close"));
    getCancelButtom()->setDefault(true);
    ShareTools::reloadStyle(getBottomWidget());
}

void OutputReportWidget::onShowDiagram()
{
    pageType = PageType::Diagram;
    // The page is put up before its picture is set, so that the diagram is fitted into the page's
    // full room. Without a current frame the page keeps what it had.
    showPage(diagramPage);
    if (DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame())
        diagramPage->setDiagram(PUBLIC_GRAPHICS::capture(frame->id()));
}

void OutputReportWidget::onShowBandwidth()
{
    // Must be set before checkPageData(), which would otherwise test the page chosen before. If
    // there is no data, the no-data page is already up and showPage() must not replace it.
    pageType = PageType::Bandwidth;
    if (!checkPageData(tr("There are no devices for\n bandwidth computing.")))
        showPage(bandwidthPage);
}

void OutputReportWidget::onShowDeviceList()
{
    pageType = PageType::DeviceList;
    showPage(deviceListPage);
}

void OutputReportWidget::onShowProductInfo()
{
    pageType = PageType::ProductInformation;
    showPage(productInfoPage);
}

void OutputReportWidget::onShowStroage()
{
    pageType = PageType::Storage;
    if (!checkPageData(tr("There are no devices for\n storage computing.")))
        showPage(storagePage);
}

bool OutputReportWidget::checkPageData(const QString &message)
{
    // Without a current frame nothing is changed and the answer is false, so the calling slot goes
    // on to show its own page.
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return false;

    // A design without NVRs has no data for either page. With NVRs, only the chosen page counts:
    // on Storage with two NVRs, an empty storagePage gives true whatever bandwidthPage holds.
    const bool noData = nvrsOf(frame).isEmpty()
                        || (pageType == PageType::Storage && !storagePage->hasData())
                        || (pageType == PageType::Bandwidth && !bandwidthPage->hasData());
    if (noData) {
        noDataPage->setMessage(message);
        showOnly(noDataPage);
    }
    setActionButtonsAvailable(!noData);
    return noData;
}

// Both the layout and showOnly() work from this list. A page left out of it would neither be laid
// out nor be hidden when another one is shown.
QVector<QWidget *> OutputReportWidget::pages() const
{
    return {bandwidthPage, deviceListPage, productInfoPage, storagePage, diagramPage, noDataPage};
}

// The pages lie side by side. Shown before its neighbour is hidden, a page would get only a sliver
// of the room, and the diagram would be fitted into that for good.
void OutputReportWidget::showOnly(QWidget *page)
{
    const QVector<QWidget *> all = pages();
    for (QWidget *other : all) {
        if (other != page)
            other->hide();
    }
    page->show();
}

void OutputReportWidget::showPage(QWidget *page)
{
    showOnly(page);
    // Makes both buttons visible, so it has to come before the next statement hides the one that
    // does not fit: the diagram is saved with saveAsBtn, the other pages are exported with
    // exportBtn.
    setActionButtonsAvailable(true);
    (page == diagramPage ? ui->exportBtn : ui->saveAsBtn)->hide();
}

void OutputReportWidget::setActionButtonsAvailable(bool available)
{
    for (QWidget *button : {ui->saveAsBtn, ui->exportBtn}) {
        button->setEnabled(available);
        button->setVisible(available);
    }
}
