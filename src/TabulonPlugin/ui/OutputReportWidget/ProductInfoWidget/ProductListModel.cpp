/*
 * Holds one row per product, with the visible texts in the cells and the keys, ids and picture
 * paths in extra roles for sorting, selection and export. The constructor reads the main types
 * into a map, which addProduct() then uses to turn the key's main-type part into a name and an id.
 * Pictures are not read until a view asks for them.
 */
#include "ProductListModel.h"

#include "design/MainDeviceTypes.h"
#include "design/ProductKey.h"
#include "ui/OutputReportWidget/Tables.h"

#include <Quorvel/Utilities.h>

#include <QFileInfo>

namespace {

/// Loads its picture when that is first asked for: of hundreds of rows, few are ever on show.
class PictureItem : public QStandardItem
{
public:
    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QStandardItem::data(role);
        // A file that cannot be used gives an empty QIcon, and a QVariant holding one is still
        // valid. The file is thus tried once, not at each repaint. For the same reason, a path
        // changed after the first load has no effect.
        if (!icon.isValid()) {
            const QString path = data(ProductListModel::PicturePathRole).toString();
            // Reading a pipe or a device would never end.
            icon = QFileInfo(path).isFile() ? QIcon(QPixmap(path)) : QIcon();
        }
        return icon;
    }

private:
    mutable QVariant icon;
};

} // namespace

ProductListModel::ProductListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
    loadMainTypes();
}

void ProductListModel::initHeader()
{
    appendColumns(this, {tr("ID"), tr("Image"), tr("Main Type"), tr("Type"), tr("Number")});
}

void ProductListModel::loadMainTypes()
{
    const QVector<MainDeviceType> types = mainDeviceTypes();
    // If a key occurs twice, the later entry replaces the earlier one.
    for (const MainDeviceType &type : types)
        mainTypes.insert(type.key, {type.displayName, type.id.toInt()});
}

void ProductListModel::addProduct(const ProductCount &product, const QString &key)
{
    const QString mainType = mainTypeFromKey(key);

    auto *image = new PictureItem;
    image->setData(kelui::GetTargetPath() + product.picture, PicturePathRole);
    image->setData(mainType, MainTypeKeyRole);

    auto *mainTypeItem = new QStandardItem(mainTypeName(mainType));
    mainTypeItem->setData(mainTypeId(mainType), MainTypeIdRole);
    mainTypeItem->setData(key, MainTypeProductKeyRole);

    auto *type = new QStandardItem(modelFromKey(key));
    type->setData(key, TypeProductKeyRole);

    // The order must match the Column enum, because readers fetch the cells by those numbers.
    const QList<QStandardItem *> items{nextSerialItem(this), image, mainTypeItem, type,
                                       numberItem(product.count)};
    for (QStandardItem *item : items)
        item->setEditable(false);
    appendRow(items);
}

QString ProductListModel::mainTypeFromKey(const QString &key)
{
    return ProductKey::mainType(key);
}

QString ProductListModel::modelFromKey(const QString &key)
{
    return ProductKey::model(key);
}

QString ProductListModel::mainTypeName(const QString &mainType) const
{
    return mainTypes.value(mainType).typeName;
}

int ProductListModel::mainTypeId(const QString &mainType) const
{
    // The check is needed because MainTypeInfo starts with an id of 1: value() alone would give 1,
    // not 0, for an unknown type.
    return mainTypes.contains(mainType) ? mainTypes.value(mainType).mainTypeId : 0;
}
