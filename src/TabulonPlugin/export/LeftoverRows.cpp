#include "LeftoverRows.h"

#include "Excel.h"
#include "design/MainDeviceTypes.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

static bool isFigure(const QVariant &value)
{
    bool isNumber = false;
    value.toDouble(&isNumber);
    return isNumber;
}

static bool isFilled(const QVariant &value)
{
    return !value.toString().isEmpty();
}

/// For the tables with a row per NVR. \a figureOf gives a row's last figure, or NaN when the row
/// has another shape. A total has no IP address, unlike the row above it, and adds up.
static RowTest nvrRowTest(double (*figureOf)(const QVariantList &))
{
    constexpr double RoundingShare = 0.05;
    return [figureOf, sum = 0.0, aboveHasIp = false](const QVariantList &values) mutable {
        const double figure = figureOf(values);
        if (qIsNaN(figure))
            return false;
        const bool hasIp = isFilled(values.value(1));
        const bool isTotal = !hasIp && aboveHasIp && qAbs(figure - sum) < RoundingShare * sum;
        sum += figure;
        aboveHasIp = hasIp;
        return !isTotal;
    };
}

RowTest deviceRowTest()
{
    // The user may have sorted the rows, but no ID is there twice.
    return [ids = QSet<int>()](const QVariantList &values) mutable {
        const int id = values.value(0).toString().toInt();
        const bool isNew = id > 0 && !ids.contains(id);
        ids.insert(id);
        return isNew && (values.value(1).isValid() || values.value(2).isValid());
    };
}

RowTest productRowTest()
{
    QSet<QString> mainTypes;
    const QVector<MainDeviceType> hostTypes = mainDeviceTypes();
    for (const MainDeviceType &type : hostTypes)
        mainTypes.insert(type.displayName);

    // A total names no main type, and either adds up or has just the one label.
    return [mainTypes, sum = 0.0](const QVariantList &values) mutable {
        const QString mainType = values.value(0).toString();
        const double count = values.value(2).toDouble();
        const bool hasTwoLabels = isFilled(values.value(0)) && isFilled(values.value(1));
        const bool isProduct = mainTypes.contains(mainType) || (hasTwoLabels && count != sum);
        if (isProduct)
            mainTypes.insert(mainType);
        sum += count;
        return isProduct && isFigure(values.value(2));
    };
}

RowTest storageRowTest()
{
    return nvrRowTest([](const QVariantList &values) {
        constexpr double GigabytesPerTerabyte = 1000;
        static const QRegularExpression sizeWithUnit(QStringLiteral("^(-?\\d+\\.\\d)(\\D+)$"));
        const QRegularExpressionMatch size = sizeWithUnit.match(values.value(2).toString());
        const double unit = size.captured(2).contains('T') ? GigabytesPerTerabyte : 1;
        return size.hasMatch() ? size.captured(1).toDouble() * unit : qQNaN();
    });
}

RowTest bandwidthRowTest()
{
    return nvrRowTest([](const QVariantList &values) {
        const QVariantList figures = values.mid(2);
        const bool complete =
            !figures.isEmpty() && std::all_of(figures.begin(), figures.end(), isFigure);
        return complete ? figures.last().toDouble() : qQNaN();
    });
}

// The figure tables leave their corner empty; a label that the user has put there does not count.
static bool isHeader(const QVariantList &values, const QStringList &header)
{
    for (int column = 0; column < header.size(); ++column) {
        if (!header[column].isEmpty() && values.value(column).toString() != header[column])
            return false;
    }
    return true;
}

bool clearLeftoverRows(Excel &excel, const CellRows &table, const RowTest &isReportRow)
{
    const QStringList header = table.value(0);
    const int columns = header.size();
    const auto valuesOf = [&](int row) { return excel.readRows(row, row, columns).value(0); };
    if (header.isEmpty() || !isHeader(valuesOf(1), header))
        return true;

    const int first = table.size() + 1;
    const QVector<QVariantList> overwritten = excel.readRows(1, first - 1, columns).mid(1);
    for (const QVariantList &values : overwritten)
        isReportRow(values);

    int end = first;
    while (isReportRow(valuesOf(end)) && excel.isFreeOfFormulas(end, columns))
        ++end;
    if (end == first)
        return true;
    excel.clearRows(first, end - 1, columns);
    const QVariantList cleared = valuesOf(first);
    return !cleared.isEmpty() && std::none_of(cleared.begin(), cleared.end(), isFilled);
}
