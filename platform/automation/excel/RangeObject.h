#pragma once

#include "Workbook.h"
#include "automation/Object.h"

namespace excel {

/// A range of cells as automation sees it, or the font, borders or interior of one.
class RangeObject : public automation::Object
{
public:
    enum Facet { Cells, Font, Borders, Interior };

    RangeObject(std::shared_ptr<Workbook> workbook, Sheet &sheet, const QRect &range,
                Facet facet = Cells);

    automation::ObjectPtr query(const automation::Request &request) override;
    automation::Answer call(const automation::Request &request) override;
    automation::Answer read(const automation::Request &request) override;
    bool write(const automation::Request &request) override;

private:
    /// The sheet's cells, for a change; null when the sheet is deleted or protected.
    Worksheet *edit();
    QVariant values() const;
    bool enter(Worksheet &cells, const QVariant &value);
    bool resize(Worksheet &cells, const automation::Request &request);

    std::shared_ptr<Workbook> workbook;
    Sheet &sheet;
    QRect range;
    Facet facet;
};

} // namespace excel
