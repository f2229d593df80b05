#include "SheetNames.h"

#include "Spreadsheet.h"

// Cutting comes first, since it can leave an apostrophe or half a character at the end.
static QString validName(const QString &stem, const QString &suffix)
{
    QString name = stem.left(Spreadsheet::MaxSheetNameLength - suffix.size()) + suffix;
    for (int i = 0; i < name.size(); ++i) {
        if (!Spreadsheet::isAllowedInSheetName(name, i))
            name[i] = '_';
    }
    return name;
}

// Excel keeps this name for a sheet of its own.
SheetNames::SheetNames()
    : taken{QStringLiteral("history")}
{
}

QString SheetNames::take(const QString &wanted)
{
    const QString stem = validName(wanted.isEmpty() ? QStringLiteral("Sheet") : wanted, {});
    QString name = stem;
    for (int number = 2; taken.contains(name.toCaseFolded()); ++number)
        name = validName(stem, QStringLiteral(" (%1)").arg(number));
    taken.insert(name.toCaseFolded());
    return name;
}
