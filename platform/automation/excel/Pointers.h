#pragma once

#include "Formulas.h"
#include "Package.h"

namespace automation::excel {

/// Everything in a package that names cells, sheets or tables: the formulas of cells, charts,
/// defined names, validations and conditional formats, links, and the sources of pivot tables.
/// It is a snapshot, for use at once.
class Pointers
{
public:
    explicit Pointers(const Package &package);

    void follow(const Renaming &renaming);
    bool mentionTable(const QString &name) const;
    /// Removes the stored results that changed cells may have made wrong. Programs that would
    /// trust them then calculate.
    void dropStaleResults();

private:
    struct Pointer
    {
        Part *part;
        Node node;
    };

    std::vector<Pointer> formulas, links, pivotSources;
};

/// Has the workbook part follow its sheets to their \a newPositions, listed by the old ones; -1
/// stands for a deleted sheet.
void followPositions(Node workbook, const QVector<int> &newPositions, int firstVisible);

} // namespace automation::excel
