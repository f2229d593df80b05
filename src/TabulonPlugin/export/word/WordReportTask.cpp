/*
 * Exports one of four report types as a Word document. run() picks the export by the report type,
 * and each export hands exportDocument() a function that writes the content. exportDocument() owns
 * the QWord for that time: it starts the document, calls the function, closes the document and
 * reports whether a file was made. The writing helpers share the insertion point, so a table has
 * to be ended before more text follows.
 */
#include "WordReportTask.h"

#include "QWord.h"
#include "WordLayout.h"

#include <PlotmereFramework/Services.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int CaptionFontSize = 10;
constexpr int DeviceFontSize = 8;
constexpr int GroupFontSize = 10;

constexpr int StorageColumns = 3;
constexpr int BandwidthColumns = 6;

constexpr int MainTypeWidth = 90;
constexpr int DeviceNameWidth = 120;
constexpr int DeviceNumberWidth = 60;
constexpr int PictureWidth = 180;
constexpr int NvrNameWidth = 110;

} // namespace

void WordReportTask::run()
{
    switch (reportType) {
    case ReportType::DeviceList:
        return exportDeviceList();
    case ReportType::ProductInformation:
        return exportProductInfo();
    case ReportType::Storage:
        return exportStorage();
    case ReportType::Bandwidth:
        return exportBandwidth();
    }
}

void WordReportTask::exportDeviceList()
{
    exportDocument([this](QWord &word) {
        for (int index = 0; index < deviceTypes.size(); ++index) {
            const DeviceTypeInfo &type = deviceTypes.at(index);
            // A type without rows gets neither a caption nor a table.
            if (type.rows.isEmpty())
                continue;
            writeCaption(type.typeName, word);
            if (type.network)
                writeNetworkTable(type, word);
            else
                writeAnalogTable(type, word);
            // Without this, the next caption would be typed into the table just written.
            endTable(word);
        }
        // The accessories come last and nothing is typed after them, so their table is not ended.
        if (!accessories.isEmpty()) {
            writeCaption(QStringLiteral("Accessory"), word);
            writeAccessoryTable(word);
        }
    });
}

void WordReportTask::exportProductInfo()
{
    exportDocument([this](QWord &word) {
        // A summary table of all products comes first, then the details of each one.
        writeTable(word, {tr("Main Type"), tr("Device Name"), tr("Device Number")},
                   productCells(products), {MainTypeWidth, DeviceNameWidth, DeviceNumberWidth});
        endTable(word);
        for (int index = 0; index < products.size(); ++index)
            writeProduct(products.at(index), word);
    });
}

void WordReportTask::exportStorage()
{
    exportDocument([this](QWord &word) {
        // No header is passed separately here, so the number of columns has to be given.
        writeTable(word, storageCells(storage), StorageColumns);
        endTable(word);
    });
}

void WordReportTask::exportBandwidth()
{
    exportDocument([this](QWord &word) {
        writeTable(word, bandwidthCells(bandwidth), BandwidthColumns, {NvrNameWidth});
        endTable(word);
    });
}

// The function is called before this returns, so it may refer to locals of the caller.
void WordReportTask::exportDocument(const std::function<void(QWord &)> &write)
{
    QWord word(nullptr);
    if (word.createNewWord(fileName())) {
        write(word);
        // Closing is what saves the document, so it has to happen before isSaved() is asked.
        // Leaving it to the destructor would report a failure for a good file.
        word.close();
    }
    // Also reached when the document could not be started; isSaved() is then false.
    setWritten(word.isSaved());
}

// Leaves the font as the table below the caption takes it.
void WordReportTask::writeCaption(const QString &typeName, QWord &word)
{
    word.setParagraphAlignment(QWord::AlignLeft);
    setTypingFont(word, true, CaptionFontSize);
    word.insertText(tr("Device Type") + ':');
    setTypingFont(word, false, CaptionFontSize);
    writeLine(word, typeName);
    // Set after the caption's paragraph has ended, so the caption keeps size 10 and the table
    // starts with 8.
    word.setFontSize(DeviceFontSize);
}

void WordReportTask::writeNetworkTable(const DeviceTypeInfo &type, QWord &word)
{
    writeTable(word, type.headers, networkCells(type.rows));
}

void WordReportTask::writeAnalogTable(const DeviceTypeInfo &type, QWord &word)
{
    writeTable(word, type.headers, analogCells(type.rows));
}

void WordReportTask::writeAccessoryTable(QWord &word)
{
    const QStringList header{tr("ID"),      tr("Device Type"), tr("Device Name"), tr("IP Address"),
                             tr("Bracket"), tr("Housing"),     tr("Lens")};
    writeTable(word, header, numbered(accessoryCells(accessories)));
}

void WordReportTask::writeProduct(const ProductInfo &product, QWord &word)
{
    const QString picture = copyPicture(product.picture);
    writeLine(word, tr("Product Name:") + product.type);
    writeLine(word, tr("Product Model:") + product.mainTypeName);
    writeLine(word, tr("Picture:"));
    // If the picture could not be copied, its label stays with nothing below it.
    if (!picture.isEmpty()) {
        word.insertPlainTable(1, 1);
        word.setColumnWidth(1, PictureWidth);
        // The next product's picture replaces this copy under the same path. That works because
        // Word is done with the file when the call returns.
        word.insertCellPicture(1, 1, picture);
        endTable(word);
    }
    writeSpecTable(parametersOf(product.key), word);
}

void WordReportTask::writeSpecTable(const ParameterGroups &groups, QWord &word)
{
    // The selection by language can leave nothing of a list that had groups, so the test below
    // looks at the result.
    const ParameterGroups shown = groupsShown(groups, FRAMEWORK_API::language());
    if (!shown.isEmpty()) {
        writeLine(word, tr("Spec:"));
        // Event handlers can run between two parameters. They must not change the product list
        // meanwhile, because the product being written is a reference into it.
        writeParameterTable(word, shown, GroupFontSize, [] { QCoreApplication::processEvents(); });
        word.moveToEnd();
    }
    // After a table this ends it, as endTable() would; without one it only adds an empty paragraph
    // after the product.
    word.insertParagraph();
}

QString WordReportTask::copyPicture(const QString &source)
{
    // The target is the same for each picture. On the first one there may be no file yet; setting
    // permissions and removing then fail without harm.
    const QString target = tempFolder.picturePath();
    // The copy of a read-only picture is read-only too, and Windows would not remove it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    // QFile::copy() does not overwrite, so the old copy has to go first. If it cannot be removed,
    // copying fails and the result is empty, which keeps the previous product's picture out of
    // this one.
    QFile::remove(target);
    // Copying a pipe or a device would never end.
    return QFileInfo(source).isFile() && QFile::copy(source, target) ? target : QString();
}
