/*
 * Sets the style, icon, font and style sheet for the whole application, so the QApplication must
 * exist first.
 */
#include "Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(skin);
}

void standin::applySkin()
{
    constexpr int FontPixels = 13;

    registerResources();
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/Host/devices/ipc.png"));

    // The plug-ins ask for Windows fonts by name.
    QFont font("Liberation Sans");
    font.setPixelSize(FontPixels);
    QApplication::setFont(font);
    // Where one of these families is not installed, Qt takes Liberation Sans instead.
    for (const char *family : {"SimSun", "Microsoft YaHei"})
        QFont::insertSubstitution(family, font.family());

    QFile sheet(":/Host/host.qss");
    // Without the sheet, the plain Fusion style stays.
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
