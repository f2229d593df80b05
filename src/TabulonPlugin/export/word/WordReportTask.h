#pragma once

#include "design/ProductParameters.h"
#include "export/ReportTask.h"
#include "export/SystemPaths.h"

#include <functional>

class QWord;

/// Writes one report page into a new Word document. A name whose file exists is refused.
class WordReportTask : public ReportTask
{
    Q_OBJECT
public:
    /// The product export lets the event loop run after each parameter that it writes.
    void run() override;

private:
    void exportDeviceList();
    void exportProductInfo();
    void exportStorage();
    void exportBandwidth();
    /// Has \a write fill a new document, saves that and sets the status.
    void exportDocument(const std::function<void(QWord &)> &write);

    void writeCaption(const QString &typeName, QWord &word);
    void writeNetworkTable(const DeviceTypeInfo &type, QWord &word);
    void writeAnalogTable(const DeviceTypeInfo &type, QWord &word);
    void writeAccessoryTable(QWord &word);
    void writeProduct(const ProductInfo &product, QWord &word);
    void writeSpecTable(const ParameterGroups &groups, QWord &word);
    /// The path of a copy of the picture, which replaces the one before; empty when it fails.
    QString copyPicture(const QString &source);

    PictureFolder tempFolder;
};
