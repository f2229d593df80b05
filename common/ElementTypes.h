#pragma once

#include <QString>

/// The host's element vocabulary: the parts of which dotted type keys are made.
namespace ElementType {

template <int Size>
constexpr QLatin1String key(const char (&text)[Size])
{
    return QLatin1String(text, Size - 1);
}

constexpr QLatin1String Device = key("device");
constexpr QLatin1String Linker = key("linker");
constexpr QLatin1String Plural = key("plural");
constexpr QLatin1String Text = key("text");
constexpr QLatin1String Ipc = key("ipc");
constexpr QLatin1String Dvr = key("dvr");
constexpr QLatin1String Nvr = key("nvr");
constexpr QLatin1String Switch = key("switch");
constexpr QLatin1String AnalogCamera = key("analogCamera");
constexpr QLatin1String AnalogPtz = key("analogPTZ");
constexpr QLatin1String NetworkPtz = key("networkPTZ");
constexpr QLatin1String Mount = key("mount");
constexpr QLatin1String Housing = key("housing");
constexpr QLatin1String Lens = key("lens");
constexpr QLatin1String Auto = key("auto");
constexpr QLatin1String TenM = key("ten_m");
constexpr QLatin1String HundredM = key("hundred_m");
constexpr QLatin1String OneG = key("one_g");
constexpr QLatin1String TenG = key("ten_g");
constexpr QLatin1String Coaxial = key("coaxial");
constexpr QLatin1String Wireless = key("wireless");
constexpr QLatin1String Etc = key("etc");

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
