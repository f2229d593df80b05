/*
 * Checks how calls on a QAxObject reach the server object behind it and how their results and
 * refusals come back. A small server, registered as "Test.Probe", echoes arguments, hands out
 * children and stores one property. The tests create their own objects by that name, so a value
 * written in one does not show up in another.
 */
#include "automation/Servers.h"

#include <QAxObject>
#include <QPointer>
#include <QTest>

using namespace automation;

namespace {

/// Answers "Echo" with its arguments, yields "Child" and keeps the property "Value".
class Probe : public Object
{
public:
    ObjectPtr query(const Request &request) override
    {
        // A child is a new Probe, so queries can be chained; a null pointer counts as a refusal.
        return request.is("child") ? std::make_shared<Probe>() : nullptr;
    }

    Answer call(const Request &request) override
    {
        if (!request.is("echo"))
            return Object::call(request);
        QVariantList arguments;
        for (int i = 0; i < request.count(); ++i)
            arguments << request.argument(i);
        return QVariant(arguments);
    }

    Answer read(const Request &request) override { return request.is("value") ? value : Answer(); }

    bool write(const Request &request) override
    {
        // The result says whether the name was known, which is how an unknown property gets
        // refused.
        if (request.is("value"))
            value = request.argument();
        return request.is("value");
    }

private:
    QVariant value;
};

} // namespace

class AutomationTest : public QObject
{
    Q_OBJECT

    ServerOverride probe{"Test.Probe", [] { return std::make_shared<Probe>(); }};

private slots:
    void takesSignaturesApart_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QVariant>("passed");
        QTest::addColumn<QVariantList>("received");
        const auto row = [](const char *signature, const QVariant &passed, QVariantList received) {
            // The signature also serves as the name of the row.
            QTest::newRow(signature) << QByteArray(signature) << passed << received;
        };
        row("Echo", {}, {});
        row(" eCHo (void)", {}, {});
        row("Echo(int index)", 4, {4});
        // A QVariant that holds an empty QString is still valid and arrives as one argument, while
        // the invalid one in the rows with {} arrives as none.
        row("Echo(const QString&)", QString(), {QString()});
        row("Echo(12)", {}, {12});
        // A comma or bracket between quotes belongs to the text, so two arguments arrive here and
        // not three.
        row("Echo(\"A1\", \"D,10)\")", {}, {"A1", "D,10)"});
        // A quote that is never closed yields no arguments, but the call itself still goes
        // through.
        row("Echo(\"open", {}, {});
    }

    void takesSignaturesApart()
    {
        QFETCH(QByteArray, signature);
        QFETCH(QVariant, passed);
        QFETCH(QVariantList, received);
        // The name is in lower case on purpose of the check: it must find the server registered as
        // "Test.Probe".
        QCOMPARE(QAxObject("test.probe").dynamicCall(signature, passed), QVariant(received));
    }

    void setterCallsWriteTheProperty()
    {
        QAxObject object("Test.Probe");
        // "SetValue" ends up as a write to "Value", which is read back below in yet another case.
        object.dynamicCall(" SetValue(const QVariant&)", "text");
        QCOMPARE(object.property("VALUE"), QVariant("text"));
    }

    void queriedObjectsGoWithTheirParent()
    {
        // A QPointer turns null when its object is deleted, which shows that the grandchild went
        // when the block ended.
        QPointer<QAxObject> grandchild;
        {
            QAxObject object("Test.Probe");
            grandchild = object.querySubObject("Child")->querySubObject("Child");
            QVERIFY(objectIn<Probe>(grandchild->asVariant()));
        }
        QVERIFY(!grandchild);
    }

    void refusalsAreWarnedOf()
    {
        QAxObject object("Test.Probe");
        // One expected warning for each of the four requests below; QtTest fails the test if one
        // of them does not come.
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtWarningMsg, "QAxObject: \"Other\" was refused");
        QVERIFY(!object.querySubObject("Other"));
        QVERIFY(!object.dynamicCall("Other").isValid());
        QVERIFY(!object.property("Other").isValid());
        QVERIFY(!object.setProperty("Other", 1));

        QTest::ignoreMessage(QtWarningMsg, "QAxObject: no server is registered as \"None\"");
        QVERIFY(!object.setControl("None"));
        // The failed switch has left the object without its former server, so even "Child" gets no
        // answer.
        QVERIFY(!object.querySubObject("Child"));
    }
};

QTEST_GUILESS_MAIN(AutomationTest)
#include "tst_automation.moc"
