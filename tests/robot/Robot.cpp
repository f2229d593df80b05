/*
 * Runs one scripted session in the host's own process and prints its observations to standard
 * output, where the caller can read them. Control starts in create(), continues in play() once the
 * event loop runs, and ends with closing the main window. The drag comes before the saving, and
 * its undo puts the element back, so the exports see the drawing after the undo.
 */
#include "DialogAnswers.h"
#include "Dragging.h"
#include "Memory.h"
#include "ReportDriver.h"

#include <QAbstractButton>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

/// Plays a user inside the unchanged host program, which Qt loads it into: see runHostWithRobot().
/// It drags an element, takes that back, saves everything into a folder and closes the window.
class Robot : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Robot.json")
public:
    QObject *create(const QString &, const QString &) override
    {
        // Qt creates generic plug-ins while the application object is still being set up, so the
        // work waits for the event loop; play() looks for the main window once and does not try
        // again.
        QTimer::singleShot(0, qApp, &Robot::play);
        return new QObject;
    }

private:
    static void say(const QString &line) { std::puts(qUtf8Printable(line)); }

    static void play()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!qobject_cast<QMainWindow *>(window))
                continue;
            dragAndTakeBack(window);
            saveEverything(window, qEnvironmentVariable("ROBOT_FOLDER"));
            // Asked after the exports, so that the peak includes them.
            say(QString("peak kB: %1").arg(memoryKilobytes("VmHWM")));
            window->close();
            return;
        }
    }

    static void dragAndTakeBack(const QWidget *window)
    {
        auto *view = static_cast<QGraphicsView *>(window->findChild<QTabWidget *>()->widget(0));
        const QGraphicsItem *item = firstMovableItem(view);
        const QPointF start = item->pos();
        // Reads label and item afresh at each call: first after the drag, then after the undo,
        // where 0 means that the item is back. The distance is in scene units, so the 40 pixels
        // dragged would read 20 at a zoom of 2.
        const auto sayState = [&] {
            say(QString("%1, %2 off")
                    .arg(window->findChild<QLabel *>("stepLabel")->text())
                    .arg(item->x() - start.x()));
        };
        // The mouse press goes to the item's position in the viewport, which must therefore be
        // scrolled into view.
        view->centerOn(item);
        drag(view, item, {40, 0});
        sayState();
        QTest::mouseClick(window->findChild<QAbstractButton *>("btnBack"), Qt::LeftButton);
        sayState();
    }

    static void saveEverything(QWidget *window, const QString &folder)
    {
        // Has to live as long as the report is open, since the file dialogs and messages are
        // answered while the clicks below are still running.
        DialogAnswers user;
        ReportDriver::run(window, [&](ReportDriver &report) {
            user.fileName = folder + "/diagram";
            report.click("diagramBtn");
            report.click("saveAsBtn");
            for (const QString &page : ReportDriver::ExportablePages) {
                user.fileName = folder + '/' + page;
                report.click(page);
                report.chooseExport("Export Excel");
                report.chooseExport("Export Word");
            }
        });
        say(user.messages.join('\n'));
    }
};

#include "Robot.moc"
