#pragma once

#include "Part.h"

#include <QHash>

#include <deque>

namespace automation::excel {

struct Relationship
{
    QString id;
    QString kind;           ///< The end of its type, such as "worksheet".
    Part *target = nullptr; ///< Null for something outside the package.
    Part *list = nullptr;   ///< The part that holds #node.
    Node node;
};

/// The parts of a workbook file and the relationships between them. Whatever finds a package
/// damaged throws Unusable.
class Package
{
public:
    /// A package without parts.
    Package();
    explicit Package(ZipEntries entries);
    Q_DISABLE_COPY(Package)

    /// The relationships of a part, by id; with null, those of the package itself.
    QHash<QString, Relationship> relationshipsOf(const Part *source) const;
    /// A relationship of that kind; one without a target when there is none.
    Relationship related(const Part *source, const char *kind) const;
    QString contentTypeOf(const Part &part) const;
    /// Whether one of the parts is listed with that type.
    bool declares(const char *contentType) const;
    /// The parts that relationships lead to, with the parts that list those.
    QSet<Part *> reachableParts() const;

    /// Adds an XML part with a relationship to it. Its name is \a stem, a number if need be,
    /// ".xml".
    Relationship add(const Part *source, const char *kind, const QString &stem,
                     const char *contentType, const char *xml);
    /// Ends a relationship. What can then no longer be reached is not saved.
    static void remove(const Relationship &relationship);

    void save(const QString &path);

private:
    Part *find(const QString &name) const { return byName.value(name.toLower()); }
    Part &insert(ZipEntry entry);

    std::deque<Part> parts;
    QHash<QString, Part *> byName;
    QSet<Part *> strays; ///< Came without a relationship, and stay.
    QSet<QString> takenIds;
    int lastNumber = 0;
    int nodeBudget = 8'000'000; ///< Bounds the memory that the parsed XML takes.
};

} // namespace automation::excel
