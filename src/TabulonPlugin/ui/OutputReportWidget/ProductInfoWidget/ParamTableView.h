#pragma once

#include <QTableView>

/// The property sheet's table. A cell can be copied, by the Copy key or the context menu; no other
/// key does anything.
class ParamTableView : public QTableView
{
    Q_OBJECT
public:
    enum Column { LabelColumn, ValueColumn };

    explicit ParamTableView(QWidget *parent = nullptr);

public slots:
    /// Puts the first selected cell's text on the clipboard.
    void onCopyParamValue();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
