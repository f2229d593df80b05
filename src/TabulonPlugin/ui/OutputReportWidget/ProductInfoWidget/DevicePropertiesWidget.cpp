/*
 * Shows one product's parameters as a two-column table with bold heading rows. showProperties()
 * empties the model and refills it from the product key, numbering the rows with one running
 * counter. The rows that are headings are also noted in headerRows(), a list shared with
 * QLabelDelegate, which draws those rows differently. Model and list must therefore be cleared and
 * filled together.
 */
#include "DevicePropertiesWidget.h"

#include "ElementTypes.h"
#include "ParamTableView.h"
#include "QLabelDelegate.h"
#include "design/ProductKey.h"
#include "ui_DevicePropertiesWidget.h"

#include <PlotmereFramework/Services.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QToolTip>

constexpr int TableHeaderHeight = 30;
constexpr int HeaderRowHeight = 38;
constexpr int ParamRowHeight = 32;
constexpr int LabelWidth = 185;

DevicePropertiesWidget::DevicePropertiesWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DevicePropertiesWidget>())
{
    ui->setupUi(this);
    // initView() configures the table and model that initTable() creates, so the two cannot be
    // swapped.
    initTable();
    initView();
    // Read once, so a sheet keeps the language it was built with when it picks the groups to show.
    language = FRAMEWORK_API::language();
}

DevicePropertiesWidget::~DevicePropertiesWidget()
{
    // The table goes before the delegate that paints it.
    delete container;
}

void DevicePropertiesWidget::initTable()
{
    container = new QWidget(this);
    tableLayout = new QGridLayout(container);
    tableLayout->setVerticalSpacing(6);
    tableLayout->setMargin(0);

    paramTableView = new ParamTableView(container);
    paramTableView->setObjectName("paramTableView");
    paramModel = new QStandardItemModel(this);
    paramTableView->setModel(paramModel);
    tableLayout->addWidget(paramTableView, 0, 0, 1, 1);
    ui->scrollArea->setWidget(container);
}

void DevicePropertiesWidget::initView()
{
    // A view does not take ownership of its delegate, so the unique_ptr has to keep it alive for
    // as long as the table exists.
    delegate = std::make_unique<QLabelDelegate>(paramTableView);
    paramTableView->setItemDelegate(delegate.get());
    // The labels also give the model its two columns. They must exist before the resize mode of
    // ValueColumn can be set on the header below.
    paramModel->setHorizontalHeaderLabels({QObject::tr(" Details"), QObject::tr("")});

    auto *header = new QHeaderView(Qt::Horizontal, paramTableView);
    header->setObjectName("propertyHeaderView");
    paramTableView->setHorizontalHeader(header);
    header->setFixedHeight(TableHeaderHeight);
    header->setSectionResizeMode(ParamTableView::ValueColumn, QHeaderView::Stretch);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft);
    paramTableView->verticalHeader()->hide();
    header->show();

    paramTableView->setColumnWidth(ParamTableView::LabelColumn, LabelWidth);
    paramTableView->setShowGrid(false); // The delegate draws the lines.
    paramTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paramTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    paramTableView->setWordWrap(false);
    paramTableView->setFocusPolicy(Qt::StrongFocus);
    paramTableView->setVerticalScrollBar(new kelui::VerScrollBar(paramTableView));
    // The view emits entered() on plain mouse movement only with tracking on. Without it, tool
    // tips would need a pressed button.
    paramTableView->setMouseTracking(true);
    connect(paramTableView, &ParamTableView::entered, this, &DevicePropertiesWidget::onShowToolTip);
}

QString DevicePropertiesWidget::modelFromKey(const QString &key)
{
    return ProductKey::model(key);
}

QString DevicePropertiesWidget::mainTypeFromKey(const QString &key)
{
    return key == ElementType::Text ? key : ProductKey::mainType(key);
}

void DevicePropertiesWidget::onShowToolTip(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QString text = index.data().toString();
    // A tool tip takes whatever looks like HTML for HTML, and would load an <img>.
    if (Qt::mightBeRichText(text))
        text = "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
    // An empty text hides a tip that is still showing, so moving onto an empty cell clears the
    // last one.
    QToolTip::showText(QCursor::pos(), text);
}

void DevicePropertiesWidget::showProperties(const QString &mainType, const QString &deviceName)
{
    // Only the key is compared: the same key with another mainType changes nothing. As currentKey
    // starts out empty, an empty key on the first call does nothing either.
    if (deviceName == currentKey)
        return;
    // Set before filling, because fillProperties() takes the device name from it.
    currentKey = deviceName;
    clearRows();
    // Row numbers left over from the last product would make ordinary rows of the new one look
    // like headings.
    headerRows().clear();
    fillProperties(mainType, parametersOf(currentKey));
}

void DevicePropertiesWidget::clearRows()
{
    // Removing rows keeps the columns and their header labels, which clear() would drop.
    while (paramModel->rowCount() > 0)
        paramModel->removeRow(0);
}

void DevicePropertiesWidget::fillProperties(const QString &mainType, const ParameterGroups &groups)
{
    // Rows 0 to 2 are fixed. A first group with two parameters then has its heading in row 3 and
    // its parameters in rows 4 and 5, which leaves headerRows() as 0 and 3.
    int row = 0;
    addHeaderRow(tr("Product Information"), row++);
    addParamRow(tr("Main Type"), mainType, row++);
    addParamRow(tr("Device Name"), modelFromKey(currentKey), row++);

    const ParameterGroups shown = groupsShown(groups, language);
    for (const DeviceParameterTreeItem &group : shown) {
        addHeaderRow(group.name, row++);
        for (const DeviceParameterTreeItem &parameter : group.children)
            addParamRow(parameter.name, joinedValues(parameter), row++);
    }
}

void DevicePropertiesWidget::addHeaderRow(const QString &text, int row)
{
    auto *item = new QStandardItem(text);
    QFont font;
    font.setWeight(QFont::Bold);
    item->setFont(font);
    // setItem() creates the row, so it has to run before the span and the height are set on it.
    paramModel->setItem(row, ParamTableView::LabelColumn, item);
    paramTableView->setSpan(row, ParamTableView::LabelColumn, 1, paramModel->columnCount());
    paramTableView->setRowHeight(row, HeaderRowHeight);
    headerRows().append(row);
}

void DevicePropertiesWidget::addParamRow(const QString &label, const QString &value, int row)
{
    paramModel->setItem(row, ParamTableView::LabelColumn, new QStandardItem(' ' + label));
    paramModel->setItem(row, ParamTableView::ValueColumn, new QStandardItem(value));
    paramTableView->setRowHeight(row, ParamRowHeight);
}
