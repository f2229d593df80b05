/*
 * Shows the current frame's devices one type at a time and collects the tables for the exports. A
 * type key ties the parts together: it is a property of each button, the key of each model and the
 * search term for DeviceKinds. The constructor creates the button group and the models, then
 * labels the buttons and gives them their keys, and last shows the first type. The exports read
 * the models, so they follow the current row order, but take accessories from the elements behind
 * the rows.
 */
#include "DeviceListWidget.h"

#include "AnalogDeviceModel.h"
#include "ConnectOrLog.h"
#include "DeviceItems.h"
#include "ElementTypes.h"
#include "NetworkDeviceModel.h"
#include "design/Elements.h"
#include "design/MainDeviceTypes.h"
#include "ui/OutputReportWidget/ButtonGroups.h"
#include "ui/OutputReportWidget/Tables.h"
#include "ui_DeviceListWidget.h"

#include <PlotmereFramework/Services.h>

namespace {

constexpr char SourcePath[] =
    "..\\..\\..\\src\\TabulonPlugin\\ui\\OutputReportWidget\\DeviceListWidget\\DeviceListWidget";
constexpr char TypeProperty[] = "type";
constexpr char MainTypeIdProperty[] = "mainTypeId";

// What sets a device type apart: the element category it is fetched from, the model class and sort
// slot it uses, and the line number reported with its header connection.
struct DeviceKind
{
    QLatin1String type;
    bool network;
    bool camera; // Cameras are listed from their groups, and only they have accessories.
    int connectionLine;
};

// Entries are found by key, so their order is free. Each one gets a model when there is a data
// frame.
const DeviceKind DeviceKinds[] = {
    {ElementType::Ipc, true, true, 382},           {ElementType::NetworkPtz, true, true, 390},
    {ElementType::Nvr, true, false, 398},          {ElementType::Dvr, true, false, 423},
    {ElementType::AnalogCamera, false, true, 407}, {ElementType::AnalogPtz, false, true, 415},
    {ElementType::Switch, false, false, 431},
};

// Gives null for a key not in the table. A caller that has found a model under the key can rely on
// a result, since initModels inserts only keys from DeviceKinds.
const DeviceKind *kindOf(const QString &type)
{
    for (const DeviceKind &kind : DeviceKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

QString typeOf(const QObject *button)
{
    return button->property(TypeProperty).toString();
}

// A template because setDevices belongs to each model class and not to their common base. The
// parent owns the model.
template <typename Model>
QStandardItemModel *filledModel(const QMap<QString, Element *> &elements, QObject *parent)
{
    auto *model = new Model(parent);
    model->setDevices(elements);
    return model;
}

/// A record without rows, for the type of \a button.
template <typename Record>
Record recordOf(const QAbstractButton *button)
{
    // The button's key may have no entry, in which case the record counts as one without IP
    // settings.
    const DeviceKind *kind = kindOf(typeOf(button));
    Record record;
    record.mainTypeId = button->property(MainTypeIdProperty).toInt();
    record.typeName = button->text();
    record.network = kind && kind->network;
    return record;
}

} // namespace

DeviceListWidget::DeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DeviceListWidget>())
{
    ui->setupUi(this);
    // initUI pairs these buttons with mainDeviceTypes by position, so a change of order here gives
    // the buttons other types.
    typeButtons =
        makeExclusiveChoice({ui->toolButton_1, ui->toolButton_2, ui->toolButton_3, ui->toolButton_4,
                             ui->toolButton_5, ui->toolButton_6, ui->toolButton_7},
                            this);
    initModels();
    initUI();
    ui->tableViewDeviceList->setSortingEnabled(true);
    // Has to follow initUI, which gives the button the type key read here.
    setCurrentModel(typeOf(ui->toolButton_1));
}

// As a QStandardItemModel goes, it searches for each item from where that first stood. After a
// sort this takes quadratic time, a second for 10,000 rows, unless the rows are put back first.
DeviceListWidget::~DeviceListWidget()
{
    // The models are children of this widget, so they still exist here and are deleted only later,
    // by the base class.
    for (auto model = models.cbegin(); model != models.cend(); ++model)
        model.value()->sort(DeviceColumn::Id, Qt::AscendingOrder);
}

void DeviceListWidget::initModels()
{
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return;
    for (const DeviceKind &kind : DeviceKinds) {
        const QMap<QString, Element *> elements = frame->elements(
            kind.camera ? ElementCategory::groups(kind.type) : ElementCategory::singles(kind.type));
        models.insert(kind.type, kind.network ? filledModel<NetworkDeviceModel>(elements, this)
                                              : filledModel<AnalogDeviceModel>(elements, this));
    }
}

void DeviceListWidget::initUI()
{
    constexpr int FirstConnectionLine = 113;
    const QVector<MainDeviceType> types = mainDeviceTypes();
    const QList<QAbstractButton *> buttons = typeButtons->buttons();
    // mainDeviceTypes must have an entry for each button, as at() does not allow an index past the
    // end.
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *button = buttons.at(i);
        button->setText(types.at(i).displayName);
        button->setProperty(MainTypeIdProperty, types.at(i).id);
        button->setProperty(TypeProperty, types.at(i).key);
        // The reported line moves with the button: the third one, with i = 2, reports 115.
        connectOrLog(button, SIGNAL(clicked()), this, SLOT(onSelectionChanged()),
                     {SourcePath, "DeviceListWidget::initUI", FirstConnectionLine + i});
    }
}

void DeviceListWidget::setCurrentModel(const QString &type)
{
    kelui::TableView *view = ui->tableViewDeviceList;
    // Without a model for the key the view keeps the one it has, and only the sorting and the edit
    // triggers below are applied.
    if (QStandardItemModel *model = models.value(type)) {
        // Column 3 is the remark in an analog table but the IP in a network table. Its visibility
        // therefore has to be set at each switch, to show it again as well as to hide it.
        const DeviceKind *kind = kindOf(type);
        view->setModel(model);
        // An analog table's remarks appear in the exports only.
        view->setColumnHidden(DeviceColumn::AnalogRemark, !kind->network);
        // The sort slots work on currentModel, so it has to change together with the view's model.
        currentModel = model;
        if (kind->network)
            setNetworkColumnWidths();
        else
            setAnalogColumnWidths();
        // Earlier connections stay. The newest runs last, so its sort role is the one that holds.
        connectOrLog(view->header(), SIGNAL(sectionClicked(int)), this,
                     kind->network ? SLOT(onSortTableNetwork(int)) : SLOT(onSortTableAnalog(int)),
                     {SourcePath, "DeviceListWidget::setCurrentModel", kind->connectionLine});
    }
    // Runs at each switch, so an order that the user chose for a table is given up when they come
    // back to it.
    view->sortByColumn(DeviceColumn::Id, Qt::AscendingOrder);
    // The models leave the name and remark cells editable, so it is the view that has to keep the
    // user from changing them.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DeviceListWidget::setNetworkColumnWidths()
{
    // One width for each of the eight columns, from ID to Remark.
    setColumnWidths(ui->tableViewDeviceList, {50, 150, 150, 120, 120, 120, 120, 200});
}

void DeviceListWidget::setAnalogColumnWidths()
{
    setColumnWidths(ui->tableViewDeviceList, {50, 150});
}

void DeviceListWidget::onSelectionChanged()
{
    // sender() is set only while a signal is being delivered, so this slot must not be called
    // directly: typeOf would get a null pointer.
    setCurrentModel(typeOf(sender()));
}

void DeviceListWidget::onSortTableNetwork(int index)
{
    const bool isAddress = index >= DeviceColumn::Ip && index <= DeviceColumn::Dns;
    sortAsIndicated(ui->tableViewDeviceList, currentModel, index,
                    isAddress ? int(SortKeyRole) : int(Qt::DisplayRole));
}

void DeviceListWidget::onSortTableAnalog(int index)
{
    sortAsIndicated(ui->tableViewDeviceList, currentModel, index, Qt::DisplayRole);
}

// A type without devices still gets its record, unlike in getAccessoryData.
QVector<DeviceTypeInfo> DeviceListWidget::getDeviceListData() const
{
    QVector<DeviceTypeInfo> records;
    const QList<QAbstractButton *> buttons = typeButtons->buttons();
    for (const QAbstractButton *button : buttons)
        records.append(deviceTypeInfo(button));
    return records;
}

DeviceTypeInfo DeviceListWidget::deviceTypeInfo(const QAbstractButton *button) const
{
    auto record = recordOf<DeviceTypeInfo>(button);
    // Without a model the record keeps its type name and ID but has neither headers nor rows.
    if (const QStandardItemModel *model = models.value(typeOf(button))) {
        record.headers = headerTexts(model);
        record.rows = deviceRows(model, record.network);
    }
    return record;
}

QVector<DeviceRow> DeviceListWidget::deviceRows(const QStandardItemModel *model, bool network)
{
    QVector<DeviceRow> rows(model->rowCount());
    for (int row = 0; row < rows.size(); ++row) {
        DeviceRow &device = rows[row];
        device.network = network;
        device.type = cellText(model, row, DeviceColumn::Type);
        device.name = cellText(model, row, DeviceColumn::Name);
        // The two kinds part after the name: column 3 holds the IP in one and the remark in the
        // other. The flag must therefore fit the model, or a remark would end up as an address.
        if (network) {
            device.ip = cellText(model, row, DeviceColumn::Ip);
            device.subnetMask = cellText(model, row, DeviceColumn::SubnetMask);
            device.gateway = cellText(model, row, DeviceColumn::Gateway);
            device.dns = cellText(model, row, DeviceColumn::Dns);
            device.remark = cellText(model, row, DeviceColumn::NetworkRemark);
        } else {
            device.remark = cellText(model, row, DeviceColumn::AnalogRemark);
        }
    }
    return rows;
}

QVector<AccessoryTypeInfo> DeviceListWidget::getAccessoryData() const
{
    QVector<AccessoryTypeInfo> records;
    const QList<QAbstractButton *> buttons = typeButtons->buttons();
    for (const QAbstractButton *button : buttons) {
        const AccessoryTypeInfo record = accessoryTypeInfo(button);
        // Drops types that are not cameras as well as camera types where no device has an
        // accessory, since both come back without rows.
        if (!record.rows.isEmpty())
            records.append(record);
    }
    return records;
}

AccessoryTypeInfo DeviceListWidget::accessoryTypeInfo(const QAbstractButton *button) const
{
    auto record = recordOf<AccessoryTypeInfo>(button);
    const QString type = typeOf(button);
    const QStandardItemModel *model = models.value(type);
    // The model is checked first, because its presence is what guarantees that kindOf finds an
    // entry.
    if (model && kindOf(type)->camera)
        record.rows = accessoryRows(model, record.network);
    return record;
}

QVector<AccessoryRow> DeviceListWidget::accessoryRows(const QStandardItemModel *model, bool network)
{
    QVector<AccessoryRow> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // No column shows accessories, so they are read from the element itself, which must still
        // exist at this point.
        Element *device = deviceAt(model, row);
        // The values follow the field order of AccessoryRow. Mount, housing and lens have the same
        // type, so the compiler would not notice a swap.
        const AccessoryRow camera{
            cellText(model, row, DeviceColumn::Type),
            cellText(model, row, DeviceColumn::Name),
            network ? cellText(model, row, DeviceColumn::Ip) : QString(),
            attributeOf(device, QStringLiteral("accessory/mount")).toStringList(),
            attributeOf(device, QStringLiteral("accessory/housing")).toStringList(),
            attributeOf(device, QStringLiteral("accessory/lens")).toStringList(),
        };
        if (hasAccessory(camera))
            rows.append(camera);
    }
    return rows;
}

bool DeviceListWidget::hasAccessory(const AccessoryRow &camera)
{
    return !camera.lens.isEmpty() || !camera.housing.isEmpty() || !camera.mount.isEmpty();
}
