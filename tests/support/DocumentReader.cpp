/*
 * Turns documents into plain values that tests can compare, by way of LibreOffice's flat XML.
 * readDocuments() copies the inputs, converts them in one run and gives each result to a fresh
 * FlatDocument. That one first indexes the styles by name, then walks the body in order, looking
 * up fonts, widths and borders through the index. Every input yields one entry in the same
 * position, and one that could not be converted stays unreadable.
 */
#include "DocumentReader.h"

#include "Readers.h"

#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <string_view>

namespace {

using Node = pugi::xml_node;

// Converts a length with a two-letter unit to whole points: "2.54cm" gives 72 and "10mm" gives 28,
// from 28.35. Other units count as points, so "12pt" gives 12, and an empty text gives 0.
int points(const QString &length)
{
    static const QHash<QString, double> units{{"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}};
    return qRound(length.chopped(2).toDouble() * units.value(length.right(2), 1));
}

// Reads a repeat count, which OpenDocument leaves out when it is one.
int countIn(Node node, const char *attribute)
{
    return node.attribute(attribute).as_int(1);
}

/// Takes apart the flat OpenDocument file that LibreOffice made of a document.
class FlatDocument
{
public:
    ReadDocument read(const QString &path);

private:
    struct Text
    {
        QString text;
        QStringList fonts;
    };

    QString styleProperty(const QString &style, const char *name) const;
    QString fontOf(Node textNode) const;
    void collect(Node parent, Text &text);
    bool isBordered(Node cell) const;
    ReadDocument::Table readTable(Node node);

    QHash<QString, Node> styles;
    ReadDocument document;
};

ReadDocument FlatDocument::read(const QString &path)
{
    pugi::xml_document xml;
    // Keeps text nodes of white space alone; without the flag, a space standing by itself between
    // two formatted stretches would be lost.
    if (!xml.load_file(qUtf8Printable(path), pugi::parse_default | pugi::parse_ws_pcdata))
        return {};
    // The stored nodes are handles into xml, so the index is of use only until this method
    // returns.
    for (const pugi::xpath_node &style : xml.select_nodes("//style:style"))
        styles.insert(style.node().attribute("style:name").value(), style.node());

    // Takes only the direct children of the body, so paragraphs inside table cells are not listed
    // here a second time. Each table or paragraph adds one entry to both lists, which keeps their
    // indices in step.
    for (const pugi::xpath_node &block : xml.select_nodes("//office:text/*")) {
        const std::string_view name = block.node().name();
        Text text;
        if (name == "table:table") {
            document.tables << readTable(block.node());
            text.text = "<table>";
        } else if (name == "text:p") {
            collect(block.node(), text);
        } else {
            continue;
        }
        document.paragraphs << text.text;
        document.fonts << text.fonts.join(' ');
    }

    const Node page = xml.select_node("//style:page-layout-properties[@fo:page-width]").node();
    // A page of 21cm with margins of 2cm gives 595 - 57 - 57 = 481. Each length is rounded by
    // itself, so the result can be a point off the exact width.
    document.textWidth = points(page.attribute("fo:page-width").as_string("0in"))
                         - points(page.attribute("fo:margin-left").as_string("0in"))
                         - points(page.attribute("fo:margin-right").as_string("0in"));
    // This is the style in which LibreOffice shows a file whose format it does not know.
    document.readable = !document.paragraphs.isEmpty() && !styles.contains("Preformatted_20_Text");
    return document;
}

// Looks in the style's property elements first and then up its chain of parents. An unknown name
// gives a null node, which ends the recursion with an empty text.
QString FlatDocument::styleProperty(const QString &style, const char *name) const
{
    const Node node = styles.value(style);
    for (const Node properties : node) {
        if (const pugi::xml_attribute value = properties.attribute(name))
            return value.value();
    }
    return node ? styleProperty(node.attribute("style:parent-style-name").value(), name) : "";
}

QString FlatDocument::fontOf(Node textNode) const
{
    // Climbs from the text through its spans to the paragraph and beyond until a style gives a
    // value. Size and weight are sought separately: a span that is only bold, in a paragraph of
    // 10pt, yields "10b".
    const auto inherited = [&](const char *name) {
        QString value;
        for (Node node = textNode; node && value.isEmpty(); node = node.parent())
            value = styleProperty(node.attribute("text:style-name").value(), name);
        return value;
    };
    const auto font = [&](const char *size, const char *weight) {
        return inherited(size).remove("pt") + (inherited(weight) == "bold" ? "b" : "");
    };
    // A style has a font for each of three kinds of script.
    const QString text = textNode.value();
    if (text.isRightToLeft())
        return font("style:font-size-complex", "style:font-weight-complex");
    // The first character decides for the whole stretch, even if other scripts follow it.
    if (text.front().script() == QChar::Script_Han)
        return font("style:font-size-asian", "style:font-weight-asian");
    return font("fo:font-size", "fo:font-weight");
}

// Appends to the given Text, so spans nested at any depth, and several calls in a row, build up
// one text and one list of fonts. Pictures go to the document instead, also those found in table
// cells.
void FlatDocument::collect(Node parent, Text &text)
{
    for (const Node node : parent) {
        const std::string_view name = node.name();
        if (node.type() == pugi::node_pcdata) {
            text.text += node.value();
            if (const QString font = fontOf(node); !text.fonts.endsWith(font))
                text.fonts << font;
        } else if (name == "text:s") {
            text.text += QString(countIn(node, "text:c"), ' ');
        } else if (name == "text:tab") {
            text.text += '\t';
        } else if (name == "text:line-break") {
            text.text += '\n';
        } else if (name == "draw:frame") {
            // The frame is not descended into, or the encoded picture would end up in the text.
            const char *data = node.child("draw:image").child_value("office:binary-data");
            document.pictures.append({QImage::fromData(QByteArray::fromBase64(data)),
                                      {points(node.attribute("svg:width").value()),
                                       points(node.attribute("svg:height").value())}});
        } else {
            collect(node, text);
        }
    }
}

bool FlatDocument::isBordered(Node cell) const
{
    const QString style = cell.attribute("table:style-name").value();
    // The shorthand attribute is written when all four sides are alike; a cell with differing
    // sides has one attribute per side and counts as not bordered.
    return styleProperty(style, "fo:border").contains("solid");
}

ReadDocument::Table FlatDocument::readTable(Node node)
{
    ReadDocument::Table table;
    for (const Node column : node.children("table:table-column")) {
        const QString style = column.attribute("table:style-name").value();
        // One column element can stand for several: a count of 3 at 2.54cm adds 72, 72, 72.
        table.widths += QVector(countIn(column, "table:number-columns-repeated"),
                                points(styleProperty(style, "style:column-width")));
    }
    for (const Node row : node.children("table:table-row")) {
        QStringList texts, fonts;
        for (const Node cell : row.children("table:table-cell")) {
            Text text;
            // Paragraphs of one cell are joined without a separator, so "a" and "b" read as "ab".
            for (const Node paragraph : cell.children("text:p"))
                collect(paragraph, text);
            texts << text.text;
            fonts << text.fonts.join(' ');
            // Starts out true, and a single cell without borders clears it for good.
            table.bordered &= isBordered(cell);
        }
        table.texts << texts;
        table.fonts << fonts;
    }
    return table;
}

} // namespace

QVector<ReadDocument> readDocuments(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    // Numbered copies, since files from different folders may have one name.
    const QTemporaryDir folder;
    QStringList copies;
    for (const QString &path : paths) {
        // An input that is not copied keeps its place in the list, so its missing result is read
        // as an unreadable document and the others do not shift.
        copies << folder.filePath(QString::number(copies.size()) + ".doc");
        // LibreOffice would take an empty file for a blank document.
        if (QFileInfo(path).size() > 0)
            QFile::copy(path, copies.last());
    }

    QVector<ReadDocument> documents;
    const QStringList converted = convertWithLibreOffice(copies, "fodt");
    for (const QString &path : converted)
        documents << FlatDocument().read(path);
    return documents;
}
