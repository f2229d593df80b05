#pragma once

#include <QMap>
#include <QVariant>

/// The host's view of one undo history: step texts by position, counted from 1.
/// The host reads the fields directly, so their order and size must stay.
class InfoStepInformation : public QMap<int, QVariant>
{
public:
    virtual ~InfoStepInformation() = default;

    qint32 serial = 0;       ///< Steps recorded so far, discarded ones included.
    qint32 index = 0;        ///< Position of the newest step in effect.
    qint32 base = 0;         ///< Position below which undo does not go.
    qint32 changeSerial = 0; ///< Always equal to serial.
};
