#pragma once

#include <QIcon>

/// The host resources that dress the report plug-in.
namespace Skin {

constexpr char StyleSheetResource[] = ":/PluginSkin/Qss/TabulonPlugin/TabulonPlugin.qss";
/// The public-data key under which the plug-in object publishes that style sheet's text.
constexpr char StyleSheetKey[] = "tabulon/stylesheet";

inline QIcon icon(const QString &fileName)
{
    return QIcon(":/CommonSkin/TabulonPlugin/Images/TabulonPlugin/" + fileName);
}

} // namespace Skin
