/*
 * Lists the products used in the current design and shows the parameters of the selected one
 * beside the list. loadProducts() goes through the design kind by kind, collectProducts() merges
 * elements that share a product key, and addProducts() turns each result into a row of the model.
 * From then on the table drives the page: selecting a row sends its key to the property sheet, and
 * getProductInfoData() reads the rows back as records for export.
 */
#include "ProductInfoWidget.h"

#include "ConnectOrLog.h"
#include "DevicePropertiesWidget.h"
#include "ElementTypes.h"
#include "design/Elements.h"
#include "ui/OutputReportWidget/Tables.h"
#include "ui_ProductInfoWidget.h"

#include <PlotmereFramework/Services.h>

using Model = ProductListModel;

constexpr char SourcePath[] =
    "..\\..\\..\\src\\TabulonPlugin\\ui\\OutputReportWidget\\ProductInfoWidget\\ProductInfoWidget";
constexpr int PropertiesWidth = 320;
constexpr int RowHeight = 55;
const QSize PictureSize(36, 36);

ProductInfoWidget::ProductInfoWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ProductInfoWidget>())
{
    ui->setupUi(this);
    model = new ProductListModel(this);
    propertiesWidget = new DevicePropertiesWidget(this);
    ui->deviceInfoLayout->addWidget(propertiesWidget);
    propertiesWidget->setFixedWidth(PropertiesWidth);
    // Rows go in before initUI() attaches the model and sorts it.
    loadProducts();
    initUI();

    kelui::TableView *table = ui->deviceTreeViewInfo;
    // Has to follow initUI(): setModel() gives the view a new selection model, and a connection to
    // an earlier one would stay silent.
    connectOrLog(table->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)),
                 this, SLOT(onSelectionChanged(QItemSelection, QItemSelection)),
                 {SourcePath, "ProductInfoWidget::ProductInfoWidget", 21});
    // Done after connecting, so that selecting the first row already fills the property sheet. An
    // empty design leaves the sheet empty.
    if (model->rowCount() > 0)
        table->setCurrentIndex(model->index(0, 0));
    table->setAlternativeParams(RowHeight, QColor(0xf7f7f7), QColor(0xffffff));
}

ProductInfoWidget::~ProductInfoWidget() = default;

void ProductInfoWidget::loadProducts()
{
    using namespace ElementCategory;
    using namespace ElementType;

    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return;
    // Rows are appended in this order of kinds and, within a kind, by product key, since a QMap
    // iterates in key order. Merging happens within one kind only.
    for (const QString &kind : {groups(Ipc), groups(NetworkPtz), groups(AnalogCamera),
                                groups(AnalogPtz), singles(Dvr), singles(Nvr), singles(Switch)})
        addProducts(collectProducts(frame, kind));
}

ProductInfoWidget::ProductCounts ProductInfoWidget::collectProducts(DataFrame *frame,
                                                                    const QString &kind)
{
    ProductCounts products;
    const QMap<QString, Element *> elements = frame->elements(kind);
    for (Element *element : elements) {
        const QList<Element *> devices = devicesOf(element);
        if (devices.isEmpty())
            continue;
        // Elements of the same product share one entry: two elements with 3 and 1 devices give a
        // count of 4.
        ProductCount &product = products[element->typeKey()];
        // A count of 0 marks an entry that operator[] has just created, so the picture comes from
        // the first element found. This works because elements without devices were skipped above
        // and cannot leave an entry at 0.
        if (product.count == 0)
            product.picture = attributeText(devices.first(), "specifications/Picture");
        product.count += devices.size();
    }
    return products;
}

void ProductInfoWidget::addProducts(const ProductCounts &products)
{
    for (auto product = products.begin(); product != products.end(); ++product)
        model->addProduct(product.value(), product.key());
}

void ProductInfoWidget::initUI()
{
    kelui::TableView *table = ui->deviceTreeViewInfo;
    table->setModel(model);
    table->setSortingEnabled(true);
    table->sortByColumn(Model::IdColumn, Qt::AscendingOrder);
    table->setStyleSheet("QTableView::item{height:56;}");
    table->setIconSize(PictureSize);
    connectOrLog(table->header(), SIGNAL(sectionClicked(int)), this, SLOT(onSortTable(int)),
                 {SourcePath, "ProductInfoWidget::initUI", 91});
    // One width per column, in the order of ProductListModel::Column.
    setColumnWidths(table, {50, 100, 140, 150, 80});
}

void ProductInfoWidget::onSortTable(int index)
{
    // Image cells hold no text to sort by, so their main type key is used. The casts give the two
    // different enum types a common one.
    const int role =
        index == Model::ImageColumn ? int(Model::MainTypeKeyRole) : int(Qt::DisplayRole);
    sortAsIndicated(ui->deviceTreeViewInfo, model, index, role);
}

void ProductInfoWidget::onSelectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList indexes = selected.indexes();
    // When a selection is merely cleared, nothing is newly selected and the sheet keeps the last
    // product.
    if (indexes.isEmpty())
        return;
    const int row = indexes.first().row();
    // item() cannot be null here, as addProduct() fills each column of a row. The first argument
    // is the name to display; the key in the second decides what is loaded.
    propertiesWidget->showProperties(
        cellText(model, row, Model::MainTypeColumn),
        model->item(row, Model::TypeColumn)->data(Model::TypeProductKeyRole).toString());
}

QVector<ProductInfo> ProductInfoWidget::getProductInfoData() const
{
    QVector<ProductInfo> products(model->rowCount());
    // Sorting moves the rows of the model itself, so walking them by number gives the order seen
    // in the table.
    for (int row = 0; row < products.size(); ++row) {
        const QStandardItem *image = model->item(row, Model::ImageColumn);
        const QStandardItem *mainType = model->item(row, Model::MainTypeColumn);
        ProductInfo &product = products[row];
        product.mainTypeId = mainType->data(Model::MainTypeIdRole).toInt();
        product.mainTypeName = mainType->text();
        product.key = mainType->data(Model::MainTypeProductKeyRole).toString();
        product.type = cellText(model, row, Model::TypeColumn);
        product.picture = image->data(Model::PicturePathRole).toString();
        product.number = cellText(model, row, Model::NumberColumn).toInt();
    }
    return products;
}
