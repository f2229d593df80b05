/*
 * Helpers for editing workbook XML in place through pugixml, and for turning text into its stored
 * form and back. A Node is only a handle, so what the helpers change is the caller's tree.
 * encodeText and decodeText mirror each other: what XML cannot hold travels as an escape, and text
 * that merely looks like an escape gets its underscore escaped, so it comes back unchanged.
 */
#include "Xml.h"

#include "Spreadsheet.h"

#include <QRegularExpression>

#include <cstring>

namespace automation::excel {

std::string_view localName(std::string_view name)
{
    // Without a colon, find() gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return name.substr(name.find(':') + 1);
}

Node ensureChild(Node parent, const char *name, Names before)
{
    if (const Node child = parent.child(name))
        return child;
    // Going backwards finds the last of the predecessors present. If there is none, the new
    // element has to come first.
    for (Node child = parent.last_child(); child; child = child.previous_sibling()) {
        if (isOneOf(child.name(), before))
            return parent.insert_child_after(name, child);
    }
    return parent.prepend_child(name);
}

void removeFromList(Node node)
{
    // The parent must be fetched first, as a removed node no longer leads to it.
    Node list = node.parent();
    list.remove_child(node);
    list.remove_attribute("count");
    if (!list.first_child())
        list.parent().remove_child(list);
}

QString relationshipIdOf(Node node)
{
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (QByteArray(attribute.name()).endsWith(":id"))
            return attribute.value();
    }
    return {};
}

QByteArray toXml(Node node, const char *prologue)
{
    struct Writer : pugi::xml_writer
    {
        void write(const void *data, size_t size) override
        {
            bytes.append(static_cast<const char *>(data), int(size));
        }
        QByteArray bytes;
    } writer;
    writer.bytes = prologue;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

// A closing underscore is not asked for, since the next character's escape may supply one:
// "_x0041" before U+0001 would be stored as "_x0041_x0001_" and read back as "A" and more.
static bool needsEscape(const QString &text, int index)
{
    constexpr int EscapeLength = sizeof "_x0000_" - 1;
    static const QRegularExpression escape(QStringLiteral("^_x[0-9A-Fa-f]{4}"));
    const QChar unit = text[index];
    if (unit == '_')
        return text.midRef(index).startsWith(QLatin1String("_x"))
               && escape.match(text.mid(index, EscapeLength)).hasMatch();
    return !Spreadsheet::isStorable(text, index) && unit != '\n' && unit != '\t';
}

QByteArray encodeText(const QString &text)
{
    QByteArray stored;
    int copied = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (needsEscape(text, i)) {
            stored += text.midRef(copied, i - copied).toUtf8();
            stored += QString::asprintf("_x%04X_", text[i].unicode()).toLatin1();
            copied = i + 1;
        }
    }
    // After any escape, copied is at least 1, so 0 means that nothing was replaced.
    return copied == 0 ? text.toUtf8() : stored + text.midRef(copied).toUtf8();
}

QString decodeText(const char *stored)
{
    // Decoding drops a byte order mark at the start, where it is part of the text here.
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    QString text = QString::fromUtf8(stored);
    if (std::strncmp(stored, Mark.data(), Mark.size()) == 0)
        text.prepend(QChar::ByteOrderMark);
    if (!std::strstr(stored, "_x"))
        return text;

    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString decoded;
    int copied = 0;
    // Matches do not overlap: in "_x005F_x0041_" the first one takes the middle underscore, which
    // leaves "_x0041_" as the text.
    for (auto matches = escape.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        decoded += text.midRef(copied, match.capturedStart() - copied);
        decoded += QChar(match.capturedRef(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return decoded.append(text.midRef(copied));
}

QString stringIn(Node item)
{
    // A missing "t" gives an empty string, so plain text and runs need no case of their own.
    QString text = decodeText(item.child_value("t"));
    for (const Node run : item.children("r"))
        text += decodeText(run.child_value("t"));
    return text;
}

} // namespace automation::excel
