/*
 * Builds the host's window from a tab per design frame, the plug-ins' widgets, the undo shortcuts
 * and the step label. While it lives, it also answers the workspace's capture and showError
 * callbacks. The current tab sets workspace().currentFrame, from which undo, redo and the label
 * take their frame. A finished drag goes from the drawing through recordMove to the undo plug-in.
 * Without that plug-in, moves are not recorded and the label stays empty.
 */
#include "MainWindow.h"

#include "Drawing.h"
#include "ElementItem.h"
#include "MoveStep.h"
#include "StepRequest.h"
#include "framework/Workspace.h"
#include "ui_MainWindow.h"

#include <Quorvel/WarningDlg.h>

#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace standin {

MainWindow::MainWindow(const QString &pluginFolder)
    : ui(std::make_unique<Ui::MainWindow>())
    , stepLabel(new QLabel(this))
    , plugins(pluginFolder)
{
    ui->setupUi(this);
    // The rest is for the window manager's frame, whose size is unknown until the window shows.
    constexpr double ShareOfScreen = 0.9;
    resize(size().boundedTo(screen()->availableSize() * ShareOfScreen));

    stepLabel->setObjectName("stepLabel");
    // Step texts carry element names from the design, so a character such as < must show as
    // written.
    stepLabel->setTextFormat(Qt::PlainText);
    ui->statusBar->addWidget(stepLabel, 1);

    workspace().capture = [this](const QString &frameId) { return capture(frameId); };
    workspace().showError = [this](const QString &text) { showError(text); };

    // Connected before the tabs are added: the first one becomes current at once, and its signal
    // sets currentFrame.
    connect(ui->tabs, &QTabWidget::currentChanged, this, &MainWindow::onCurrentTabChanged);
    connect(ui->tabs, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTab);
    addDrawings();
    placePluginWidgets();
    connectUndo();
    reportPluginFailures();
}

MainWindow::~MainWindow()
{
    // The tabs go later, with the base class, and signal as they do.
    ui->tabs->disconnect(this);
    // Both callbacks hold a pointer to this window and must not outlive it.
    workspace().capture = nullptr;
    workspace().showError = nullptr;
}

void MainWindow::addDrawings()
{
    for (const std::unique_ptr<DesignFrame> &frame : workspace().design.frames) {
        const QString id = frame->id();
        auto *drawing = new Drawing(*frame);
        connect(drawing, &Drawing::itemDragged, this,
                [this, id](ElementItem *item, QPointF from) { recordMove(id, item, from); });
        // A single & in a tab's text marks a shortcut key, so "A&B" is passed as "A&&B".
        ui->tabs->addTab(drawing, QString(id).replace('&', "&&"));
    }
}

void MainWindow::placePluginWidgets()
{
    for (Interface *plugin : plugins.interfaces()) {
        const QList<QWidget *> actions = plugin->actionWidgets();
        for (QWidget *widget : actions)
            ui->actionArea->addWidget(widget);
        const QList<QWidget *> tools = plugin->toolWidgets();
        for (QWidget *widget : tools)
            ui->toolArea->addWidget(widget);
    }
}

void MainWindow::connectUndo()
{
    MarrowbyInterface *service = plugins.undoService();
    if (!service)
        return;
    // The callback comes with a plain pointer, so the lambda captures nothing and gets the window
    // back as its argument.
    service->setChangeCallback(
        [](void *window) { static_cast<MainWindow *>(window)->showCurrentStep(); }, this);

    // The frame is looked up at each key press, so the keys act on the tab that is current then.
    const auto bind = [&](const char *keys, bool (MarrowbyInterface::*move)(const QString &)) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, [=] {
            if (const DataFrame *frame = workspace().currentFrame)
                (service->*move)(frame->id());
        });
    };
    bind("Ctrl+Z", &MarrowbyInterface::undo);
    bind("Ctrl+Shift+Z", &MarrowbyInterface::redo);
}

void MainWindow::reportPluginFailures()
{
    const QString failures = plugins.failures().join('\n');
    if (failures.isEmpty())
        return;
    qWarning("%s", qUtf8Printable(failures));
    // Once the window is up.
    QTimer::singleShot(0, this, [this, failures] { showError(failures); });
}

Drawing *MainWindow::drawingAt(int tab) const
{
    // The tabs hold nothing but Drawings, which the cast relies on. An index of -1 gives null.
    return static_cast<Drawing *>(ui->tabs->widget(tab));
}

void MainWindow::onCurrentTabChanged(int tab)
{
    const Drawing *drawing = drawingAt(tab);
    workspace().currentFrame = drawing ? &drawing->frame() : nullptr;
    showCurrentStep();
}

void MainWindow::closeTab(int tab)
{
    // removeTab does not delete the page, so this pointer does, at the end of the function. Until
    // then the drawing can still name the frame whose history is closed.
    const std::unique_ptr<Drawing> drawing(drawingAt(tab));
    ui->tabs->removeTab(tab);
    if (MarrowbyInterface *service = plugins.undoService())
        service->closeStack(drawing->frame().id());
}

void MainWindow::recordMove(const QString &frameId, ElementItem *item, QPointF from)
{
    if (MarrowbyInterface *service = plugins.undoService()) {
        StepRequest request(frameId, new MoveStep(item, from));
        service->act(&request);
    }
}

void MainWindow::showCurrentStep()
{
    MarrowbyInterface *service = plugins.undoService();
    const DataFrame *frame = workspace().currentFrame;
    const InfoStepInformation *steps =
        service && frame ? service->informations(frame->id()) : nullptr;
    if (!steps) {
        stepLabel->clear();
    } else if (!steps->contains(steps->index)) {
        stepLabel->setText(tr("Nothing to undo"));
    } else {
        stepLabel->setText(
            tr("Step %1: %2").arg(steps->index).arg(steps->value(steps->index).toString()));
    }
}

void MainWindow::showError(const QString &text)
{
    kelui::WarningDlg::ShowMessageInfo(tr("Error"), text, this);
}

QImage MainWindow::capture(const QString &frameId) const
{
    for (int tab = 0; tab < ui->tabs->count(); ++tab) {
        if (drawingAt(tab)->frame().id() == frameId)
            return drawingAt(tab)->capture();
    }
    // A frame whose tab has been closed is not found and gives a null image.
    return {};
}

} // namespace standin
