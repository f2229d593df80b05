/*
 * Times the report dialog from the outside, as a user would meet it, and then plain Qt and
 * libxlsxwriter on the same rows. timeReports() opens a design, waits for the first painting,
 * reads the device rows, sorts them and exports the pages; the rows it returns are the input of
 * timeReportReferences(). Export times come from an event filter that watches dialogs hide and
 * show, since the export runs inside a single call of the driver.
 */
#include "ReportTimes.h"

#include "DialogAnswers.h"
#include "Plugins.h"
#include "host/DesignFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

constexpr char DeviceTable[] = "tableViewDeviceList";
constexpr int NameColumn = 2;
constexpr int AddressColumn = 3;

/// A user with a stopwatch, which runs from the chosen file name to the result message.
class TimingUser : public DialogAnswers
{
public:
    double milliseconds = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The clock is handled before the base class sees the event, so whatever that does on a
        // shown message is not in the figure.
        if (event->type() == QEvent::Hide && qobject_cast<QFileDialog *>(watched))
            stopwatch.start();
        else if (event->type() == QEvent::Show && watched->inherits("kelui::WarningDlg"))
            milliseconds = double(stopwatch.nsecsElapsed()) / 1e6;
        return DialogAnswers::eventFilter(watched, event);
    }

private:
    QElapsedTimer stopwatch;
};

void timeExports(const ReportDriver &report, Measurements &times)
{
    const QTemporaryDir folder;
    TimingUser user;
    for (const QString &page : ReportDriver::ExportablePages) {
        report.click(page);
        user.fileName = folder.filePath(page);
        // The filter has set the time by the return of this call, and the next export overwrites
        // it, so it is stored at once.
        report.chooseExport("Export Excel");
        times.add(page + ".xlsx", user.milliseconds);
        report.chooseExport("Export Word");
        times.add(page + ".doc", user.milliseconds);
    }
    // One user answers for the whole loop, so its messages add up to two successes a page.
    if (user.messages.count("Hint|Exported") != 2 * ReportDriver::ExportablePages.size())
        qFatal("an export failed: %s", qPrintable(user.messages.join(", ")));
}

void writeReferenceWorkbook(const TextRows &rows, const QString &path)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *format = workbook_add_format(workbook);
    format_set_border(format, LXW_BORDER_THIN);
    format_set_align(format, LXW_ALIGN_LEFT);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column)
            worksheet_write_string(sheet, row, column, rows[row][column].toUtf8(), format);
    }
    // Closing is what writes the file, so it belongs to the measured work. It also frees the
    // workbook, sheet and format.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        qFatal("libxlsxwriter failed");
}

} // namespace

TextRows timeReports(const QString &design, Measurements &times)
{
    standin::openDesignFile(design);
    const ReportPlugin plugin;
    TextRows rows;
    QElapsedTimer sinceClick;
    // Started after the design and the plug-in are loaded, but before widget() is called, so that
    // creating the widget counts.
    sinceClick.start();
    ReportDriver::run(plugin.widget(), [&](ReportDriver &report) {
        QCoreApplication::processEvents(); // The first painting.
        times.add("open", sinceClick);
        // Read before the click on the header, so that the references get the rows unsorted, and
        // outside the measured stretches.
        rows = report.texts(DeviceTable).mid(1);
        times.time("sort", [&] {
            report.clickHeader(DeviceTable, AddressColumn);
            // Handles what the click has queued, such as repainting, within the measured time.
            QCoreApplication::processEvents();
        });
        timeExports(report, times);
    });
    return rows;
}

void timeReportReferences(const TextRows &rows, Measurements &times)
{
    QStandardItemModel model;
    times.time("bare fill", [&] {
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                model.setItem(row, column, new QStandardItem(rows[row][column]));
        }
    });
    times.time("bare sort", [&] { model.sort(AddressColumn); });
    model.sort(NameColumn); // Back in its first order, the model goes much faster.

    const QTemporaryDir folder;
    times.time("libxlsxwriter",
               [&] { writeReferenceWorkbook(rows, folder.filePath("bare.xlsx")); });
}
