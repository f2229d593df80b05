/*
 * Runs the undo plug-in side by side with a simple model of it and compares them after each
 * operation. Every step has a name and reports what happens to it, so both sides yield a list of
 * events, and these must agree in content and order. After each burst of operations the plug-in's
 * published view of the frame is compared too. A fixed sequence covers the depth limit first, then
 * random bursts work on three frames.
 */
#include "LoggedStep.h"
#include "Plugins.h"

#include <QTest>

#include <map>
#include <random>

namespace {

// The steps that one frame keeps for undoing. It must equal the plug-in's own limit, as the
// deletions are compared one by one.
constexpr int Depth = 10000;

/// What a history should do, kept as two piles of step names. It notes what should happen to the
/// steps in \a events.
struct ReferenceHistory
{
    void push(const QString &step, QStringList &events)
    {
        // A new step ends what could be redone, the most recently undone first: after undoing c
        // and then b, it deletes b and then c.
        while (!undone.isEmpty())
            events << "delete " + undone.takeLast();
        done << step;
        // Texts above the new index stay in the map, although their steps are gone.
        texts[++index] = step;
        if (done.size() > Depth) {
            events << "delete " + done.takeFirst();
            // The index never shrinks when the oldest step is dropped. At index 10001 the dropped
            // step is the one with text 1, and the base becomes 1.
            texts.remove(index - Depth);
        }
        ++serial;
        base = qMax(0, index - Depth);
    }

    bool move(bool back, QStringList &events)
    {
        QStringList &from = back ? done : undone;
        if (from.isEmpty())
            return false;
        events << (back ? "undo " : "redo ") + from.last();
        (back ? undone : done) << from.takeLast();
        index += back ? -1 : 1;
        return true;
    }

    void close(QStringList &events)
    {
        // Puts the undone steps back behind the done ones, so that the deletions run from the
        // oldest step to the newest.
        while (!undone.isEmpty())
            done << undone.takeLast();
        for (const QString &step : qAsConst(done))
            events << "delete " + step;
    }

    QStringList done;
    QStringList undone;
    QMap<int, QVariant> texts;
    int serial = 0;
    int index = 0;
    int base = 0;
};

// The order matches the weights in agreesWithTheReference.
enum Operation { Act, Undo, Redo, Close };

} // namespace

class UndoHistoryTest : public QObject
{
    Q_OBJECT

    UndoPlugin plugin;
    std::map<QString, ReferenceHistory> reference;
    QStringList events;
    int stepsMade = 0;
    int stepsAlive = 0;

    void applyToBoth(Operation operation, const QString &frame)
    {
        QStringList expected;
        bool changed = true;
        if (operation == Close) {
            // Must be read before reference[frame], which would add the entry.
            const bool known = reference.count(frame) > 0;
            reference[frame].close(expected);
            reference.erase(frame);
            QCOMPARE(plugin.api->closeStack(frame), known);
            QVERIFY(!plugin.api->closeStack(frame));
            // Closing only schedules the deletions. They arrive with the deferred deletes that are
            // sent next, and without a change callback.
            QCOMPARE(events, QStringList());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            changed = false;
        } else if (operation == Act) {
            const QString name = QString::number(++stepsMade);
            ++stepsAlive;
            reference[frame].push(name, expected);
            QVERIFY(LoggedStep::record(plugin.api, frame, name, [this, name](const QString &event) {
                events << event + ' ' + name;
                stepsAlive -= event == "delete";
            }));
        } else {
            changed = reference[frame].move(operation == Undo, expected);
            QCOMPARE(operation == Undo ? plugin.api->undo(frame) : plugin.api->redo(frame),
                     changed);
        }
        if (changed)
            expected << "callback";
        QCOMPARE(std::exchange(events, {}), expected);
    }

    void compareViews(const QString &frame)
    {
        const InfoStepInformation *view = plugin.api->informations(frame);
        // Makes an empty entry for a frame that was just closed, so the next Close expects the
        // plug-in to know this frame again.
        const ReferenceHistory &history = reference[frame];
        QCOMPARE((QVector<int>{view->serial, view->index, view->base, view->changeSerial}),
                 (QVector<int>{history.serial, history.index, history.base, history.serial}));
        QVERIFY(history.texts == *view);
    }

    void repeat(Operation operation, const QString &frame, int times)
    {
        // A failed check only leaves the helper that it is in, so the loop has to ask.
        for (int i = 0; i < times && !QTest::currentTestFailed(); ++i)
            applyToBoth(operation, frame);
        compareViews(frame);
    }

private slots:
    void agreesWithTheReference()
    {
        plugin.api->setChangeCallback(
            [](void *list) { *static_cast<QStringList *>(list) << "callback"; }, &events);

        // The floor rises, is reached, and is lowered again over steps that are gone.
        repeat(Act, "a", Depth + 5);
        // Index 10005 with base 5 allows 10000 undos, down to index 5; the last one is refused.
        // The next step has index 6, which brings the base back to 0.
        repeat(Undo, "a", Depth + 1);
        repeat(Act, "a", 1);
        repeat(Undo, "a", 3);

        std::mt19937 random(20261226);
        std::discrete_distribution<int> operations{45, 30, 22, 3};
        int highestBase = 0;
        for (int burst = 0; burst < 400 && !QTest::currentTestFailed(); ++burst) {
            const QString frame = QChar('a' + int(random() % 3));
            const auto operation = Operation(operations(random));
            // One burst in eight may be longer than the depth, or the limit would hardly be met
            // again.
            const int longest = operation == Close ? 1 : random() % 8 == 0 ? Depth + 2000 : 12;
            repeat(operation, frame, 1 + int(random() % longest));
            highestBase = qMax(highestBase, reference[frame].base);
        }
        QVERIFY(highestBase > 0);

        // Otherwise the check after the reset would prove nothing.
        QVERIFY(stepsAlive > 0);
        plugin.object.reset();
        QCOMPARE(stepsAlive, 0);
    }
};

QTEST_MAIN(UndoHistoryTest)
#include "tst_undo_history.moc"
