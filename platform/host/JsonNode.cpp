/*
 * Reads parsed JSON with checks: a getter yields the kind of value asked for or throws with the
 * value's place. A child node is built from its parent's place and its own key or index, so the
 * path grows on the way down. The checks meet in expect, and fail does the throwing.
 */
#include "JsonNode.h"

#include "DesignFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace standin {

JsonNode::JsonNode(QJsonValue value, QString parentPlace, QString key)
    : value_(std::move(value))
    , parentPlace(std::move(parentPlace))
    , key_(std::move(key))
{
}

QString JsonNode::text() const
{
    expect(value_.isString(), "a text");
    return value_.toString();
}

double JsonNode::number() const
{
    expect(value_.isDouble(), "a number");
    return value_.toDouble();
}

int JsonNode::wholeNumber() const
{
    // For a fraction toInt() falls back to 0, so 2.5 fails the comparison while 3.0 passes.
    expect(value_.isDouble() && value_.toInt() == value_.toDouble(), "a whole number");
    return value_.toInt();
}

JsonNode JsonNode::operator[](const char *key) const
{
    expect(value_.isObject(), "an object");
    return JsonNode(value_[QLatin1String(key)], place(), key);
}

std::vector<JsonNode> JsonNode::optionalFields() const
{
    expect(value_.isObject() || !exists(), "an object");
    const QJsonObject object = value_.toObject();
    const QString here = place();
    std::vector<JsonNode> fields;
    for (auto field = object.begin(); field != object.end(); ++field)
        fields.emplace_back(field.value(), here, field.key());
    return fields;
}

std::vector<JsonNode> JsonNode::items() const
{
    expect(value_.isArray(), "a list");
    const QJsonArray array = value_.toArray();
    const QString here = place();
    std::vector<JsonNode> items;
    // The index joins the parent's place and the key stays empty, which gives "frames[0]" without
    // a dot.
    for (int i = 0; i < array.size(); ++i)
        items.emplace_back(array.at(i), here + '[' + QString::number(i) + ']');
    return items;
}

std::vector<JsonNode> JsonNode::optionalItems() const
{
    return exists() ? items() : std::vector<JsonNode>();
}

std::pair<JsonNode, JsonNode> JsonNode::pair() const
{
    // toArray() is empty for anything but a list, so a wrong kind fails here too.
    expect(value_.toArray().size() == 2, "a list of two");
    const std::vector<JsonNode> both = items();
    return {both.front(), both.back()};
}

void JsonNode::fail(const QString &problem) const
{
    throw DesignError{(place().isEmpty() ? "top level" : place()) + ": " + problem};
}

QString JsonNode::place() const
{
    return parentPlace.isEmpty() || key_.isEmpty() ? parentPlace + key_ : parentPlace + '.' + key_;
}

void JsonNode::expect(bool holds, const char *kind) const
{
    if (!holds)
        fail((exists() ? "expected " : "missing, expected ") + QString(kind));
}

} // namespace standin
