#pragma once

#include <QByteArray>

#include <vector>

namespace automation::excel {

struct ZipEntry
{
    QByteArray name;
    QByteArray bytes;
};
using ZipEntries = std::vector<ZipEntry>;

/// How much a workbook may hold once unpacked. A small file can unpack to any size.
constexpr qint64 MaxUnpackedBytes = 256 << 20;

/// The files in an archive, each checked against its checksum. Throws Unusable.
ZipEntries readZip(const QString &path);
/// Replaces the file at \a path as a whole, or leaves it alone and throws Unusable.
void writeZip(const QString &path, const ZipEntries &entries);

} // namespace automation::excel
