/*
 * Checks the toolkit's widgets by what a user would see of them: the order of addresses, the ways
 * to close or drag a frame, the steps of a chart's scale, and the pixels of bars and table rows.
 * Each test builds its own widgets; they share only the skin, which is applied once before the
 * first of them.
 */
#include "CloseRequest.h"
#include "host/Skin.h"
#include "toolkit/ChartScale.h"

#include <Quorvel/BarWidget.h>
#include <Quorvel/BaseDialog.h>
#include <Quorvel/IpStandardItem.h>
#include <Quorvel/TableView.h>
#include <Quorvel/Utilities.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelui;

// Counts exact matches only, so a blended edge pixel does not count.
static int pixelsOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { standin::applySkin(); }

    void ordersAddressesNumerically()
    {
        const QStringList ordered{"", "9.255.0.1", "10.0.0.9", "10.0.0.10", "10.0.2.1", "auto"};
        for (int i = 1; i < ordered.size(); ++i) {
            QVERIFY(IPToFullString(ordered[i - 1]) < IPToFullString(ordered[i]));
            IpStandardItem lower(ordered[i - 1]);
            const IpStandardItem higher(ordered[i]);
            QVERIFY(lower < higher && !(higher < lower));
            // The order has to follow the present text, not the one that the item was made with.
            lower.setText("zzz");
            QVERIFY(higher < lower);
        }
    }

    void guardedFrameOnlySignals_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel button") << int(ByCancelButton);
        QTest::newRow("close button") << int(ByCloseButton);
        QTest::newRow("Esc") << int(ByEscape);
        QTest::newRow("window manager") << int(ByWindowManager);
    }

    void guardedFrameOnlySignals()
    {
        QFETCH(int, way);
        BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
        // The cancel button has a signal of its own; the other three ways share the one of the
        // close button.
        const char *signal = way == ByCancelButton ? SIGNAL(signalCancelButtonClicked())
                                                   : SIGNAL(signalCloseButtonClicked());
        dialog.show();
        askToClose(&dialog, way);
        QVERIFY(!dialog.isVisible());

        // With both behaviours off, a request may only emit its signal, once, and the dialog stays
        // open.
        dialog.setCancelButtonBehavior(false);
        dialog.setCloseBtnBehavior(false);
        dialog.show();
        const QSignalSpy asked(&dialog, signal);
        askToClose(&dialog, way);
        QCOMPARE(asked.count(), 1);
        QVERIFY(dialog.isVisible());

        // The owner's answer to the signal must get through: close() is called while the request
        // is still being handled, and the guard must not stop it.
        connect(&dialog, signal, &dialog, SLOT(close()));
        askToClose(&dialog, way);
        QVERIFY(!dialog.isVisible());
    }

    void frameFollowsThePointerOnlyWhileItsTitleBarIsHeld()
    {
        BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWindow *window = dialog.windowHandle();
        const QPoint start = dialog.pos(), title(100, 10), body(100, 100), offset(30, 20);

        // The button is up again after this click, so the move that follows must leave the frame
        // where it is.
        QTest::mouseClick(window, Qt::LeftButton, {}, title);
        QTest::mouseMove(window, title + offset);
        for (const QPoint held : {body, title}) {
            // In the second round this shows that dragging the body moved nothing. Only then is
            // the title bar dragged, which moves the frame by the offset.
            QCOMPARE(dialog.pos(), start);
            QTest::mousePress(window, Qt::LeftButton, {}, held);
            QTest::mouseMove(window, held + offset);
            QTest::mouseRelease(window, Qt::LeftButton, {}, held);
        }
        QCOMPARE(dialog.pos(), start + offset);
    }

    void scaleHasRoundSteps_data()
    {
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("steps");
        // The step times the number of steps is the top of the scale, which must reach the highest
        // value: 6.1 gives 2 * 4 = 8, and 310 gives 100 * 4 = 400. Without a usable number the
        // scale ends at 0.2 * 5 = 1.
        QTest::newRow("5") << 5.0 << 1.0 << 5;
        QTest::newRow("6.1") << 6.1 << 2.0 << 4;
        QTest::newRow("77") << 77.0 << 20.0 << 4;
        QTest::newRow("25000") << 25000.0 << 5000.0 << 5;
        QTest::newRow("310") << 310.0 << 100.0 << 4;
        QTest::newRow("not a number") << qQNaN() << 0.2 << 5;
    }

    void scaleHasRoundSteps()
    {
        QFETCH(double, highest);
        const auto scale = standin::ChartScale::reaching(highest);
        QTEST(scale.step, "step");
        QTEST(scale.steps, "steps");
    }

    void barsAreAsHighAsTheirValues()
    {
        const auto bar = [](Qt::GlobalColor color, double value) {
            return BarWidget::BarDataStruct{{{color, {}, value}}, "label", 75, -45, 25, 0, {}};
        };
        BarWidget chart;
        chart.resize(600, 489); // The plot is 400 pixels high.
        chart.setData({bar(Qt::red, 40), bar(Qt::green, 10), bar(Qt::blue, 0.001)});
        const QImage image = chart.grab().toImage();
        // Bars are 25 pixels wide. The value 40 fills the 400 rows of the plot, 10 fills a quarter
        // of them, and 0.001, a hundredth of a pixel high, still shows as one row.
        QCOMPARE(pixelsOf(image, Qt::red), 25 * 400);
        QCOMPARE(pixelsOf(image, Qt::green), 25 * 100);
        QCOMPARE(pixelsOf(image, Qt::blue), 25);
    }

    void tableRowsAlternate()
    {
        QStandardItemModel model(3, 1);
        TableView view;
        view.setModel(&model);
        view.setAlternativeParams(40, Qt::red, Qt::green);
        view.resize(200, 300);
        // The viewport alone is grabbed, so y counts from the first row without a header above it.
        // With rows of 40 pixels, 39 is the last line of the first row, 40 the first of the second
        // and 80 the first of the third.
        const QImage image = view.viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(50, 39), QColor(Qt::red));
        QCOMPARE(image.pixelColor(50, 40), QColor(Qt::green));
        QCOMPARE(image.pixelColor(50, 80), QColor(Qt::red));
    }
};

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
