#pragma once

#include "Grid.h"
#include "Styles.h"

#include <QRegion>
#include <QVariant>

namespace automation::excel {

/// The cells of one sheet: their values, formats and merges.
class Worksheet
{
public:
    /// Throws Unusable when the part is damaged.
    Worksheet(Part &part, Styles &styles, const QStringList &sharedStrings);

    bool isProtected() const { return protected_; }
    /// Row by row, a text, a double or a bool for each cell; invalid for an empty one.
    QVector<QVariantList> values(const QRect &range) const;
    /// How many of the cells hold a value or a formula.
    int countFilled(const QRect &range) const;
    /// Whether the range is a single cell or a merged one.
    bool isOneCell(const QRect &range) const;

    /// Takes \a text as Excel takes what is typed: "=" starts a formula, an apostrophe marks a
    /// text, and a plain decimal is a number. False when it is too long for a cell.
    bool enter(QPoint position, const QString &text);
    void restyle(const QRect &range, Restyle change);
    /// Removes the values, formats, merges and links.
    void clear(const QRect &range);
    /// Makes one cell of the range, which keeps the first value.
    void merge(const QRect &range);
    /// As in Excel, a hidden row or column shows again once it is given a size.
    void setRowHeight(int row, double points);
    void setColumnWidth(int column, double characters);

    /// Whether a value in \a range may have been changed.
    bool wasWrittenIn(const QRect &range) const;
    /// Gives the cells that shared an overwritten formula their own. Throws Unusable.
    void mendFormulas();
    /// Brings the rest of the sheet in line with the changed cells. Throws Unusable.
    void prepareForSaving();

private:
    /// A formula that other cells share and that was overwritten in its own cell.
    struct SharedFormula
    {
        QString text;
        QPoint origin;
    };

    void restyle(Cell &cell, Restyle change);
    void empty(const Cell &cell);
    void setNumber(Cell &cell, const QString &text);
    void uncoverValues();

    Part &part;
    Styles &styles;
    const QStringList &sharedStrings;
    Grid grid;
    bool protected_;
    QRect written;
    QRegion cleared; ///< Apart, since one rectangle around both would hold untouched cells.
    QRegion overwrittenArrays;
    QHash<int, SharedFormula> overwrittenFormulas;
};

} // namespace automation::excel
