/*
 * Tests the reading of design files from both sides. A good file is opened within the test and its
 * values are looked up through the framework's calls. Bad files are passed to the host program,
 * which must name the place and the fault on one line and exit with 1. Both tests write their JSON
 * with designFile().
 */
#include "Files.h"
#include "framework/Workspace.h"
#include "host/DesignFile.h"

#include <PlotmereFramework/Services.h>
#include <Quorvel/Utilities.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class DesignFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    /// Writes a design file from JSON that has apostrophes for quotes.
    QString designFile(QByteArray json)
    {
        // The file is overwritten by the next call, so just the latest design exists. As
        // apostrophes become quotes, a text in the JSON cannot contain one.
        QString path = folder.filePath("design.json");
        writeFile(path, json.replace('\'', '"'));
        return path;
    }

private slots:
    void readsEveryKindOfValue()
    {
        // The id "n" occurs in both frames, which is allowed, since ids need to be unique only
        // within a frame.
        standin::openDesignFile(designFile(
            "{'language': 0,"
            " 'products': {'C': [{'name': 'G', 'parameters': [{'name': 'P', 'values': ['v']}]}]},"
            " 'frames': [{'id': 'one', 'links': [['n', 'g']], 'elements': ["
            "   {'id': 'n', 'type': 'device.nvr.N', 'at': [4, -2.5],"
            "    'attributes': {'count': 1000000, 'rate': 1.5, 'list': ['a', 'b']}},"
            "   {'id': 'g', 'type': 'plural.device.ipc.C', 'members': ["
            "     {'id': 'c', 'type': 'device.ipc.C', 'attributes': {'base/text': '前门'}}]}]},"
            "  {'id': 'two', 'elements': [{'id': 'n', 'type': 'text'}]}]}"));

        // Of the two frames, the first one in the file becomes the current one.
        const DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame();
        QCOMPARE(frame->id(), "one");
        auto *nvr = static_cast<standin::DesignElement *>(frame->element("n"));
        QCOMPARE(*nvr->position, QPointF(4, -2.5));
        // A whole number must keep its digits; as text, a double of this size could read "1e+06".
        QCOMPARE(nvr->attribute("count", nullptr, nullptr).toString(), "1000000");
        QCOMPARE(nvr->attribute("rate", nullptr, nullptr).toDouble(), 1.5);
        QCOMPARE(nvr->attribute("list", nullptr, nullptr).toStringList(), (QStringList{"a", "b"}));
        // The name comes from the attribute "base/text", and the member is found by its id
        // although it sits inside a group.
        QCOMPARE(frame->element("c")->name(), "前门");
        // The link names the group "g", which is the parent of "c".
        QVERIFY(frame->isLinked(nvr, frame->element("c")->parentElement()));
        QCOMPARE(FRAMEWORK_API::language(), 0);
        // The steps follow the nesting in the JSON: category C, product G, parameter P, value v.
        QCOMPARE(standin::workspace().design.products["C"][0].children[0].children[0].name, "v");
        // The target path is the folder of the design file, with a slash at the end.
        QCOMPARE(kelui::GetTargetPath(), folder.path() + '/');
    }

    void hostRefusesBadFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        const auto row = [](const char *name, const QByteArray &json, const QString &message) {
            QTest::newRow(name) << json << message;
        };
        // Closes the frame and the list itself, so the rows pass just the fields that matter.
        const auto frame = [](const QByteArray &fields) {
            return "{'frames': [{'id': 'f', " + fields + "}]}";
        };
        // Empty JSON makes the test pass a path at which no file exists.
        row("missing", {}, "cannot be read");
        // Lines and columns count from 1: the stray brace is the 14th character of the second
        // line.
        row("not JSON", "{\n  'frames': [}\n}", "line 2, column 14: not JSON");
        row("a list", "[]", "top level: expected an object");
        row("no frames", "{}", "frames: missing, expected a list");
        row("language", "{'language': 0.5, 'frames': []}", "language: expected a whole number");
        // The frames are missing here as well, but the products are checked first.
        row("product", "{'products': {'M': [{'name': 1}]}}", "products.M[0].name: expected a text");
        row("position", frame("'elements': [{'id': 'a', 'type': 't', 'at': [1]}]"),
            "frames[0].elements[0].at: expected a list of two");
        row("attribute", frame("'elements': [{'id': 'a', 'type': 't', 'attributes': {'k': true}}]"),
            "frames[0].elements[0].attributes.k: expected a text, a number or a list of texts");
        // An id must be unique across nesting levels, here between an element and its own member.
        // The line break in it is printed as a space, which keeps the message on one line.
        row("repeated id",
            frame("'elements': [{'id': 'a\\n', 'type': 't', 'members': [{'id': 'a\\n', 'type': "
                  "'t'}]}]"),
            "frames[0].elements[0].members[0].id: the id \"a \" is used twice");
        // The second frame has no elements either, yet the repeated id is what gets reported.
        row("repeated frame", "{'frames': [{'id': 'f', 'elements': []}, {'id': 'f'}]}",
            "frames[1].id: the frame id \"f\" is used twice");
        row("unknown link", frame("'elements': [{'id': 'a', 'type': 't'}], 'links': [['a', 'b']]"),
            "frames[0].links[0][1]: no element has the id \"b\"");
    }

    void hostRefusesBadFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QString path = json.isEmpty() ? folder.filePath("none.json") : designFile(json);

        QProcess host;
        // This is the whole environment of the host, so no DISPLAY is passed on from the test's
        // own.
        host.setEnvironment({"NO_DISPLAY=1"});
        host.start(BUILD_DIR "/bin/plotmere", {path});
        QVERIFY(host.waitForFinished());
        const QString printed = host.readAllStandardError();
        // Just the start is compared, so the host may add detail after the message; the next check
        // still holds it to one line.
        QVERIFY2(printed.startsWith(path + ": " + message), qPrintable(printed));
        QCOMPARE(printed.count('\n'), 1);
        QCOMPARE(host.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(DesignFileTest)
#include "tst_design_file.moc"
