/*
 * Opens the design named on the command line, or else the sample, then shows the main window and
 * runs the event loop. The design must be open before the window is built, since the window makes
 * its tabs from it.
 */
#include "DesignFile.h"
#include "MainWindow.h"
#include "Skin.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc > 2) {
        std::fputs("usage: plotmere [design.json]\n", stderr);
        return EXIT_FAILURE;
    }

    // Read before the application exists, so that a bad file is reported even without a display.
    const QString path = argc > 1 ? QString::fromUtf8(argv[1]) : QString(SAMPLE_DESIGN);
    try {
        standin::openDesignFile(path);
    } catch (const standin::DesignError &error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error.line));
        return EXIT_FAILURE;
    }

    const QApplication application(argc, argv);
    standin::applySkin();
    standin::MainWindow window(QApplication::applicationDirPath() + "/../plugins");
    window.setWindowTitle(QFileInfo(path).fileName() + " - Plotmere");
    window.show();
    return QApplication::exec();
}
