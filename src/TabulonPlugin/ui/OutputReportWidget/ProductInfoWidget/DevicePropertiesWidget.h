#pragma once

#include "design/ProductParameters.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

class ParamTableView;
class QGridLayout;
class QLabelDelegate;
class QStandardItemModel;

namespace Ui {
class DevicePropertiesWidget;
}

/// The property sheet: one product's parameters, group by group.
class DevicePropertiesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DevicePropertiesWidget(QWidget *parent = nullptr);
    ~DevicePropertiesWidget() override;

    static QString modelFromKey(const QString &key);
    /// The main-type part of a product key; "text" stands for itself.
    static QString mainTypeFromKey(const QString &key);

public slots:
    /// Shows the cell's whole text at the cursor.
    void onShowToolTip(const QModelIndex &index);
    /// Loads the product whose key is \a deviceName, unless it is on show already.
    void showProperties(const QString &mainType, const QString &deviceName);

private:
    void initTable();
    void initView();
    void clearRows();
    void fillProperties(const QString &mainType, const ParameterGroups &groups);
    void addHeaderRow(const QString &text, int row);
    void addParamRow(const QString &label, const QString &value, int row);

    std::unique_ptr<Ui::DevicePropertiesWidget> ui;
    QString currentKey;
    QWidget *container = nullptr;
    QGridLayout *tableLayout = nullptr;
    ParamTableView *paramTableView = nullptr;
    QStandardItemModel *paramModel = nullptr;
    std::unique_ptr<QLabelDelegate> delegate;
    int language = 0;
};
