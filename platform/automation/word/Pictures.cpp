/*
 * Prepares image files for embedding. A small, upright PNG or JPEG keeps its own bytes, while
 * anything else is decoded, shrunk where needed and stored as JPEG.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace automation::word {
namespace {

// A report embeds hundreds of pictures, each a few inches wide. Photos at their full size would
// make it too large to hold or to send, and print no better.
constexpr QSize MostPixels(800, 800);
constexpr qint64 MostBytes = 256 * 1024;
constexpr int JpegQuality = 90;

QByteArray jpegOnWhite(const QImage &image)
{
    // JPEG has no transparency, so see-through areas need a background.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), image);
    QBuffer buffer;
    return paper.save(&buffer, "jpeg", JpegQuality) ? buffer.data() : QByteArray();
}

} // namespace

std::shared_ptr<const Picture> readPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);

    const QByteArray format = reader.format();
    const QSize stored = reader.size();
    // This is the size before any rotation. The bounds are square, so a quarter turn still fits.
    const QSize wanted = shrunkToFit(stored, MostPixels);
    const bool embeddedAsItIs = (format == "png" || format == "jpeg") && wanted == stored
                                && file.size() <= MostBytes && !reader.transformation();
    if (wanted != stored)
        reader.setScaledSize(wanted);
    // Decoding also happens for files embedded unchanged: it proves them readable and gives the
    // size in pixels. Afterwards the file has to be rewound for readAll().
    const QImage image = reader.read();
    if (image.isNull() || !file.reset())
        return nullptr;

    Picture picture{embeddedAsItIs && format == "png" ? Picture::Png : Picture::Jpeg,
                    embeddedAsItIs ? file.readAll() : jpegOnWhite(image), image.size()};
    return picture.bytes.isEmpty() ? nullptr : std::make_shared<Picture>(std::move(picture));
}

QSize shrunkToFit(QSize size, QSize bounds)
{
    if (size.boundedTo(bounds) == size)
        return size;
    // 1600 x 1200 within 800 x 800 gives 800 x 600. For 8000 x 4 the height would round down to 0,
    // hence the minimum of 1.
    return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace automation::word
