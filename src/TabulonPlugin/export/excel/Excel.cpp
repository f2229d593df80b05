/*
 * Starts and quits Excel, opens and saves the workbook, and manages its sheets. The objects form a
 * chain from application through workbooks, workbook and sheets to the current sheet, each queried
 * from the one before, and a missing link turns the later steps into empty results. The
 * constructor may already open a file, but the sheets are fetched in open(), so that has to come
 * before any work on them. Selecting a sheet sets the one that the visibility methods then use.
 */
#include "Excel.h"

#include <QDir>
#include <QMessageBox>

// Starting and quitting Excel, the workbook and its sheets.

constexpr int XlSheetVisible = -1;

// Lets a plain pointer or a QPointer begin a chain of queries that copes with null.
static AutomationRef on(QAxObject *object)
{
    return object;
}

static void showFailure(const QString &text)
{
    QMessageBox::information(nullptr, QString(), text);
}

static QAxObject *openFile(QAxObject *workbooks, const QString &fileName)
{
    return on(workbooks).query("Open(const QString&)", fileName).object();
}

static AutomationRef sheetAt(QAxObject *sheets, int index)
{
    return on(sheets).query("Item(int index)", index);
}

static AutomationRef sheetNamed(QAxObject *sheets, const QString &name)
{
    return on(sheets).query("Item(const QVariant&)", name);
}

Excel::Excel(const QString &fileName, QObject *parent)
    : fileName(fileName)
{
    guarded([&] {
        application = new QAxObject(QStringLiteral("Excel.Application"), parent);
        workbooks = on(application).query("Workbooks").object();
        if (!workbooks) {
            showFailure(QString::fromUtf8("初始化Excel错误,可能没有安装Office组件!"));
            failed = true;
        } else if (QFile::exists(fileName)) {
            workbook = openFile(workbooks, fileName);
        }
    });
}

Excel::~Excel()
{
    close();
}

QAxObject *Excel::open(const QString &name)
{
    fileName = name;
    if (!workbooks)
        return nullptr;
    return guarded([&] {
        // A queried object is a child of the one it came from. Deleting the collection therefore
        // also releases a workbook from the constructor or an earlier open(), and the QPointers to
        // them turn null.
        delete workbooks;
        workbooks = on(application).query("Workbooks").object();
        workbook = QFile::exists(fileName) ? openFile(workbooks, fileName)
                                           : on(workbooks).query("Add()").object();
        sheets = on(workbook).query("Sheets").object();
        if (!workbook)
            showFailure(QStringLiteral("QAxObject workbook fail!"));
        return workbook.data();
    });
}

bool Excel::save()
{
    return saveAs(fileName);
}

bool Excel::saveAs(const QString &name)
{
    return guarded([&] {
        // Excel expects backslashes in a Windows path, while Qt uses "/".
        return on(workbook).call("SaveAs(const QString&)", QDir::toNativeSeparators(name));
    });
}

bool Excel::isSaved()
{
    // Excel also calls a new, untouched workbook saved, so the file itself must exist too.
    return guarded([&] { return on(workbook).read("Saved").toBool() && QFile::exists(fileName); });
}

bool Excel::discardChanges()
{
    // Only marks the workbook as unchanged; nothing is written.
    return guarded([&] { return on(workbook).set("Saved", true); });
}

void Excel::close()
{
    // Once the application object is gone this gives false, so the destructor does nothing more
    // after an explicit close().
    if (!guarded([&] { return on(application).call(" Quit()"); }))
        return;
    // Children go before their parents. Each delete resets its QPointer, and deleting null has no
    // effect.
    delete currentSheet;
    delete sheets;
    delete workbook;
    delete workbooks;
    delete application;
}

bool Excel::setVisible(bool visible)
{
    return guarded([&] {
        // A hidden Excel must not ask anything, such as whether to delete a sheet, since nobody
        // could see the question and the call would wait for an answer.
        on(application).set("DisplayAlerts", visible);
        return on(application).call("SetVisible(bool)", visible);
    });
}

bool Excel::disableScreenUpdating()
{
    return setScreenUpdating(false);
}

bool Excel::enableScreenUpdating()
{
    return setScreenUpdating(true);
}

bool Excel::setScreenUpdating(bool enabled)
{
    guarded([&] { on(application).call(" SetScreenUpdating(bool)", enabled); });
    // Tells only whether there is an application, even when the call itself threw.
    return !application.isNull();
}

int Excel::sheetCount()
{
    return guarded([&] { return on(sheets).read("Count").toInt(); });
}

QString Excel::sheetName(int index)
{
    return guarded([&] { return sheetAt(sheets, index).read("Name").toString(); });
}

// After an exception too no sheet is current, or the next values would land in the previous one.
QAxObject *Excel::selectSheet(const QString &name)
{
    currentSheet = guarded([&] { return sheetNamed(sheets, name).object(); });
    return currentSheet;
}

QAxObject *Excel::selectSheet(int index)
{
    currentSheet = guarded([&] { return sheetAt(sheets, index).object(); });
    return currentSheet;
}

bool Excel::renameSheet(const QString &oldName, const QString &newName)
{
    return guarded([&] { return on(selectSheet(oldName)).set("Name", newName); });
}

bool Excel::deleteSheet(const QString &name)
{
    return guarded([&] { return on(selectSheet(name)).call("delete"); });
}

bool Excel::deleteSheetsExcept(const QString &name)
{
    return guarded([&] {
        QStringList others;
        const int count = on(sheets).read("Count").toInt();
        // All names are collected before the first deletion, because deleting a sheet shifts the
        // indexes behind it. With sheets A, B and C and B to keep, the list ends up as A and C.
        for (int index = 1; index <= count; ++index) {
            currentSheet = sheetAt(sheets, index).object();
            if (currentSheet)
                others << on(currentSheet).read("Name").toString();
        }
        others.removeAll(name);
        while (!others.isEmpty()) {
            currentSheet = sheetNamed(sheets, others.takeFirst()).object();
            on(currentSheet).call("delete");
        }
        // True means that there were sheets to work on, not that Excel deleted any.
        return !sheets.isNull();
    });
}

QAxObject *Excel::addSheet(const QString &name)
{
    return guarded([&]() -> QAxObject * {
        QAxObject *last = on(sheets).query("Item(int)", on(sheets).read("Count").toInt()).object();
        // The first argument of Add and of Move is the sheet to go before.
        QAxObject *added =
            last ? on(sheets).query("Add(QVariant)", last->asVariant()).object() : nullptr;
        if (added) {
            // With sheets A and B, Add puts the new sheet N before B, which gives A, N, B. Moving
            // B before N then gives A, B, N.
            on(last).call("Move(QVariant)", added->asVariant());
            // Excel may refuse the name, for instance one already in use, so appendSheet() reads
            // it back.
            on(added).set("Name", name);
        }
        return added;
    });
}

bool Excel::unhideSheet()
{
    return guarded([&] { return on(currentSheet).set("Visible", XlSheetVisible); });
}

bool Excel::isSheetVisible()
{
    return guarded([&] { return on(currentSheet).read("Visible").toInt() == XlSheetVisible; });
}

// The meta-object of a live QAxObject derives straight from QObject's, so no search by type finds
// one. The list is copied, since each child leaves it as it goes.
void Excel::releaseCells()
{
    // The sheet object itself stays usable, but pointers to anything queried from it are dangling
    // afterwards.
    if (currentSheet)
        qDeleteAll(QObjectList(currentSheet->children()));
}
