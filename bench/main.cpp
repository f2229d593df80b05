/*
 * Runs the benchmarks and prints a Markdown table that sets each figure against a limit. Undo
 * memory is measured once; then nine rounds gather times for a large and a small design, and the
 * medians go into the table. Some rows compare with bare libraries, others the large design with
 * the small one, and the last gives the host's peak memory. The names looked up here must be those
 * under which the figures were added, or median() ends the program.
 */
#include "GeneratedDesign.h"
#include "ReportTimes.h"
#include "RobotRun.h"
#include "UndoFigures.h"
#include "host/Skin.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Odd, so that the median is the true middle value.
constexpr int Rounds = 9;
// 160 recorders of 64 channels make 10,240, enough for every camera. Small is a tenth in all three
// counts, on which the limit in printGrowth() rests.
constexpr DesignSize Large{10'000, 160, 200};
constexpr DesignSize Small{1'000, 16, 20};

void printRatio(const QString &work, double figure, const QString &reference,
                double referenceFigure, double limit, const char *unit = "ms")
{
    // The verdict uses the unrounded ratio: 2.004 against a limit of 2 prints as 2.00 and is still
    // missed.
    const double ratio = figure / referenceFigure;
    std::printf("| %s | %.1f %s | %s, %.1f %s | %.2f× | %g× | %s |\n", qPrintable(work), figure,
                unit, qPrintable(reference), referenceFigure, unit, ratio, limit,
                ratio <= limit ? "met" : "**missed**");
}

void printAgainstReferences(const Measurements &figures)
{
    const struct
    {
        const char *work;
        const char *name;
        const char *reference;
        double limit;
    } rows[] = {
        {"Click on Reports to the dialog shown", "open", "bare fill", 6},
        {"Device List to .xlsx", "deviceListBtn.xlsx", "libxlsxwriter", 2},
        {"Device List to .doc", "deviceListBtn.doc", "libxlsxwriter", 2},
        {"First click on the IP header", "sort", "bare sort", 4},
        {"100,000 steps, 10,000 undone and redone", "undo", "QUndoStack", 2.5},
    };
    for (const auto &row : rows) {
        printRatio(row.work, figures.median(row.name), row.reference, figures.median(row.reference),
                   row.limit);
    }
    printRatio("Memory after 1,000,000 steps", figures.median("1,000,000 steps"), "20,000 steps",
               figures.median("20,000 steps"), 1.1, "MB");
}

void printGrowth(const Measurements &large, const Measurements &small)
{
    const auto print = [&](const QString &work, const QString &name) {
        // For a tenfold design, work that grows linearly gives about 10 and quadratic work about
        // 100, so 13 leaves some room for the first and rules out the second.
        printRatio(work, large.median(name), "small design", small.median(name), 13);
    };
    print("Opening the dialog", "open");
    // In the order of ExportablePages, as the two are matched by position.
    const QStringList titles{"Device List", "Product Information", "Bandwidth", "Storage"};
    for (int page = 0; page < titles.size(); ++page) {
        for (const char *suffix : {".xlsx", ".doc"})
            print(titles[page] + " to " + suffix, ReportDriver::ExportablePages.at(page) + suffix);
    }
}

void printPeakMemory(const QString &design)
{
    constexpr int LimitMegabytes = 300;
    const QTemporaryDir folder;
    const QStringList said = runHostWithRobot(design, folder.path());
    if (said.count("Hint|Exported") != 2 * ReportDriver::ExportablePages.size())
        qFatal("the host did not export every page: %s", qPrintable(said.join(", ")));
    // The last line ends in a number of kilobytes. The division rounds down, so 307,500 counts as
    // 300 MB and meets the limit.
    const int megabytes = said.last().section(' ', -1).toInt() / 1024;
    std::printf("| Peak memory of the host through all exports | %d MB | | | %d MB | %s |\n",
                megabytes, LimitMegabytes, megabytes <= LimitMegabytes ? "met" : "**missed**");
}

// The offscreen platform complains about every dialog that opens.
void printUnlessPlatformNoise(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication picks its platform while it is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessPlatformNoise);
    const QApplication application(argc, argv);
    standin::applySkin();

    // First, while the process is small and has no freed memory in which growth could hide.
    Measurements large;
    measureUndoMemory(large);

    const QString largeDesign = generateDesign(BUILD_DIR "/bench/large", Large);
    const QString smallDesign = generateDesign(BUILD_DIR "/bench/small", Small);
    Measurements small;
    // Work and reference take turns, so that a busy moment of the machine falls on both.
    for (int round = 0; round < Rounds; ++round) {
        timeUndo(large);
        // The argument is evaluated first: the dialog is timed, and then the references on the
        // rows it gave.
        timeReportReferences(timeReports(largeDesign, large), large);
        timeReports(smallDesign, small);
    }

    std::printf("Medians of %d rounds on %d cameras; the small design is a tenth of that.\n\n",
                Rounds, Large.cameras);
    std::puts("| work | measured | reference | ratio | at most | |\n|---|--:|---|--:|--:|---|");
    printAgainstReferences(large);
    printGrowth(large, small);
    printPeakMemory(largeDesign);
}
