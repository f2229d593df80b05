#pragma once

#include <QHash>
#include <QPoint>
#include <QSet>

namespace automation::excel {

// The text of formulas. Nothing here calculates. Names in keys and sets are case-folded.

/// What has happened to the things that formulas name.
struct Renaming
{
    QHash<QString, QString> sheets; ///< The new name by the old; empty for a deleted sheet.
    QSet<QString> lostTables;
};

/// The formula with the new names, and with "#REF!" for what is gone.
QString renamed(const QString &formula, const Renaming &renaming);
/// The formula as copied to the cell \a offset away: references without "$" move along.
QString moved(const QString &formula, QPoint offset);
/// Whether the result may depend on cells of another sheet.
bool looksBeyondItsSheet(const QString &formula);

} // namespace automation::excel
