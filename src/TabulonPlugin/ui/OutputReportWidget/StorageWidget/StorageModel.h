#pragma once

#include <QStandardItemModel>

/// One NVR's figure, as texts.
struct StorageRow
{
    QString name;
    QString ip;
    QString size; ///< In GB, without the unit.
};

/// The storage table: a column of labels, then one column per NVR.
class StorageModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Row { IpRow, SizeRow };

    explicit StorageModel(QObject *parent = nullptr);

    /// Appends a column, with the size in TB from 1000 GB on.
    void addStorage(const StorageRow &row);

private:
    void initHeader();
};
