#pragma once

#include "design/ProductParameters.h"

#include <QObject>

#include <memory>

class DataFrame;

namespace kelui {
class TextEdit;
}

/// A product report that reads in the order of the add calls and is printed to a PDF file.
/// For the GUI thread only.
class PdfReport : public QObject
{
    Q_OBJECT
public:
    PdfReport();
    ~PdfReport() override;

    void addTitle(DataFrame *frame);
    /// The name and the parameter table of each model of the device groups under \a category.
    void addProductSpecs(const QString &category, DataFrame *frame);
    void addParameterTable(ParameterGroups groups);
    /// A caption and a table with one row per device.
    void addMaterialList(DataFrame *frame);

    /// Prints on pages of 297 x 210 mm. A file that cannot be written gives no PDF, silently.
    void printPdf(const QString &fileName);

private:
    std::unique_ptr<kelui::TextEdit> textEdit;
};
