#pragma once

#include <QStandardItemModel>

class QTreeView;

// What the pages' tables have in common.

/// Appends one column per text, each under a left-aligned header.
void appendColumns(QStandardItemModel *model, const QStringList &headers);
/// Appends a column of cells that cannot be edited.
void appendReadOnlyColumn(QStandardItemModel *model, const QString &header,
                          const QStringList &cells);
/// Sets the widths of the first columns.
void setColumnWidths(QTreeView *view, const QVector<int> &widths);

/// Sorts \a column by \a role, in the order that the view's header shows.
void sortAsIndicated(QTreeView *view, QStandardItemModel *model, int column, int role);

/// An item that shows \a number with at least \a digits digits and sorts by its value, whichever
/// sort role is in force.
QStandardItem *numberItem(int number, int digits = 1);
/// The ID of the row that \a model gets next: "001" for the first.
QStandardItem *nextSerialItem(const QStandardItemModel *model);

/// Empty where the cell holds no item.
QString cellText(const QStandardItemModel *model, int row, int column);
QString headerText(const QStandardItemModel *model, int column);
QStringList headerTexts(const QStandardItemModel *model);

/// Shows a bandwidth or storage table: a column of labels, then one column per NVR. Fill the model
/// first, since a view measures all columns again for each one that is added.
void showFigureTable(QTreeView *view, QStandardItemModel *model);
