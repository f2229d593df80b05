#pragma once

#include <QString>

/// The parts of a product key: "device.nvr.NR-16" or "plural.device.ipc.DC-200". A key of fewer
/// than three parts has neither, and a model ends at its first dot.
namespace ProductKey {

QString mainType(const QString &key);
QString model(const QString &key);

} // namespace ProductKey
