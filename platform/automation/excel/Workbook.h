#pragma once

#include "Package.h"
#include "Worksheet.h"

#include <optional>

namespace automation::excel {

struct Sheet
{
    QString name;
    Node entry; ///< In the workbook's list; null once the sheet is deleted.
    Relationship relationship;
    std::optional<Worksheet> cells; ///< None for a sheet that is a chart.

    bool isVisible() const;
};

struct DefinedName
{
    QString name;
    QString formula;
};

/// A workbook in memory. Its operations refuse, with null or false, what Excel refuses. Sheets
/// stay valid, also deleted ones, for as long as it lives.
class Workbook
{
public:
    /// A new workbook with one empty sheet.
    Workbook();
    /// Throws Unusable unless the file is a sound workbook.
    explicit Workbook(const QString &path);

    const QVector<Sheet *> &sheets() const { return order; }
    /// The sheet of that name, ignoring case.
    Sheet *sheet(const QString &name) const { return byName.value(name.toCaseFolded()); }

    Sheet *addBefore(Sheet &next);
    bool moveBefore(Sheet &sheet, Sheet &next);
    bool rename(Sheet &sheet, const QString &name);
    bool remove(Sheet &sheet);
    bool show(Sheet &sheet);

    /// The names that hold for that sheet alone.
    QVector<DefinedName> namesOf(Sheet &sheet);
    /// Adds such a name, in the place of one that differs in case at most.
    void defineHidden(Sheet &sheet, const DefinedName &name);

    /// Has everything that points at a sheet follow the changes above. That takes a pass over
    /// the whole package, so it waits until names are used, a formula is added or the workbook
    /// is saved.
    void settle();
    /// Throws Unusable, leaving the file as it was, when it cannot be saved.
    void save(const QString &path);

    /// Whether nothing has changed since the workbook was opened or saved.
    bool saved = true;

private:
    void load();
    Sheet &adopt(Node entry, const Relationship &relationship);
    Sheet &append();
    bool isLocked() const;
    std::vector<Node> nameEntries(Sheet &sheet);
    int firstVisible(const Sheet *except = nullptr) const;

    Package package;
    Part *part = nullptr;
    std::optional<Styles> styles;
    QStringList sharedStrings;
    std::deque<Sheet> storage;
    QVector<Sheet *> order;
    QHash<QString, Sheet *> byName;
    QVector<QPair<Sheet *, QString>> settled; ///< The order and names that pointers go by.
    QSet<uint> takenIds;
};

} // namespace automation::excel
