#pragma once

#include "ProductListModel.h"
#include "ui/OutputReportWidget/ExportRecords.h"

#include <QItemSelection>
#include <QWidget>

#include <memory>

class DataFrame;
class DevicePropertiesWidget;

namespace Ui {
class ProductInfoWidget;
}

/// The Product Information page: the products of the design, and the selected one's parameters.
class ProductInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProductInfoWidget(QWidget *parent = nullptr);
    ~ProductInfoWidget() override;

    /// One record per product, in the table's current order.
    QVector<ProductInfo> getProductInfoData() const;

private slots:
    void onSortTable(int index);
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    using ProductCounts = QMap<QString, ProductCount>;

    void loadProducts();
    static ProductCounts collectProducts(DataFrame *frame, const QString &kind);
    void addProducts(const ProductCounts &products);
    void initUI();

    std::unique_ptr<Ui::ProductInfoWidget> ui;
    ProductListModel *model = nullptr;
    DevicePropertiesWidget *propertiesWidget = nullptr;
};
