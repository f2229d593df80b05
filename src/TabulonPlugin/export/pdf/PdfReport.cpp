/*
 * Gathers a report as rich text in a text editor and prints it to PDF. The add methods build HTML
 * with the Html helpers and insert it at the editor's cursor, so the report grows in call order.
 * printPdf() then sets up the page and the font and hands the editor's document to PdfPrinter. The
 * editor's document is the only state, and printing does not clear it.
 */
#include "PdfReport.h"

#include "Html.h"
#include "PdfPrinter.h"
#include "design/MaterialList.h"

#include <Quorvel/Widgets.h>

constexpr Html::Frame Borderless{80, 0, Html::PaperColor};
constexpr Html::Frame Grid{80, 1, Html::GridColor};
const QSizeF PaperMillimetres(297, 210);
constexpr int FontPoints = 10;

static QString indentedCells(const QStringList &texts)
{
    // The widths follow the number of texts: two cells take half of the table each, four a
    // quarter. Rows of one table line up only when they have equally many texts.
    return Html::cells(texts, "&nbsp;", texts.size());
}

static QString captionBlock(const QString &caption)
{
    return Html::table(Borderless, Html::centredRow(Html::captionCell(caption), Html::PaperColor));
}

PdfReport::PdfReport()
    : textEdit(std::make_unique<kelui::TextEdit>())
{
}

PdfReport::~PdfReport() = default;

void PdfReport::addTitle(DataFrame *)
{
    textEdit->insertHtml(captionBlock(tr("Material List:")) + Html::spacer());
}

void PdfReport::addProductSpecs(const QString &category, DataFrame *frame)
{
    // Without a frame, nothing is inserted, not even a caption.
    if (!frame)
        return;
    // A set names each model once but has no fixed order, so callers cannot count on the order of
    // the products.
    const QSet<QString> models = groupModels(frame, category);
    for (const QString &model : models) {
        textEdit->insertHtml(captionBlock(tr("Product Name:") + model) + captionBlock(tr("Spec:")));
        addParameterTable(parametersOf(model));
    }
}

void PdfReport::addParameterTable(ParameterGroups groups)
{
    QString rows;
    for (const DeviceParameterTreeItem &group : groups) {
        // The empty second cell gives the group row the same two columns as the parameter rows
        // below it.
        rows += Html::leftRow(Html::captionCell(group.name) + Html::cells({QString()}),
                              Html::PaperColor);
        for (const DeviceParameterTreeItem &parameter : group.children)
            rows +=
                Html::centredRow(indentedCells({parameter.name, terminatedValues(parameter, ";")}));
    }
    textEdit->insertHtml(Html::table(Borderless, rows));
}

void PdfReport::addMaterialList(DataFrame *frame)
{
    if (!frame)
        return;
    QString rows = Html::centredRow(
        indentedCells({tr("Product Model"), tr("Product Name"), tr("Amount"), tr("Accessories")}),
        Html::HeaderColor);
    // With no devices, the caption and the header row are still inserted.
    const QVector<QStringList> devices = materialRows(frame);
    for (const QStringList &device : devices)
        rows += Html::centredRow(indentedCells(device));
    textEdit->insertHtml(captionBlock(tr("Material List:")) + Html::table(Grid, rows)
                         + Html::spacer());
}

void PdfReport::printPdf(const QString &fileName)
{
    PdfPrinter printer;
    printer.setFullPage(false);
    // Landscape as the system's default would turn the paper once more.
    printer.setOrientation(QPrinter::Portrait);
    printer.setPaperSize(PaperMillimetres, QPrinter::Millimeter);
    // The host's font may be sized in pixels, and a printer's pixels are tiny.
    QTextDocument *document = textEdit->document();
    document->setDefaultFont(QFont(document->defaultFont().family(), FontPoints));
    printer.print(*document, fileName);
}
