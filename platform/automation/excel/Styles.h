#pragma once

#include "Part.h"

#include <QHash>

namespace automation::excel {

/// One change to the format of a cell.
struct Restyle
{
    enum Aspect {
        Bold,                ///< 0 or 1.
        Fill,                ///< A QRgb.
        Border,              ///< A QRgb, for thin lines on all four sides.
        HorizontalAlignment, ///< An Alignment.
        VerticalAlignment,   ///< An Alignment.
        Wrap,                ///< 0 or 1.
        NumberFormat,        ///< General or Text.
        Decimals,            ///< A number format with this many places.
        MarkedAsText,        ///< 0 or 1; Excel then shows the apostrophe when the cell is edited.
    };
    enum BuiltInFormat { General = 0, Text = 49 };
    enum Alignment { Left, Centre };

    Aspect aspect;
    uint value;
};

/// The cell formats of a workbook. A cell names its format by number, and many cells share one,
/// so formats are added and never changed.
class Styles
{
public:
    /// What a new workbook starts with.
    static const char *const Blank;

    /// Throws Unusable when the part is damaged.
    explicit Styles(Part &part);

    int count() const { return int(formats.entries.size()); }
    bool isText(int format) const;
    /// The number of the format that is \a format with \a change.
    int changed(int format, Restyle change);

private:
    /// A list of the part, in which equal entries are kept once.
    struct Pool
    {
        Node list;
        std::vector<Node> entries;
        QHash<QByteArray, int> numbers;

        /// The number of the entry just appended to the list, or of its older twin.
        int keep(Node entry);
    };

    void apply(Node format, Restyle change);
    int numberFormatFor(uint decimals);

    Part &part;
    Pool fonts, fills, borders, formats;
    QHash<quint64, int> knownChanges;
};

} // namespace automation::excel
