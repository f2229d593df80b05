#include <Quorvel/Utilities.h>

#include "TargetPath.h"

#include <QTextCodec>

static QString &targetPath()
{
    static QString path;
    return path;
}

void standin::setTargetFolder(const QString &folder)
{
    targetPath() = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString kelui::GetTargetPath()
{
    return targetPath();
}

QString kelui::ConvertToUnicode(const char *text, QTextCodec *codec)
{
    if (!codec)
        codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(text) : QString::fromLocal8Bit(text);
}

QString kelui::IPToFullString(const QString &address)
{
    constexpr int PartWidth = 3;
    constexpr int FullLength = 4 * PartWidth + 3;

    QString key;
    if (address.isEmpty())
        return key;
    key.reserve(FullLength);
    for (int start = 0; start <= address.size();) {
        const int dot = address.indexOf('.', start);
        const int end = dot < 0 ? address.size() : dot;
        for (int width = end - start; width < PartWidth; ++width)
            key += '0';
        key += address.midRef(start, end - start + 1);
        start = end + 1;
    }
    return key;
}
