/*
 * Reads and writes whole archives in memory through libzip. Reading unpacks one entry after
 * another against a shared allowance of bytes that shrinks as it goes. Writing packs everything
 * into a buffer first and only then hands it to SafeSave, so a failure to pack is thrown before
 * saving starts.
 */
#include "Zip.h"

#include "SafeSave.h"
#include "Unusable.h"

#include <QFileInfo>

#include <memory>
#include <zip.h>

namespace automation::excel {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

static ZipEntry readEntry(zip_t *archive, zip_uint64_t index, qint64 room)
{
    zip_stat_t stat;
    require(zip_stat_index(archive, index, 0, &stat) == 0, "an entry is damaged");
    // This must precede the allocation. As room never exceeds 256 MiB, it also keeps the casts to
    // int below from overflowing.
    require(stat.size <= zip_uint64_t(room), "it is too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive, index, 0), zip_fclose);

    // The checksum is compared only by a read that finds the end.
    QByteArray bytes(int(stat.size), Qt::Uninitialized);
    // One byte more is asked for: 0 means a proper end, 1 that the entry is longer than stated,
    // and -1 an error such as a wrong checksum.
    char beyond = 0;
    require(file && zip_fread(file.get(), bytes.data(), stat.size) == bytes.size()
                && zip_fread(file.get(), &beyond, 1) == 0,
            "an entry is damaged");
    return {stat.name, bytes};
}

ZipEntries readZip(const QString &path)
{
    require(QFileInfo(path).isFile(), "it is no file");
    const Archive archive(zip_open(QFile::encodeName(path), ZIP_RDONLY, nullptr), zip_discard);
    require(archive != nullptr, "it cannot be read as a zip archive");

    ZipEntries entries;
    qint64 room = MaxUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        ZipEntry entry = readEntry(archive.get(), zip_uint64_t(i), room);
        // After an entry of 200 MiB, the rest may hold 56 MiB together.
        room -= entry.bytes.size();
        // A name that ends in a slash stands for a folder, which has no contents to keep.
        if (!entry.name.endsWith('/'))
            entries.push_back(std::move(entry));
    }
    return entries;
}

static bool addEntry(zip_t *archive, const ZipEntry &entry)
{
    // Higher levels take several times as long for a file that is a fifth smaller.
    constexpr zip_uint32_t FastestLevel = 1;
    // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close(), so the
    // entries must live until then.
    zip_source_t *source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful zip_file_add() takes over the source.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, FastestLevel) == 0;
}

static QByteArray packed(const ZipEntries &entries)
{
    constexpr const char *Failure = "it cannot be packed";
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    require(archive != nullptr, Failure);
    // The archive owns one reference to the buffer and gives it up on closing. This second one,
    // released by buffer, keeps the packed bytes readable afterwards.
    zip_source_keep(buffer.get());
    for (const ZipEntry &entry : entries)
        require(addEntry(archive.get(), entry), Failure);
    // A failed zip_close() does not free the archive, so it is still discarded when the exception
    // leaves.
    require(zip_close(archive.get()) == 0, Failure);
    std::ignore = archive.release(); // Closing has freed it.

    zip_stat_t stat;
    require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0,
            Failure);
    QByteArray bytes(int(stat.size), Qt::Uninitialized);
    require(zip_source_read(buffer.get(), bytes.data(), stat.size) == bytes.size(), Failure);
    return bytes;
}

void writeZip(const QString &path, const ZipEntries &entries)
{
    require(SafeSave::save(path, packed(entries)), "the file cannot be written");
}

} // namespace automation::excel
