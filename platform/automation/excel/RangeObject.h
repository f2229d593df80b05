#pragma once

#include "Workbook.h"
#include "automation/Object.h"

namespace automation::excel {

/// A range of cells as automation sees it, or the font, borders or interior of one.
class RangeObject : public Object
{
public:
    enum Facet { Cells, Font, Borders, Interior };

    RangeObject(std::shared_ptr<Workbook> workbook, Sheet &sheet, const QRect &range,
                Facet facet = Cells);

    const QRect &area() const { return range; }
    /// Never true of a deleted sheet.
    bool isOn(const Sheet &other) const { return &sheet == &other && sheet.entry; }
    /// How many of the cells hold a value or a formula.
    int countFilled() const { return sheet.cells->countFilled(range); }

    ObjectPtr query(const Request &request) override;
    Answer call(const Request &request) override;
    Answer read(const Request &request) override;
    bool write(const Request &request) override;

private:
    /// The sheet's cells, for a change; null when the sheet is deleted or protected.
    Worksheet *edit();
    QVariant values() const;
    bool enter(Worksheet &cells, const QVariant &value);
    bool resize(Worksheet &cells, const Request &request);

    std::shared_ptr<Workbook> workbook;
    Sheet &sheet;
    QRect range;
    Facet facet;
};

} // namespace automation::excel
