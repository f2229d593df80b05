#include "DesignFile.h"

#include "JsonNode.h"
#include "framework/Workspace.h"
#include "toolkit/TargetPath.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace standin {

static QJsonValue parseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DesignError{"cannot be read: " + file.errorString()};
    const QByteArray bytes = file.readAll();

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's offset lies just behind what it stumbled over.
        const QByteArray before = bytes.left(qMax(0, error.offset - 1));
        throw DesignError{QString("line %1, column %2: not JSON: %3")
                              .arg(before.count('\n') + 1)
                              .arg(before.size() - before.lastIndexOf('\n'))
                              .arg(error.errorString())};
    }
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

static QVector<DeviceParameterTreeItem> readProduct(const JsonNode &product)
{
    QVector<DeviceParameterTreeItem> groups;
    for (const JsonNode &groupNode : product.items()) {
        DeviceParameterTreeItem group{groupNode["name"].text(), {}};
        for (const JsonNode &parameterNode : groupNode["parameters"].optionalItems()) {
            DeviceParameterTreeItem parameter{parameterNode["name"].text(), {}};
            for (const JsonNode &value : parameterNode["values"].optionalItems())
                parameter.children.append({value.text(), {}});
            group.children.append(parameter);
        }
        groups.append(group);
    }
    return groups;
}

static QVariant readAttribute(const JsonNode &attribute)
{
    if (attribute.value().isString() || attribute.value().isDouble())
        return attribute.value().toVariant();
    if (!attribute.value().isArray())
        attribute.fail("expected a text, a number or a list of texts");
    QStringList texts;
    for (const JsonNode &item : attribute.items())
        texts << item.text();
    return texts;
}

static void readElement(const JsonNode &node, DesignFrame &frame, DesignElement *group)
{
    QVariantHash attributes;
    const JsonNode attributesNode = node["attributes"];
    for (const JsonNode &attribute : attributesNode.optionalFields())
        attributes.insert(attribute.key(), readAttribute(attribute));

    const QString id = node["id"].text();
    DesignElement *element = frame.add(id, node["type"].text(), attributes, group);
    if (!element)
        node["id"].fail(QString("the id \"%1\" is used twice in this frame").arg(id));

    if (const JsonNode at = node["at"]; at.exists()) {
        const auto [x, y] = at.pair();
        element->position = QPointF(x.number(), y.number());
    }
    for (const JsonNode &member : node["members"].optionalItems())
        readElement(member, frame, element);
}

static void readLink(const JsonNode &node, DesignFrame &frame)
{
    const auto [first, second] = node.pair();
    if (frame.link(first.text(), second.text()))
        return;
    const JsonNode &unknown = frame.element(first.text()) ? second : first;
    unknown.fail(QString("no element has the id \"%1\"").arg(unknown.text()));
}

static std::unique_ptr<DesignFrame> readFrame(const JsonNode &node)
{
    auto frame = std::make_unique<DesignFrame>(node["id"].text());
    for (const JsonNode &element : node["elements"].items())
        readElement(element, *frame, nullptr);
    for (const JsonNode &link : node["links"].optionalItems())
        readLink(link, *frame);
    return frame;
}

static Design readDesign(const JsonNode &root)
{
    Design design;
    if (const JsonNode language = root["language"]; language.exists())
        design.language = language.wholeNumber();
    for (const JsonNode &product : root["products"].optionalFields())
        design.products.insert(product.key(), readProduct(product));

    // A frame's id names its undo history, so two frames cannot share one.
    QSet<QString> frameIds;
    for (const JsonNode &node : root["frames"].items()) {
        const QString id = node["id"].text();
        if (frameIds.contains(id))
            node["id"].fail(QString("the frame id \"%1\" is used twice").arg(id));
        frameIds.insert(id);
        design.frames.push_back(readFrame(node));
    }
    return design;
}

void openDesignFile(const QString &path)
{
    try {
        workspace().design = readDesign(JsonNode(parseFile(path)));
    } catch (const DesignError &error) {
        static const QRegularExpression lineBreak("\\R");
        throw DesignError{QString(path + ": " + error.line).replace(lineBreak, " ")};
    }
    const auto &frames = workspace().design.frames;
    workspace().currentFrame = frames.empty() ? nullptr : frames.front().get();
    setTargetFolder(QFileInfo(path).absolutePath());
}

} // namespace standin
