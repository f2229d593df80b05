/*
 * Tests the undo plug-in as its host meets it: what the module says of itself, its buttons, its
 * style, its change callback, and the order in which plug-in, widget, steps and library may go
 * away. Most tests create a plug-in of their own and record steps that report what is done to
 * them. The teardown tests watch those reports to see that nothing is used after it is gone.
 */
#include "Files.h"
#include "LoggedStep.h"
#include "Plugins.h"
#include "Readers.h"
#include "TestDesign.h"
#include "host/Skin.h"

#include <QJsonObject>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class UndoPluginTest : public QObject
{
    Q_OBJECT

    static void ignore(const QString &) {}
    static void count(void *calls) { ++*static_cast<int *>(calls); }

private slots:
    void initTestCase() { standin::applySkin(); }

    void introducesItself()
    {
        const QJsonObject metaData = QPluginLoader(pluginPath("Marrowby")).metaData();
        QCOMPARE(metaData["IID"].toString(), "ORV.Plotmere.Marrowbie/0.1");
        QCOMPARE(metaData["className"].toString(), "Marrowby");
        // The module may export nothing but the two entry points of a Qt plug-in.
        QCOMPARE(runProgram("nm", {"-D", "--defined-only", "-j", pluginPath("Marrowby")}),
                 "qt_plugin_instance\nqt_plugin_query_metadata\n");

        const UndoPlugin plugin;
        QCOMPARE((QStringList{plugin.api->vendor(), plugin.api->pluginName(),
                              plugin.api->pluginKey(), plugin.api->version()}),
                 (QStringList{"orv", "orv", "undo", "0.1"}));
        QVERIFY(plugin.api->toolWidgets().isEmpty());
    }

    void buttonsMoveTheCurrentFrame()
    {
        const TestDesign design;
        const UndoPlugin plugin;
        QWidget *widget = plugin.api->actionWidgets().value(0);
        auto *back = widget->findChild<QToolButton *>("btnBack");
        auto *forward = widget->findChild<QToolButton *>("btnForward");
        QCOMPARE(widget->maximumSize(), QSize(78, 32));
        QCOMPARE(back->toolTip(), "Back (Ctrl+Z)");
        QCOMPARE(forward->toolTip(), "Forward (Ctrl+Shift+Z)");
        QVERIFY(!back->icon().pixmap(24).isNull() && !forward->icon().pixmap(24).isNull());
        QVERIFY(!widget->findChild<QLabel *>("partLineLabel")->pixmap(Qt::ReturnByValue).isNull());

        // Static, because the steps report their deletion when the plug-in goes, which is after
        // the locals declared below it.
        static QStringList events;
        for (const char *frame : {"frame", "other"}) {
            LoggedStep::record(plugin.api, frame, {},
                               [frame](const QString &event) { events << event + ' ' + frame; });
        }
        // Each frame has one step. The first click undoes that of the current frame, the second
        // finds nothing more to undo, and the step of "other" is never touched.
        back->click();
        back->click();
        forward->click();
        // Without a current frame a click must do nothing.
        standin::workspace().currentFrame = nullptr;
        back->click();
        QCOMPARE(events, (QStringList{"undo frame", "redo frame"}));
    }

    void reloadsItsStyle()
    {
        const UndoPlugin plugin;
        QWidget *widget = plugin.api->actionWidgets().value(0);
        QVERIFY(widget->styleSheet().contains("#btnBack"));
        // Empties the style first, so that the rule can only come back through updateStyle().
        widget->setStyleSheet({});
        QVERIFY(plugin.api->updateStyle());
        QVERIFY(widget->styleSheet().contains("#btnBack"));
    }

    void callsBackOnlyWithAnArgumentAndUntilReleased()
    {
        const UndoPlugin plugin;
        int calls = 0;
        // count writes through its argument, so a call with null would crash here.
        plugin.api->setChangeCallback(count, nullptr);
        QVERIFY(LoggedStep::record(plugin.api, "f", {}, ignore));
        plugin.api->setChangeCallback(count, &calls);
        QVERIFY(plugin.api->undo("f"));
        QVERIFY(plugin.api->release());
        // Release ends the callback but not the history: the redo still works, while the count
        // stays at 1 from the undo.
        QVERIFY(plugin.api->redo("f"));
        QCOMPARE(calls, 1);
    }

    void refusesARequestWithoutAStep()
    {
        const UndoPlugin plugin;
        standin::StepRequest empty("f", nullptr);
        QVERIFY(!plugin.api->act(nullptr));
        QVERIFY(!plugin.api->act(&empty));
        // The refused requests must not have left an empty stack behind for "f".
        QVERIFY(!plugin.api->closeStack("f"));
    }

    void survivesAStepThatCallsBackWhileItGoes()
    {
        UndoPlugin plugin;
        // Starts as true, so that false at the end proves both that the step called back and that
        // its undo was refused.
        bool undone = true;
        LoggedStep::record(plugin.api, "f", {},
                           [&](const QString &) { undone = plugin.api->undo("f"); });
        // The test fails if this message does not appear.
        QTest::ignoreMessage(QtDebugMsg, "Marrowby::undo NULL CONTROLER!");
        plugin.object.reset();
        QVERIFY(!undone);
    }

    void nothingNeedsTheLibraryOnceItIsUnloaded()
    {
        // A copy, since the other tests keep the module itself loaded.
        const QTemporaryDir folder;
        const QString path = folder.filePath("Marrowby.so");
        QVERIFY(QFile::copy(pluginPath("Marrowby"), path));
        QPluginLoader loader(path);
        // By default Qt's plug-in loader prevents unloading, which would keep the library mapped.
        loader.setLoadHints({});
        QVERIFY(loader.instance());
        auto *api =
            static_cast<MarrowbyInterface *>(loader.instance()->qt_metacast("MarrowbyInterface"));

        static QStringList events;
        LoggedStep::record(api, "f", {}, [](const QString &event) { events << event; });
        // Taken while the library is loaded and compared after it is gone, so their characters
        // must not lie in its memory.
        const QStringList kept{api->vendor(), api->pluginName(), api->pluginKey(), api->version()};
        QVERIFY(api->closeStack("f") && api->release());
        // The step is only scheduled for deletion so far. It goes after the unloading, when no
        // code of the library can help any more.
        QCOMPARE(events, {});
        QVERIFY(loader.unload());
        // The system lists each mapped file here, so this shows that the library has really left
        // the process.
        QVERIFY(!readFile("/proc/self/maps").contains(QFile::encodeName(path)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(events, {"delete"});
        QCOMPARE(kept.join(' '), "orv orv undo 0.1");
    }

    void hostAndPluginGoInEitherOrder()
    {
        UndoPlugin first;
        const QPointer<QWidget> widget = first.api->actionWidgets().value(0);
        // Here the plug-in goes first and must take its widget along.
        first.object.reset();
        QVERIFY(!widget);

        const UndoPlugin second;
        // Here the host deletes the widget first. The plug-in has to notice, as it would otherwise
        // style a dead widget or delete it again.
        delete second.api->actionWidgets().value(0);
        QVERIFY(second.api->actionWidgets().isEmpty());
        QVERIFY(second.api->updateStyle());
    }
};

QTEST_MAIN(UndoPluginTest)
#include "tst_undo_plugin.moc"
