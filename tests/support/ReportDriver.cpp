/*
 * Operates the report dialog as a user would and reads its tables back as text. run() opens the
 * dialog from the host's button, hands a driver to the test's work and closes the dialog
 * afterwards. The other methods are meant to be called from within that work, while the dialog is
 * open.
 */
#include "ReportDriver.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

static QHeaderView *headerOf(const QWidget *table)
{
    const QList<QHeaderView *> headers = table->findChildren<QHeaderView *>();
    // A table view has a vertical header as well. The result is used unchecked, so the widget must
    // contain a horizontal one.
    return *std::find_if(headers.begin(), headers.end(), [](const QHeaderView *header) {
        return header->orientation() == Qt::Horizontal;
    });
}

bool ReportDriver::run(QWidget *host, const std::function<void(ReportDriver &)> &work)
{
    bool opened = false;
    // If the click opens no dialog, the timer is still pending on return; destroying its context
    // cancels it, so the lambda never touches locals that are gone.
    const QObject context;
    // Queued before the click, because click() blocks while the modal dialog is open; the dialog's
    // own event loop then runs this.
    QTimer::singleShot(0, &context, [&] {
        ReportDriver driver{qobject_cast<QDialog *>(QApplication::activeModalWidget())};
        // Compares the class by name, so the test need not link to it.
        opened = driver.dialog && driver.dialog->inherits("OutputReportWidget");
        if (!opened)
            return;
        work(driver);
        driver.dialog->reject();
    });
    host->findChild<QAbstractButton *>("btnReport")->click();
    return opened;
}

void ReportDriver::click(const QString &button) const
{
    QTest::mouseClick(child(button), Qt::LeftButton);
}

void ReportDriver::clickHeader(const QString &table, int column) const
{
    const QHeaderView *header = headerOf(child(table));
    // Aims 20 pixels inside the section, since a press near its edge would resize the column
    // instead of clicking it.
    const QPoint at(header->sectionViewportPosition(column) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void ReportDriver::clickCell(const QString &table, int row, int column) const
{
    const auto *view = child<QAbstractItemView>(table);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, column)).center());
}

void ReportDriver::chooseExport(const QString &entry) const
{
    // Triggers the action directly, without opening the menu. A text that fits no entry does
    // nothing.
    const QList<QAction *> actions = child<QPushButton>("exportBtn")->menu()->actions();
    for (QAction *action : actions) {
        if (action->text() == entry)
            action->trigger();
    }
}

QStringList ReportDriver::visiblePages() const
{
    QStringList names;
    for (const QObject *page : child("showWidget")->children()) {
        if (page->isWidgetType() && static_cast<const QWidget *>(page)->isVisible())
            names << page->objectName();
    }
    return names;
}

TextRows ReportDriver::texts(const QString &table) const
{
    const QHeaderView *header = headerOf(child(table));
    const QAbstractItemModel *model = header->model();
    // Row 0 holds the captions, so a model with 3 rows gives 4. Without a model the header has no
    // sections either, and the empty result is never indexed.
    TextRows rows(model ? model->rowCount() + 1 : 0);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        rows[0] << model->headerData(section, Qt::Horizontal).toString();
        for (int row = 1; row < rows.size(); ++row)
            rows[row] << model->index(row - 1, section).data().toString();
    }
    return rows;
}

// Counts visible columns only: with section 0 hidden, column 0 is section 1. clickHeader() and
// clickCell() count hidden ones too.
QStringList ReportDriver::column(const QString &table, int column) const
{
    const TextRows rows = texts(table).mid(1);
    QStringList cells;
    for (const QStringList &row : rows)
        cells << row.value(column);
    return cells;
}
