#pragma once

#include <QSet>
#include <QString>

/// Hands out the names for the sheets of one workbook.
class SheetNames
{
public:
    SheetNames();

    /// The name nearest to \a wanted that Excel accepts and that is still free.
    QString take(const QString &wanted);

private:
    QSet<QString> taken; ///< Case-folded.
};
