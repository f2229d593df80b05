#pragma once

#include <QStringList>

// Other people's programs, by which exported files are judged.

/// The Python that has the distribution's openpyxl, whichever comes first in the PATH.
constexpr char SystemPython[] = "/usr/bin/python3";

/// Runs a program to its end and gives what it printed. A failure is a warning and no output.
QByteArray runProgram(const QString &program, const QStringList &arguments);

/// Has LibreOffice convert the files to \a format ("pdf", "fodt", "fods"), in one run, and gives
/// the paths of the results, which stand beside the first file.
QStringList convertWithLibreOffice(const QStringList &paths, const QString &format);

/// The text of a PDF, laid out as on its pages.
QString pdfText(const QString &path);
/// The height in points of the first such word in a PDF; 0 without one.
double pdfWordHeight(const QString &path, const QString &word);
