#pragma once

#include "QWord.h"
#include "design/ProductParameters.h"

class DataFrame;

/// Writes a product report into a new Word document, in the order of the calls. The document is
/// saved when the report is destroyed.
class WordReport : public QObject
{
    Q_OBJECT
public:
    explicit WordReport(QObject *parent = nullptr);
    ~WordReport() override;

    /// Starts the document. False when the name is empty, its file exists or Word does not start.
    bool createDocument(const QString &fileName);

    void writeProductDetailsTitle(DataFrame *frame);
    /// The name and the parameters of each model among the device groups under \a category.
    void writeProductDetails(const QString &category, DataFrame *frame);
    void writeSpecTable(ParameterGroups groups);
    /// A row for each device. It comes last, since the insertion point stays in its table.
    void writeMaterialList(DataFrame *frame);

private:
    QWord word;
};
