#pragma once

#include <QMap>
#include <QStandardItemModel>

struct MainTypeInfo
{
    QString typeName;
    int mainTypeId = 1;
};

struct ProductCount
{
    QString picture; ///< Relative to the toolkit's target folder.
    int count = 0;
};

/// The products of a design, one row each.
class ProductListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column { IdColumn, ImageColumn, MainTypeColumn, TypeColumn, NumberColumn };
    enum Role {
        TypeProductKeyRole = Qt::UserRole + 1,     ///< On the Type cell.
        MainTypeIdRole = Qt::UserRole + 2,         ///< On the Main Type cell.
        MainTypeProductKeyRole = Qt::UserRole + 3, ///< On the Main Type cell.
        MainTypeKeyRole = Qt::UserRole + 4,        ///< On the Image cell, which sorts by it.
        PicturePathRole = Qt::UserRole + 100,      ///< On the Image cell.
    };

    explicit ProductListModel(QObject *parent = nullptr);

    void addProduct(const ProductCount &product, const QString &key);

    static QString mainTypeFromKey(const QString &key);
    static QString modelFromKey(const QString &key);
    /// Empty for a main type that the host does not list.
    QString mainTypeName(const QString &mainType) const;
    /// 0 for a main type that the host does not list.
    int mainTypeId(const QString &mainType) const;

private:
    void initHeader();
    void loadMainTypes();

    QMap<QString, MainTypeInfo> mainTypes;
};
