#include "PdfPrinter.h"

#include "SafeSave.h"

#include <QFile>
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
    if (!folder.isValid() || fileName.isEmpty())
        return;

    QFile draft(folder.path() + "/draft.pdf");
    setOutputFileName(draft.fileName());
    document.print(this);
    if (!draft.open(QIODevice::ReadOnly))
        return;

    const QByteArray pdf = draft.readAll();
    if (pdf.trimmed().endsWith("%%EOF"))
        SafeSave::save(fileName, pdf);
}
