#pragma once

#include <QHash>
#include <QRect>
#include <QSet>

namespace automation::excel {

// The text of formulas. Nothing here calculates. Names in keys and sets are case-folded.

/// What has happened to the things that formulas name.
struct Renaming
{
    QHash<QString, QString> sheets; ///< The new name by the old; empty for a deleted sheet.
    QSet<QString> lostTables;
};

/// A rectangle of cells on a sheet.
struct Reference
{
    QString sheet;
    QRect range;
};

/// "Data!$A$1:$C$3", "Data!$A$1", "Data!$A:$C" or "Data!$1:$3"; no sheet for any other formula.
Reference parseReference(const QString &formula);
QString referenceText(const Reference &reference);
/// What may stand before "!", whatever the names.
QString quotedSheets(QString names);

/// The formula with the new names, and with "#REF!" for what is gone.
QString renamed(const QString &formula, const Renaming &renaming);
/// The formula as copied to the cell \a offset away: references without "$" move along.
QString moved(const QString &formula, QPoint offset);
/// Whether the result may depend on cells of another sheet.
bool looksBeyondItsSheet(const QString &formula);

} // namespace automation::excel
