#pragma once

#include <QImage>
#include <QStringList>
#include <QVector>

/// A text document as LibreOffice reads it. Lengths are in points. Fonts are given as the size,
/// with "b" for bold, for each stretch of text that differs from the one before: "10b 10".
struct ReadDocument
{
    struct Table
    {
        QVector<QStringList> texts; ///< Row by row.
        QVector<QStringList> fonts;
        QVector<int> widths;
        bool bordered = true; ///< Whether every cell has all four borders.
    };

    struct Picture
    {
        QImage image;
        QSize size; ///< On the page.
    };

    /// False for a file that is missing, empty or damaged, or that opens as plain text only.
    bool readable = false;
    /// The texts of the paragraphs outside tables, with "<table>" where a table stands.
    QStringList paragraphs;
    /// The fonts of each of these.
    QStringList fonts;
    QVector<Table> tables;
    QVector<Picture> pictures;
    /// Between the page's margins.
    int textWidth = 0;
};

/// Reads the files in one run of LibreOffice, which takes seconds to start. It writes nothing
/// beside them.
QVector<ReadDocument> readDocuments(const QStringList &paths);
