/*
 * Checks the built report plug-in from outside: its metadata and exported symbols, the dialog
 * behind its button, and what happens when widget and plug-in are destroyed in either order. The
 * tests that need the plug-in load it through ReportPlugin and set up the shared workspace before
 * clicking, because ReportDriver::run() returns only after the click has been handled. A last test
 * covers the log line of a connection that cannot be made.
 */
#include "ConnectOrLog.h"
#include "Plugins.h"
#include "Readers.h"
#include "ReportDriver.h"
#include "TestDesign.h"

#include <PlotmereFramework/Services.h>

#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>

// Runs without the host's style sheets and icons, which the plug-in must be able to do without.
class ReportPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void introducesItself()
    {
        const QJsonObject metaData = QPluginLoader(pluginPath("TabulonPlugin")).metaData();
        QCOMPARE(metaData["IID"].toString(), "ORV.Plotmere.TabulonPluigin/0.1");
        QCOMPARE(metaData["className"].toString(), "TabulonPluigin");
        // The whole output is compared, so one more exported symbol fails the test, not just a
        // missing entry point.
        QCOMPARE(runProgram("nm", {"-D", "--defined-only", "-j", pluginPath("TabulonPlugin")}),
                 "qt_plugin_instance\nqt_plugin_query_metadata\n");

        const ReportPlugin plugin;
        QCOMPARE((QStringList{plugin.api->vendor(), plugin.api->pluginName(),
                              plugin.api->pluginKey(), plugin.api->version()}),
                 (QStringList{"orv", "TabulonPluigin", "tabulon", "0.1"}));
        QVERIFY(plugin.api->actionWidgets().isEmpty());
        QCOMPARE(plugin.widget()->maximumSize(), QSize(72, 58));
        QVERIFY(!standin::workspace().publicData.contains("tabulon/stylesheet"));
    }

    void opensTheDialogOnlyForDevices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no frame") << "" << false << QStringList();
        QTest::newRow("a text") << "text" << false << QStringList{"Please add device first."};
        QTest::newRow("a single") << "device.switch.S" << true << QStringList();
        QTest::newRow("an empty group") << "plural.device.ipc.C" << true << QStringList();
    }

    void opensTheDialogOnlyForDevices()
    {
        QFETCH(QString, type);
        TestDesign design;
        design.add("one", type);
        if (type.isEmpty())
            standin::workspace().currentFrame = nullptr;
        QStringList errors;
        standin::workspace().showError = [&](const QString &text) { errors << text; };

        const ReportPlugin plugin;
        QTEST(ReportDriver::run(plugin.widget(), [](ReportDriver &) {}), "opens");
        QTEST(errors, "errors");
        // Looks for a dialog left behind as a child of the widget after it was closed.
        QVERIFY(!plugin.widget()->findChild<QDialog *>());
    }

    void hostAndPluginGoInEitherOrder()
    {
        ReportPlugin first;
        // A QPointer becomes null when its widget is destroyed, so it can still be asked after the
        // plug-in is gone.
        const QPointer<QWidget> widget = first.widget();
        first.object.reset();
        QVERIFY(!widget);

        const ReportPlugin second;
        // Here the widget goes first, as when a host window deletes its children; the plug-in must
        // then stop listing it and must not delete it again.
        delete second.widget();
        QVERIFY(second.api->toolWidgets().isEmpty());
    }

    void logsAFailedConnection()
    {
        // An expected message that does not arrive fails the test, so both are required: Qt's own
        // warning and the line from connectOrLog().
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such slot"));
        QTest::ignoreMessage(QtDebugMsg, "connect failure! ..\\src\\Page:12 in Page::init");
        connectOrLog(this, SIGNAL(destroyed()), this, SLOT(missing()),
                     {"..\\src\\Page", "Page::init", 12});
    }
};

QTEST_MAIN(ReportPluginTest)
#include "tst_report_plugin.moc"
