/*
 * Runs external programs and turns their results into text, file paths or numbers. The other
 * functions all go through runProgram(), so a missing program, a crash, an error code or a timeout
 * shows up as a warning and empty output.
 */
#include "Readers.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

QByteArray runProgram(const QString &program, const QStringList &arguments)
{
    constexpr int PatienceMs = 240'000;
    QProcess process;
    process.start(program, arguments);
    // Waits up to four minutes; a program that could not be started ends the wait with false as
    // well.
    if (process.waitForFinished(PatienceMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return process.readAllStandardOutput();
    qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return {};
}

QStringList convertWithLibreOffice(const QStringList &paths, const QString &format)
{
    if (paths.isEmpty())
        return {};
    // With a profile of its own, LibreOffice does not hand the work to another running copy.
    static const QTemporaryDir profile;
    // All results land in the first file's folder, so the inputs need distinct base names.
    const QDir folder = QFileInfo(paths.first()).absoluteDir();
    runProgram(
        "soffice",
        QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                    "--headless", "--convert-to", format, "--outdir", folder.path()}
            + paths);

    QStringList results;
    // Drops an export filter after a colon: "pdf:writer_pdf_Export" gives ".pdf".
    const QString suffix = '.' + format.section(':', 0, 0);
    // The paths are worked out, not looked up, so one is returned even where the conversion wrote
    // no file.
    for (const QString &path : paths)
        results << folder.filePath(QFileInfo(path).completeBaseName() + suffix);
    return results;
}

QString pdfText(const QString &path)
{
    return QString::fromUtf8(runProgram("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}));
}

double pdfWordHeight(const QString &path, const QString &word)
{
    // Captures top and bottom of the box right before the word: 72.0 and 84.5 give a height of
    // 12.5. Without a match both captures are empty and the result is 0.
    const QRegularExpression box(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">\s*)re"
                                     + QRegularExpression::escape(word) + '<',
                                 QRegularExpression::UseUnicodePropertiesOption);
    const auto found = box.match(QString::fromUtf8(runProgram("pdftotext", {"-bbox", path, "-"})));
    return found.captured(2).toDouble() - found.captured(1).toDouble();
}
