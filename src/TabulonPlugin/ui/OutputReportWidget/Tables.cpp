/*
 * Helpers with which the report pages fill, size, sort and read their QStandardItemModel tables.
 * Columns are appended at the right end, so the order of the calls is the order on screen. Number
 * items carry their value beside the padded text and compare by it.
 */
#include "Tables.h"

#include <QHeaderView>
#include <QTreeView>

namespace {

class NumberItem : public QStandardItem
{
public:
    NumberItem(int number, int digits)
        : QStandardItem(QString::number(number).rightJustified(digits, '0'))
        , number(number)
    {
    }

    int type() const override { return UserType; }

    bool operator<(const QStandardItem &other) const override
    {
        // UserType marks a NumberItem, and the cast below holds only while no other item class in
        // these models returns it. By value 9 comes before 10, which a comparison of texts would
        // reverse.
        if (other.type() != type())
            return QStandardItem::operator<(other);
        return number < static_cast<const NumberItem &>(other).number;
    }

private:
    int number;
};

} // namespace

void appendColumns(QStandardItemModel *model, const QStringList &headers)
{
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int column = model->columnCount();
    model->insertColumns(column, headers.size());
    for (const QString &header : headers) {
        model->setHeaderData(column, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
        model->setHeaderData(column, Qt::Horizontal, header, Qt::DisplayRole);
        ++column;
    }
}

void appendReadOnlyColumn(QStandardItemModel *model, const QString &header,
                          const QStringList &cells)
{
    // Taken before the column is added, when the count is still the index that the new column will
    // get.
    const int column = model->columnCount();
    appendColumns(model, {header});
    for (int row = 0; row < cells.size(); ++row) {
        auto *item = new QStandardItem(cells.at(row));
        item->setEditable(false);
        // The model takes the item over and adds rows as needed, so the first column filled also
        // creates the rows.
        model->setItem(row, column, item);
    }
}

void setColumnWidths(QTreeView *view, const QVector<int> &widths)
{
    for (int column = 0; column < widths.size(); ++column)
        view->setColumnWidth(column, widths.at(column));
}

// The model is told directly: the click has moved the indicator already, and in older versions of
// Qt a view sorts only when that changes.
void sortAsIndicated(QTreeView *view, QStandardItemModel *model, int column, int role)
{
    // Has to precede the sort, which compares plain items by this role.
    model->setSortRole(role);
    model->sort(column, view->header()->sortIndicatorOrder());
}

QStandardItem *numberItem(int number, int digits)
{
    // The caller owns the item until it puts it into a model.
    return new NumberItem(number, digits);
}

QStandardItem *nextSerialItem(const QStandardItemModel *model)
{
    constexpr int SerialDigits = 3;
    // Depends on the row count alone: with 11 rows it is "012", and a second call before the row
    // is added gives the same ID. After 999 rows the text grows to "1000", since padding does not
    // cut.
    return numberItem(model->rowCount() + 1, SerialDigits);
}

QString cellText(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = model->item(row, column);
    return item ? item->text() : QString();
}

QString headerText(const QStandardItemModel *model, int column)
{
    return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QStringList headerTexts(const QStandardItemModel *model)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << headerText(model, column);
    return texts;
}

void showFigureTable(QTreeView *view, QStandardItemModel *model)
{
    constexpr int LabelWidth = 120;
    constexpr int NvrWidth = 140;
    view->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        view->setColumnWidth(column, column == 0 ? LabelWidth : NvrWidth);
}
