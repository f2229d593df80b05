#pragma once

#include <QJsonValue>

#include <vector>

namespace standin {

/// A value of the design file that knows its place there. Asking for a kind of value that it does
/// not hold throws a DesignError that names the place, as in "frames[0].elements[2].id".
class JsonNode
{
public:
    explicit JsonNode(QJsonValue value, QString parentPlace = {}, QString key = {});

    const QJsonValue &value() const { return value_; }
    /// The name under which an object holds this value.
    QString key() const { return key_; }
    bool exists() const { return !value_.isUndefined(); }

    QString text() const;
    double number() const;
    int wholeNumber() const;

    /// A field of this object, which may not exist.
    JsonNode operator[](const char *key) const;
    /// The fields of this object; none when it is left out.
    std::vector<JsonNode> optionalFields() const;

    std::vector<JsonNode> items() const;
    /// The items of this list; none when it is left out.
    std::vector<JsonNode> optionalItems() const;
    /// The items of a list of exactly two.
    std::pair<JsonNode, JsonNode> pair() const;

    [[noreturn]] void fail(const QString &problem) const;

private:
    QString place() const;
    void expect(bool holds, const char *kind) const;

    QJsonValue value_;
    QString parentPlace;
    QString key_;
};

} // namespace standin
