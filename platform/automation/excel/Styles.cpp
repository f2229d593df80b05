/*
 * Derives new cell formats from existing ones and stores them in the workbook's style part. A
 * format refers to a font, a fill and a border by their positions in lists, and each list is
 * mirrored by a Pool that knows its entries by their XML. The constructor fills gaps, loads the
 * pools and checks the references. After that, changed() copies a format, has apply() alter the
 * copy and lets the pool drop it if an equal one exists. Entries already registered are neither
 * removed nor reordered, so numbers stay valid.
 */
#include "Styles.h"

#include "Schema.h"
#include "Unusable.h"

namespace automation::excel {

// Excel takes the first two fills to be these, whatever a file says.
const char *const Styles::Blank =
    "<styleSheet xmlns='" SPREADSHEET_NAMESPACE "'>"
    "<fonts><font><sz val='11'/><name val='Calibri'/><family val='2'/></font></fonts>"
    "<fills><fill><patternFill patternType='none'/></fill>"
    "<fill><patternFill patternType='gray125'/></fill></fills>"
    "<borders><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs><xf numFmtId='0' fontId='0' fillId='0' borderId='0'/></cellStyleXfs>"
    "<cellXfs><xf numFmtId='0' fontId='0' fillId='0' borderId='0' xfId='0'/></cellXfs>"
    "<cellStyles><cellStyle name='Normal' xfId='0' builtinId='0'/></cellStyles>"
    "</styleSheet>";

// Some programs leave out the lists that they do not use.
static void complete(Node root)
{
    pugi::xml_document blank;
    blank.load_string(Styles::Blank);
    Node previous = root.child("numFmts");
    for (const Node blankList : blank.document_element()) {
        // The lists have a fixed order in the format, so the one before goes along to place a list
        // that is missing.
        Node list = ensureChild(root, blankList.name(), {previous.name()});
        Node entry = list.first_child();
        // Keeps the entries that exist and adds only the missing tail: a list with one fill gets
        // the second blank fill, and a list with two or more stays as it is.
        for (const Node blankEntry : blankList)
            entry = (entry ? entry : list.append_copy(blankEntry)).next_sibling();
        previous = list;
    }
}

static void setColour(Node colour, uint rgb)
{
    constexpr uint Opaque = 0xFF000000;
    // The opaque alpha also keeps the text at eight digits: 0x00FF00 becomes FF00FF00 instead of
    // FF00.
    setAttribute(colour, "rgb", QByteArray::number(rgb | Opaque, 16).toUpper().constData());
}

static Node appendFont(Node fonts, Node model, bool bold)
{
    Node font = fonts.append_copy(model);
    // Removing the mark first gives bold one spelling, whatever the model had, so that equal fonts
    // have equal XML and keep() can match them.
    font.remove_child("b");
    if (bold)
        font.prepend_child("b");
    return font;
}

static Node appendFill(Node fills, uint rgb)
{
    Node pattern = fills.append_child("fill").append_child("patternFill");
    setAttribute(pattern, "patternType", "solid");
    // A solid pattern is painted in its foreground colour.
    setColour(pattern.append_child("fgColor"), rgb);
    return pattern.parent();
}

static Node appendBorder(Node borders, uint rgb)
{
    Node border = borders.append_child("border");
    // The format prescribes this order of the sides, with the diagonal last even when empty.
    for (const char *name : {"left", "right", "top", "bottom"}) {
        Node side = border.append_child(name);
        setAttribute(side, "style", "thin");
        setColour(side.append_child("color"), rgb);
    }
    border.append_child("diagonal");
    return border;
}

// Expects an entry just appended to the end of the list, and returns its number or that of an
// equal one. With three entries, a new one gets number 3 and the count becomes 4. A duplicate is
// removed, so the caller must not use the node afterwards.
int Styles::Pool::keep(Node entry)
{
    const QByteArray xml = toXml(entry);
    if (numbers.contains(xml)) {
        list.remove_child(entry);
    } else {
        numbers.insert(xml, int(entries.size()));
        entries.push_back(entry);
        setAttribute(list, "count", entries.size());
    }
    return numbers.value(xml);
}

Styles::Styles(Part &part)
    : part(part)
{
    // This already marks the part as edited, so it is saved from the tree even if no format
    // changes.
    complete(part.edit());
    const std::pair<Pool *, const char *> pools[] = {
        {&fonts, "fonts"}, {&fills, "fills"}, {&borders, "borders"}, {&formats, "cellXfs"}};
    for (const auto &[pool, name] : pools) {
        pool->list = part.root().child(name);
        for (const Node entry : pool->list) {
            // Numbers are positions among the elements, and stray text in a list would shift them.
            require(entry.type() == pugi::node_element, "the styles are damaged");
            // Equal entries in the file all stay in the list, so cells keep their numbers; lookups
            // find the last of them.
            pool->numbers.insert(toXml(entry), int(pool->entries.size()));
            pool->entries.push_back(entry);
        }
        setAttribute(pool->list, "count", pool->entries.size());
    }
    // Later code indexes the pools without a check, so a font number 3 with only three fonts must
    // fail here. A missing attribute counts as 0, which exists thanks to complete().
    for (const Node format : formats.entries) {
        require(format.attribute("fontId").as_uint() < fonts.entries.size()
                    && format.attribute("fillId").as_uint() < fills.entries.size()
                    && format.attribute("borderId").as_uint() < borders.entries.size(),
                "the styles are damaged");
    }
}

bool Styles::isText(int format) const
{
    return formats.entries[format].attribute("numFmtId").as_int() == Restyle::Text;
}

int Styles::changed(int format, Restyle change)
{
    // Packs the request into one number: the value in the low 32 bits, the aspect in the next 4
    // and the format above. An aspect of 16 or more would run into the format's bits.
    const quint64 key = quint64(format) << 36 | quint64(change.aspect) << 32 | change.value;
    if (const auto known = knownChanges.constFind(key); known != knownChanges.constEnd())
        return *known;
    // Other cells may share the format, so a copy is changed. If the change makes no difference,
    // keep() returns the number of an equal format.
    const Node copy = formats.list.append_copy(formats.entries[format]);
    apply(copy, change);
    return knownChanges[key] = formats.keep(copy);
}

void Styles::apply(Node format, Restyle change)
{
    const uint value = change.value;
    // The flag tells readers that the format's own setting counts rather than that of its cell
    // style.
    const auto use = [&](const char *attribute, const char *flag, int number) {
        setAttribute(format, attribute, number);
        setAttribute(format, flag, 1);
    };
    const auto align = [&](const char *attribute, auto setting) {
        // The element is reused, so setting the horizontal alignment keeps a vertical one or
        // wrapping.
        setAttribute(ensureChild(format, "alignment"), attribute, setting);
        setAttribute(format, "applyAlignment", 1);
    };

    switch (change.aspect) {
    case Restyle::Bold: {
        // Starts from the format's present font, so its name, size and colour survive.
        const Node model = fonts.entries[format.attribute("fontId").as_uint()];
        return use("fontId", "applyFont", fonts.keep(appendFont(fonts.list, model, value)));
    }
    case Restyle::Fill:
        return use("fillId", "applyFill", fills.keep(appendFill(fills.list, value)));
    case Restyle::Border:
        return use("borderId", "applyBorder", borders.keep(appendBorder(borders.list, value)));
    case Restyle::HorizontalAlignment:
        return align("horizontal", value == Restyle::Left ? "left" : "center");
    case Restyle::VerticalAlignment:
        return align("vertical", "center");
    case Restyle::Wrap:
        return align("wrapText", value);
    case Restyle::NumberFormat:
        // Here the value is itself the id of a number format; for Decimals, an id has to be found
        // or made first.
        return use("numFmtId", "applyNumberFormat", int(value));
    case Restyle::Decimals:
        return use("numFmtId", "applyNumberFormat", numberFormatFor(value));
    // Switching off removes the attribute instead of writing 0, so the XML can equal that of a
    // format that never had it.
    case Restyle::MarkedAsText:
        if (value)
            setAttribute(format, "quotePrefix", 1);
        else
            format.remove_attribute("quotePrefix");
    }
}

int Styles::numberFormatFor(uint decimals)
{
    constexpr int FirstCustomId = 164;
    // Two decimals give "0.00", none gives "0".
    const QByteArray code = decimals > 0 ? "0." + QByteArray(int(decimals), '0') : QByteArray("0");
    Node list = ensureChild(part.edit(), "numFmts");
    if (const Node known = list.find_child_by_attribute("formatCode", code))
        return known.attribute("numFmtId").as_int();

    // Conditional formats define number formats too, outside the list.
    QSet<int> taken;
    // Elements without the attribute add 0, which does no harm as the search starts at 164.
    forEachElement(part.root(), [&](Node node) { taken << node.attribute("numFmtId").as_int(); });
    int id = FirstCustomId;
    // If 164 and 165 are taken, the new format gets 166. Lower ids are left to the built-in
    // formats.
    while (taken.contains(id))
        ++id;
    Node format = list.append_child("numFmt");
    setAttribute(format, "numFmtId", id);
    setAttribute(format, "formatCode", code.constData());
    setAttribute(list, "count", std::distance(list.begin(), list.end()));
    return id;
}

} // namespace automation::excel
