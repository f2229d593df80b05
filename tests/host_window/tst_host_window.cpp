/*
 * Runs the main window with its plugins and works it by mouse and keyboard as a user would. The
 * designs are prepared before the window is built, since it shows what exists at that time. Moves
 * are made with drag(), and their effect is read from the item's position and from the label that
 * names the current undo step. Other tests cover the window's size, a plugin that cannot be loaded
 * and the picture taken of a drawing.
 */
#include "DialogAnswers.h"
#include "Dragging.h"
#include "Files.h"
#include "Plugins.h"
#include "TestDesign.h"
#include "host/DesignFile.h"
#include "host/MainWindow.h"
#include "host/Skin.h"

#include <PlotmereFramework/Services.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace standin;

class HostWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applySkin(); }

    void eachTabHasItsOwnHistory()
    {
        openDesignFile(SOURCE_DIR "/examples/harbour-depot.json");
        MainWindow window(BUILD_DIR "/plugins");
        window.show();
        // Key shortcuts reach a window only while it is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *tabs = window.findChild<QTabWidget *>("tabs");
        const auto *status = window.findChild<QLabel *>("stepLabel");
        auto *view = static_cast<QGraphicsView *>(tabs->currentWidget());
        const QGraphicsItem *item = firstMovableItem(view);
        const QPointF start = item->pos();

        // A drag that ends where it began must not leave a step to undo.
        drag(view, item, {0, 0});
        QCOMPARE(status->text(), "Nothing to undo");
        drag(view, item, {30, 20});
        QCOMPARE(status->text(), "Step 1: Move Main recorder");

        tabs->setCurrentIndex(1);
        QCOMPARE(status->text(), "Nothing to undo");
        // The item of the first tab has to stay where it is, as this tab has nothing to undo.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(item->pos(), start + QPointF(30, 20));

        tabs->setCurrentIndex(0);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(item->pos(), start);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(item->pos(), start + QPointF(30, 20));

        emit tabs->tabCloseRequested(0);
        QCOMPARE(PUBLIC_GRAPHICS::currentDataFrame()->id(), "Cold store");
        UndoPlugin plugin;
        std::ignore = plugin.object.release(); // It is the window's.
        // Returns false because closing the tab has already closed the stack of this name.
        QVERIFY(!plugin.api->closeStack("Depot and yard"));
        emit tabs->tabCloseRequested(0);
        QVERIFY(!PUBLIC_GRAPHICS::currentDataFrame());
        // Runs the pending deleteLater() calls now, while the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void backAndForwardWaitForTheEndOfADrag()
    {
        TestDesign design;
        design.add("nvr", "device.nvr.M");
        MainWindow window(BUILD_DIR "/plugins");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *view = window.findChild<QGraphicsView *>();
        const QGraphicsItem *item = firstMovableItem(view);
        const QPointF start = item->pos();
        // Keys sent to the QWindow go to whichever widget has the focus, as from a real keyboard.
        QWindow *keyboard = window.windowHandle();
        const auto back = [&] { QTest::keyClick(keyboard, Qt::Key_Z, Qt::ControlModifier); };

        drag(view, item, {30, 20});
        // Undo and Tab arrive while the item is held and must do nothing. Otherwise the two drags
        // would not add up to (60, 40).
        drag(view, item, {30, 20}, [&] {
            back();
            QTest::keyClick(keyboard, Qt::Key_Tab); // Towards the buttons.
            QVERIFY(view->hasFocus());
        });
        QCOMPARE(item->pos(), start + QPointF(60, 40));
        back();
        QCOMPARE(item->pos(), start + QPointF(30, 20));
        window.findChild<QAbstractButton *>("btnBack")->click();
        QCOMPARE(item->pos(), start);

        // Leaving the window ends a drag too.
        drag(view, item, {30, 20}, [&] {
            QEvent left(QEvent::WindowDeactivate);
            QApplication::sendEvent(&window, &left);
            // Both earlier moves were undone, so this one is step 1 again. It is recorded without
            // a release of the mouse button.
            QCOMPARE(window.findChild<QLabel *>("stepLabel")->text(), "Step 1: Move nvr");
            QVERIFY(!view->scene()->mouseGrabberItem());
        });
    }

    void fitsOnASmallScreen()
    {
        const TestDesign design;
        MainWindow window(BUILD_DIR "/plugins");
        window.show();
        const QSize screen = window.screen()->availableSize();
        // On a higher screen the next check would prove too little.
        QVERIFY(screen.height() <= 768);
        // boundedTo() takes the smaller width and height, so equality means that neither exceeds
        // the screen.
        QCOMPARE(window.frameSize().boundedTo(screen), window.frameSize());
    }

    void goesOnWithoutABrokenPlugin()
    {
        const TestDesign design;
        const QTemporaryDir folder;
        writeFile(folder.filePath("Broken.so"), "no library");
        QVERIFY(QFile::link(pluginPath("TabulonPlugin"), folder.filePath("Reports.so")));

        // Has to exist before the window, whose message about the broken plugin needs an answer.
        DialogAnswers user;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Broken.so was not loaded"));
        MainWindow window(folder.path());
        // The message may come only once the event loop runs, hence the waiting comparison.
        QTRY_COMPARE(user.messages.size(), 1);
        QVERIFY(user.messages.first().contains("Broken.so"));

        window.findChild<QAbstractButton *>("btnReport")->click();
        // This text comes from the report plugin, which shows that the sound one was loaded all
        // the same.
        QCOMPARE(user.messages.last(), "Error|Please add device first.");
    }

    void capturesTheWholeDrawingWithinTheLimit()
    {
        TestDesign design;
        design.add("west", "device.nvr.M")->position = QPointF(-4000, 0);
        design.add("east", "device.nvr.M")->position = QPointF(4004, 0);
        const MainWindow window({});

        const QImage image = PUBLIC_GRAPHICS::capture("frame");
        QCOMPARE(image.width(), 4096);
        const int symbolY = 14; // At half size, below the margin.
        // At half size, 4096 pixels cover 8192 units, 188 more than the 8004 between the two
        // positions. Each position thus lies 94 units, or 47 pixels, from its edge.
        QVERIFY(image.pixelColor(47, symbolY) != Qt::white);
        QVERIFY(image.pixelColor(4096 - 47, symbolY) != Qt::white);
        QCOMPARE(image.pixelColor(2048, symbolY), QColor(Qt::white));
        QVERIFY(PUBLIC_GRAPHICS::capture("unknown").isNull());
    }
};

QTEST_MAIN(HostWindowTest)
#include "tst_host_window.moc"
