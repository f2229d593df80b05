#pragma once

#include <QString>

/// The host's element vocabulary: the parts of which dotted type keys are made.
namespace ElementType {

const QLatin1String Device("device");
const QLatin1String Linker("linker");
const QLatin1String Plural("plural");
const QLatin1String Text("text");
const QLatin1String Ipc("ipc");
const QLatin1String Dvr("dvr");
const QLatin1String Nvr("nvr");
const QLatin1String Switch("switch");
const QLatin1String AnalogCamera("analogCamera");
const QLatin1String AnalogPtz("analogPTZ");
const QLatin1String NetworkPtz("networkPTZ");
const QLatin1String Mount("mount");
const QLatin1String Housing("housing");
const QLatin1String Lens("lens");
const QLatin1String Auto("auto");
const QLatin1String TenM("ten_m");
const QLatin1String HundredM("hundred_m");
const QLatin1String OneG("one_g");
const QLatin1String TenG("ten_g");
const QLatin1String Coaxial("coaxial");
const QLatin1String Wireless("wireless");
const QLatin1String Etc("etc");

} // namespace ElementType

/// Dotted keys that select elements of a data frame.
namespace ElementCategory {

/// "device": every single device.
inline QString allSingles()
{
    return ElementType::Device;
}

/// "plural.device": every device group.
inline QString allGroups()
{
    return QString(ElementType::Plural) + '.' + ElementType::Device;
}

/// The single devices of one type, as in "device.nvr".
inline QString singles(QLatin1String type)
{
    return allSingles() + '.' + type;
}

/// The groups of one type, as in "plural.device.ipc".
inline QString groups(QLatin1String type)
{
    return allGroups() + '.' + type;
}

} // namespace ElementCategory
