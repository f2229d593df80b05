#pragma once

#include <QPrinter>

class QTextDocument;

/// A high-resolution printer whose output is a PDF file.
class PdfPrinter : public QPrinter
{
public:
    PdfPrinter();

    /// Prints \a document to \a fileName. Unless the whole PDF can be written, nothing is, and a
    /// file of that name stays as it was.
    void print(const QTextDocument &document, const QString &fileName);
};
