#pragma once

#include <PlotmereFramework/Element.h>

#include <QVector>

class DataFrame;

/// The frame's single NVRs, in the order of their ids.
QList<Element *> nvrsOf(DataFrame *frame);

/// The numbers of the NVR's channels whose camera is linked to it, in the current data frame.
QVector<int> linkedChannels(Element *nvr);

/// The key of one of a channel's attributes, as in "channel/3/cameraid".
QString channelKey(int channel, const QString &attribute);
