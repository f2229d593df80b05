#include "PdfPrinter.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>

PdfPrinter::PdfPrinter()
    : QPrinter(HighResolution)
{
    setOutputFormat(PdfFormat);
}

// QPrinter empties its file first and notices no failed write, so it gets a draft to work on.
void PdfPrinter::print(const QTextDocument &document, const QString &fileName)
{
    const QTemporaryDir folder;
    QSaveFile file(fileName);
    if (!folder.isValid() || fileName.isEmpty() || !file.open(QIODevice::WriteOnly))
        return;

    QFile draft(folder.path() + "/draft.pdf");
    setOutputFileName(draft.fileName());
    document.print(this);
    if (!draft.open(QIODevice::ReadOnly))
        return;

    const QByteArray pdf = draft.readAll();
    // commit() overlooks a failure of its own flush.
    if (pdf.trimmed().endsWith("%%EOF") && file.write(pdf) == pdf.size() && file.flush())
        file.commit();
}
