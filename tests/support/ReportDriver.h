#pragma once

#include <QDialog>

#include <functional>

class QAbstractItemView;

using TextRows = QVector<QStringList>;

/// Works the open report dialog as a user would, knowing only Qt's classes and object names.
class ReportDriver
{
public:
    /// Clicks the Reports button within \a host, lets \a work use the dialog and closes it. False
    /// when no dialog opens.
    static bool run(QWidget *host, const std::function<void(ReportDriver &)> &work);

    /// The page buttons.
    static inline const QStringList ExportablePages{"deviceListBtn", "productInfoBtn",
                                                    "bandwidthBtn", "storageBtn"};
    static inline const QStringList AllPages = ExportablePages + QStringList{"diagramBtn"};

    template <typename Widget = QWidget>
    Widget *child(const QString &name) const
    {
        auto *found = dialog->findChild<Widget *>(name);
        if (!found)
            qFatal("the dialog has no such %s", qPrintable(name));
        return found;
    }

    void click(const QString &button) const;
    void clickHeader(const QString &table, int column) const;
    void clickCell(const QString &table, int row, int column) const;
    /// Triggers "Export Excel" or "Export Word" and returns when the export has ended.
    void chooseExport(const QString &entry) const;

    /// The object names of the pages that are visible.
    QStringList visiblePages() const;
    /// The texts of a table's visible columns, the header first.
    TextRows texts(const QString &table) const;
    /// The texts of one column, without its header.
    QStringList column(const QString &table, int column) const;

    QDialog *dialog;
};
