/*
 * Checks the lookups that the framework offers on a design: elements by type, links between
 * elements and parameters by product key. Each test fills a TestDesign and asks its frame or a
 * PUBLIC_FILTER function, without a window.
 */
#include "TestDesign.h"

#include <PlotmereFramework/Services.h>

#include <QTest>

class FrameworkTest : public QObject
{
    Q_OBJECT

private slots:
    void selectsElementsByWholeParts()
    {
        TestDesign design;
        design.add("b", "device.nvr.M");
        design.add("a", "device.nvrx.M");
        design.add("note", "text");
        design.addGroup("g", "plural.device.ipc.C", {{}, {}});
        const DataFrame &frame = design.frame();

        // A type matches by whole dotted parts from the start, so "device" leaves out the plural
        // group and "device.nvr" leaves out nvrx.
        QCOMPARE(frame.elements("device").keys(), (QList<QString>{"a", "b"}));
        QCOMPARE(frame.elements("device.nvr").keys(), QList<QString>{"b"});
        QCOMPARE(frame.data("plural.device.ipc").keys(), QList<QString>{"g"});
        // A group counts through its members g-1 and g-2 and not by itself.
        QCOMPARE(frame.devices().keys(), (QList<QString>{"a", "b", "g-1", "g-2"}));
        QCOMPARE(frame.countDevice(), 4);
        QCOMPARE(frame.element("g-2")->parentElement(), frame.element("g"));
        QCOMPARE(frame.element("g")->getType(3), "C");
        // Parts are counted from 0, and one past the end is empty rather than an error.
        QCOMPARE(frame.element("g")->getType(4), "");
    }

    void linksPassThroughSwitchesOnly_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<bool>("linked");
        QTest::newRow("direct") << "cams-nvr" << true;
        QTest::newRow("two switches") << "nvr-s1 s2-s1 s2-cams" << true;
        // The switches form a circle, so the search must not visit one twice or it would never
        // end.
        QTest::newRow("ring") << "nvr-s1 s1-s2 s2-s3 s3-s1 s3-cams" << true;
        QTest::newRow("separate switches") << "nvr-s1 s2-cams" << false;
        QTest::newRow("through a recorder") << "nvr-dvr dvr-cams" << false;
        QTest::newRow("recorder between switches") << "nvr-s1 s1-dvr dvr-s2 s2-cams" << false;
    }

    void linksPassThroughSwitchesOnly()
    {
        QFETCH(QString, links);
        TestDesign design;
        Element *nvr = design.add("nvr", "device.nvr.M");
        Element *cameras = design.addGroup("cams", "plural.device.ipc.C", {});
        design.add("dvr", "device.dvr.M");
        for (const char *id : {"s1", "s2", "s3"})
            design.add(id, "device.switch.S");

        const QStringList pairs = links.split(' ');
        for (const QString &pair : pairs) {
            // Holds before each pair is added, so it is the last link that completes the path.
            QVERIFY(!design.frame().isLinked(nvr, cameras));
            design.link(pair.section('-', 0, 0), pair.section('-', 1));
        }
        QTEST(design.frame().isLinked(nvr, cameras), "linked");
        // The answer must not depend on which end is asked about first.
        QTEST(design.frame().isLinked(cameras, nvr), "linked");
    }

    void findsParametersByKeyOrModel()
    {
        TestDesign design;
        design.setParameters("M", {{"Group", {}}});
        const auto groupCount = [](QString key) {
            QVector<DeviceParameterTreeItem> groups;
            PUBLIC_FILTER::getDeviceParameterByName(key, groups);
            return groups.size();
        };
        // The model may stand alone, follow the main type with or without the plural prefix, or
        // have further parts behind it.
        for (const char *key : {"M", "device.nvr.M", "plural.device.ipc.M", "device.nvr.M.2"})
            QCOMPARE(groupCount(key), 1);
        // Here M stands in the place of the main type, where it does not count as a model.
        QCOMPARE(groupCount("device.M.other"), 0);
    }
};

QTEST_GUILESS_MAIN(FrameworkTest)
#include "tst_framework.moc"
