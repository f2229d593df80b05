/*
 * Finds a frame's recorders and works out which of their channels have a linked camera, going from
 * the channel's attribute to the camera and on to its group.
 */
#include "NvrChannels.h"

#include "ElementTypes.h"
#include "Elements.h"
#include "Figures.h"

#include <PlotmereFramework/Services.h>

#include <QStringBuilder>

// Far above any recorder; it keeps a damaged channel count from hanging the host.
constexpr int MostChannels = 65536;

QList<Element *> nvrsOf(DataFrame *frame)
{
    return frame->elements(ElementCategory::singles(ElementType::Nvr)).values();
}

QVector<int> linkedChannels(Element *nvr)
{
    QVector<int> channels;
    DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
    if (!frame)
        return channels;

    // Channels count from 1, so a count that is missing, negative or not a number gives an empty
    // list.
    const int count = wholeNumber(attributeOf(nvr, QStringLiteral("specifications/IpcNumber")));
    for (int channel = 1; channel <= qMin(count, MostChannels); ++channel) {
        const QString cameraKey = channelKey(channel, QStringLiteral("cameraid"));
        if (!nvr->hasAttribute(cameraKey))
            continue;
        Element *camera = frame->element(attributeText(nvr, cameraKey));
        // The link is tested against the camera's parent, so a camera that is gone or has no
        // parent drops out.
        Element *group = camera ? camera->parentElement() : nullptr;
        if (group && frame->isLinked(nvr, group))
            channels.append(channel);
    }
    return channels;
}

QString channelKey(int channel, const QString &attribute)
{
    return QLatin1String("channel/") % QString::number(channel) % '/' % attribute;
}
