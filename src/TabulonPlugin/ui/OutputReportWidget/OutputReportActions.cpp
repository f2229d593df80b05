/*
 * Carries out the report dialog's exports, saves the diagram and guards the closing of the dialog.
 * The Excel and Word handlers take the same path: refuse if an export is running, get a confirmed
 * file name, hand the current page's data to a task, run it and show the result. The tasks run
 * inside the handler, and the exporting flag tells any click that is handled meanwhile that one is
 * under way.
 */
#include "OutputReportWidget.h"

#include "BandwidthWidget/BandwidthWidget.h"
#include "DeviceListWidget/DeviceListWidget.h"
#include "ProductInfoWidget/ProductInfoWidget.h"
#include "StorageWidget/StorageWidget.h"
#include "export/OutputFiles.h"
#include "export/SystemPaths.h"
#include "export/excel/ExcelReportTask.h"
#include "export/pdf/PdfReportTask.h"
#include "export/word/WordReportTask.h"
#include "ui_OutputReportWidget.h"

#include <PlotmereFramework/Services.h>
#include <Quorvel/WarningDlg.h>

#include <QFileDialog>
#include <QMessageBox>

// The report dialog's exports and its close guard.

static bool runTask(ReportTask &task, const QString &path)
{
    // run() returns nothing that is used here, so success is read from the status afterwards. The
    // page's data must already be in the task.
    task.setFileName(path);
    task.run();
    return task.status() == Task::Written;
}

void OutputReportWidget::onExportExcel()
{
    if (refusedWhileExporting())
        return;
    // A cancelled file dialog gives an empty name, which confirmedPath passes on, so one check
    // covers both dialogs.
    const QString path = confirmedPath(askFileName(".xlsx"), ".xlsx");
    if (path.isEmpty())
        return;

    ExcelReportTask task;
    handOverPage(task);
    // Set only after the dialogs, so backing out of them leaves no flag behind. It is cleared once
    // the result has been shown.
    exporting = true;
    showExportResult(runTask(task, path));
    exporting = false;
}

void OutputReportWidget::onExportWord()
{
    if (refusedWhileExporting())
        return;
    const QString path = confirmedPath(askFileName(".doc"), ".doc");
    if (path.isEmpty())
        return;

    WordReportTask task;
    handOverPage(task);
    exporting = true;
    // Only the product export lets the event loop run, and with it the user's clicks.
    if (pageType == PageType::ProductInformation)
        setPageButtonsEnabled(false);
    // The job writes new files only, but the user has agreed to replace this one.
    showExportResult(OutputFiles::createOrReplace(
        path, [&task](const QString &newPath) { return runTask(task, newPath); }));
    exporting = false;
    // Needed after a product export only, but has no effect on buttons that were not disabled.
    setPageButtonsEnabled(true);
}

void OutputReportWidget::onExportPdf()
{
    // Only the Bandwidth page supplies a table. On the other pages the handler ends here without a
    // message.
    const QVector<QStringList> table = currentTableData();
    if (table.isEmpty())
        return;
    PdfReportTask task;
    task.setFileName(pdfExportPath());
    task.setTableData(table);
    task.run();
}

void OutputReportWidget::onSaveDiagram()
{
    const QString name = askFileName(".bmp");
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return;
    const QString path = confirmedPath(name, ".bmp");
    if (path.isEmpty())
        return;
    // Captures the frame anew instead of using the picture on the Diagram page, which may have
    // been shrunk to fit.
    const bool saved = OutputFiles::saveBitmap(PUBLIC_GRAPHICS::capture(frame->id()), path);
    showHint(saved ? tr("Saved") : tr("Failed"));
}

void OutputReportWidget::onClose()
{
    // An export handler still uses this dialog and its pages when its task returns, so a close
    // request has to wait until then.
    if (!refusedWhileExporting())
        close();
}

void OutputReportWidget::setPageButtonsEnabled(bool enabled)
{
    // While disabled, these buttons cannot take the user away from the product page during its
    // export.
    for (QWidget *button : {ui->diagramBtn, ui->deviceListBtn, ui->bandwidthBtn, ui->storageBtn})
        button->setEnabled(enabled);
}

QVector<QStringList> OutputReportWidget::currentTableData() const
{
    return pageType == PageType::Bandwidth ? bandwidthPage->getTableData() : QVector<QStringList>();
}

// Also shows the hint, so it is meant for the start of a user action and not as a silent query.
bool OutputReportWidget::refusedWhileExporting()
{
    if (!exporting)
        return false;
    showHint(tr("Exporting,please wait."));
    return true;
}

QString OutputReportWidget::askFileName(const QString &suffix)
{
    // The suffix becomes the dialog's filter, such as "*.xlsx". The name may come back without it,
    // which confirmedPath deals with.
    return QFileDialog::getSaveFileName(this, tr("Export"), QString(), '*' + suffix);
}

// Gives the name with its suffix, or nothing when the user backs out. The file dialog has only
// confirmed the name as typed, so a file that the suffix brings into play needs its own question.
QString OutputReportWidget::confirmedPath(const QString &name, const QString &suffix)
{
    // For ".doc", "PLAN.DOC" stays as it is, "plan" becomes "plan.doc" and "plan.docx" becomes
    // "plan.docx.doc".
    if (name.isEmpty() || name.endsWith(suffix, Qt::CaseInsensitive))
        return name;
    const QFileInfo file(name + suffix);
    if (!file.exists())
        return file.filePath();

    QMessageBox question(QMessageBox::Warning, tr("Export"),
                         tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                         QMessageBox::Yes | QMessageBox::No, this);
    // Keeps characters in the file name from being taken for rich text.
    question.setTextFormat(Qt::PlainText);
    // Pressing Enter without reading keeps the existing file.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes ? file.filePath() : QString();
}

// Gives the task the data of the page in view together with the matching report type. A new page
// with an export needs its own case here.
void OutputReportWidget::handOverPage(ReportTask &task) const
{
    switch (pageType) {
    case PageType::Bandwidth:
        task.setBandwidthData(bandwidthPage->getBandwidthData());
        task.setReportType(ReportType::Bandwidth);
        break;
    case PageType::DeviceList: {
        // This page hands over two sets: the devices of each type, and the accessories of those
        // cameras that have some.
        const QVector<DeviceTypeInfo> deviceTypes = deviceListPage->getDeviceListData();
        task.setAccessoryData(deviceListPage->getAccessoryData());
        task.setDeviceTypeData(deviceTypes);
        task.setReportType(ReportType::DeviceList);
        break;
    }
    case PageType::ProductInformation:
        task.setProductInfoData(productInfoPage->getProductInfoData());
        task.setReportType(ReportType::ProductInformation);
        break;
    case PageType::Storage:
        task.setStorageData(storagePage->getStorageData());
        task.setReportType(ReportType::Storage);
        break;
    case PageType::Diagram: // Has no export button.
        break;
    }
}

void OutputReportWidget::showExportResult(bool written)
{
    showHint(written ? tr("Exported") : tr("Failed"));
}

void OutputReportWidget::showHint(const QString &text)
{
    kelui::WarningDlg::ShowMessageInfo(tr("Hint"), text, this);
}
