/*
 * Builds a design of a given size as JSON: a table of camera products beside one frame of
 * recorders, switches and camera groups. The parts refer to each other by ids that are spelled
 * anew at each use, so numbered() has to give the same text for the same number everywhere. The
 * three counts also serve as divisors and must be above zero. Nothing is random, so equal counts
 * give equal data.
 */
#include "GeneratedDesign.h"

#include "Files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int GroupSize = 16;
constexpr int Channels = 64;

QString numbered(const char *prefix, int number)
{
    // Padded to five digits, so that up to 99999 the texts sort as their numbers do.
    return QString::asprintf("%s-%05d", prefix, number);
}

QString pictureOf(int model)
{
    return numbered("picture", model) + ".png";
}

QJsonObject networkAttributes(const QString &name, int network, int number)
{
    // Scattered, so that sorting by address has work to do.
    const int host = int(number * 7919LL % 65521);
    return {{"base/text", name},
            {"network/ip", QString("10.%1.%2.%3").arg(network).arg(host / 256).arg(host % 256)},
            {"network/subnetmask", "255.255.0.0"},
            {"network/gateway", QString("10.%1.0.1").arg(network)},
            {"network/dns", "10.0.0.53"},
            {"information/remark", numbered("Cable", number)}};
}

QJsonArray parameterGroups()
{
    QJsonArray groups;
    for (const char *name : {"General", "Image", "Network"}) {
        QJsonArray parameters;
        for (int i = 0; i < 6; ++i)
            parameters << QJsonObject{{"name", numbered(name, i)},
                                      {"values", QJsonArray{"a", "b"}}};
        groups << QJsonObject{{"name", name}, {"parameters", parameters}};
    }
    return groups;
}

QJsonObject cameraGroup(int first, const DesignSize &size)
{
    // Groups take the models in turn: with 200 models, the group from camera 3200 is back at model
    // 0.
    const int model = first / GroupSize % size.models;
    const QString type = "device.ipc." + numbered("CAM", model);
    QJsonArray members;
    // The last group may be short: of 1,000 cameras, the one from 992 on holds 8.
    for (int camera = first; camera < qMin(first + GroupSize, size.cameras); ++camera) {
        QJsonObject attributes = networkAttributes(numbered("Camera", camera), 1, camera);
        attributes["specifications/Picture"] = pictureOf(model);
        members << QJsonObject{
            {"id", numbered("camera", camera)}, {"type", type}, {"attributes", attributes}};
    }
    return {{"id", numbered("group", first)}, {"type", "plural." + type}, {"members", members}};
}

QJsonObject recorder(int number, const DesignSize &size)
{
    QJsonObject attributes = networkAttributes(QString("Recorder %1").arg(number + 1), 2, number);
    attributes["specifications/IpcNumber"] = Channels;
    for (int channel = 1; channel <= Channels; ++channel) {
        const QString n = QString::number(channel);
        // Past the last camera, channels start again at the first: with 10,000 cameras, recorder
        // 156 begins at 9984, and its channel 17 gets camera 0.
        const int camera = (number * Channels + channel - 1) % size.cameras;
        const int megabits = 2 + number % 7;
        attributes["channel/" + n + "/cameraid"] = numbered("camera", camera);
        for (const char *kind : {"network", "recording", "playback"})
            attributes["channel/" + n + '/' + kind + "/bandwidth"] = megabits;
        attributes["channel/" + n + "/recording/bitrate"] = megabits * 1024;
        attributes["recordWeeks/" + n] = 4;
        attributes["record/" + n] = "1,24;2,24;3,24;4,24;5,24;6,24;7,24";
    }
    return {
        {"id", numbered("nvr", number)}, {"type", "device.nvr.NR-64"}, {"attributes", attributes}};
}

/// A chain of switches, each with one recorder and its share of the camera groups.
QJsonObject frame(const DesignSize &size)
{
    QJsonArray elements;
    QJsonArray links;
    const auto addAtSwitch = [&](const QJsonObject &element, int number) {
        elements << element;
        links << QJsonArray{element["id"], numbered("switch", number)};
    };
    for (int nvr = 0; nvr < size.nvrs; ++nvr) {
        addAtSwitch(recorder(nvr, size), nvr);
        addAtSwitch({{"id", numbered("switch", nvr)}, {"type", "device.switch.SW-48"}},
                    qMax(0, nvr - 1));
    }
    // Four groups share a switch: those from 64, 80, 96 and 112 go to switch 1, beside the
    // recorder whose channels name the same cameras.
    for (int first = 0; first < size.cameras; first += GroupSize)
        addAtSwitch(cameraGroup(first, size), first / Channels % size.nvrs);
    return {{"id", "Generated"}, {"elements", elements}, {"links", links}};
}

} // namespace

QString generateDesign(const QString &folder, DesignSize size)
{
    QDir().mkpath(folder);
    QJsonObject products;
    for (int model = 0; model < size.models; ++model) {
        // The key must match the end of the type in cameraGroup(), as in "device.ipc.CAM-00003".
        products[numbered("CAM", model)] = parameterGroups();
        QFile::copy(SOURCE_DIR "/examples/pictures/dome.png", folder + '/' + pictureOf(model));
    }
    const QJsonObject design{{"products", products}, {"frames", QJsonArray{frame(size)}}};
    QString path = folder + "/design.json";
    writeFile(path, QJsonDocument(design).toJson(QJsonDocument::Compact));
    return path;
}
