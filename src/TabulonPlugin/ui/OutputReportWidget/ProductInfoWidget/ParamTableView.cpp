/*
 * Lets the user copy a cell's text with the Copy key or a context menu, both of which end in
 * onCopyParamValue(). That slot works from the current selection, so the selection must last until
 * the copy is done.
 */
#include "ParamTableView.h"

#include "ConnectOrLog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

constexpr char SourcePath[] = "..\\..\\..\\src\\TabulonPlugin\\ui\\OutputReportWidget\\"
                              "ProductInfoWidget\\DevicePropertiesWidget";

ParamTableView::ParamTableView(QWidget *parent)
    : QTableView(parent)
{
    // With hover on, cells are repainted as the mouse passes, and the delegate can draw its
    // hovered frame.
    viewport()->setAttribute(Qt::WA_Hover);
}

void ParamTableView::onCopyParamValue()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected.first().data().toString());
}

void ParamTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        qDebug("it is copying");
        onCopyParamValue();
    }
}

void ParamTableView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (selected.first().column() == ValueColumn) {
        QMenu menu(this);
        connectOrLog(menu.addAction(tr("Copy")), SIGNAL(triggered()), this,
                     SLOT(onCopyParamValue()),
                     {SourcePath, "ParamTableView::contextMenuEvent", 276});
        menu.exec(QCursor::pos());
        event->accept();
    }
    // Comes after exec(), which returns once the menu has closed, because Copy still reads the
    // selection. A selected label cell gets no menu but is deselected too.
    selectionModel()->clear();
}
