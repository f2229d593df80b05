/*
 * Builds PDF reports from small made-up designs and compares the text, letter heights and page
 * sizes read back from the file. A test fills a design, adds sections to a report in the order
 * they should appear, and lets printed() write the file and flatten its text into one string. All
 * tests share one folder and one path, so the file on disk is the one from the latest print.
 */
#include "Readers.h"
#include "TestDesign.h"

#include "export/pdf/PdfReport.h"
#include "host/Skin.h"

#include <QTemporaryDir>
#include <QTest>

class PdfReportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // The initialiser uses folder, which therefore has to stay declared before it.
    const QString path = folder.filePath("products.pdf");

    /// The printed lines with "|" after each, without the page numbers and the layout's blanks.
    QString printed(PdfReport &report)
    {
        // Without this, a print that fails would pass on the text of an earlier test.
        QFile::remove(path);
        report.printPdf(path);
        QString result;
        const QStringList lines = pdfText(path).split('\n');
        for (const QString &line : lines) {
            // toInt() gives 0 for anything but a whole number, so a line "12" is dropped as a page
            // number while words are kept. A table row such as "DC-200   Yard   1" becomes "DC-200
            // Yard 1|".
            if (!line.simplified().isEmpty() && line.toInt() == 0)
                result += line.simplified() + '|';
        }
        return result;
    }

private slots:
    void initTestCase() { standin::applySkin(); }

    void readsInTheOrderOfTheCalls()
    {
        TestDesign design;
        // The groups are added out of key order on purpose. The material list is expected by key,
        // with Yard from "a" before Door from "b" and the recorder from "z" last. The empty groups
        // "c" and "d" get a specs block but no row in the list.
        design.add("z", "device.nvr.NR-16", {{"base/text", "Main recorder"}});
        design.addGroup("b", "plural.device.ipc.DC-200", {{{"base/text", "Door"}}});
        design.addGroup("a", "plural.device.ipc.DC-200", {{{"base/text", "Yard"}}});
        design.addGroup("c", "plural.device.ipc.BC-5", {});
        design.addGroup("d", "plural.device.ipc.Unknown", {});
        design.setParameters("DC-200", {{"Camera", {parameter("Lens", {"2.8 mm", "4 mm"})}},
                                        {"Power", {parameter("PoE", {})}}});
        design.setParameters("BC-5", {{"Housing", {parameter("Rating", {"IP67"})}}});

        PdfReport report;
        report.addTitle(nullptr);
        report.addProductSpecs("plural.device.analogPTZ", &design.frame());
        report.addProductSpecs("plural.device.ipc", &design.frame());
        report.addMaterialList(&design.frame());
        report.addParameterTable({{"Notes", {parameter("Cable", {"Cat 6"})}}});

        // The models come in no particular order.
        QString text = printed(report);
        // Replacing each expected block with the same word makes their order irrelevant. A block
        // that is missing or differs stays spelled out or leaves too few words, and the comparison
        // fails.
        for (const char *model :
             {"Product Name:DC-200|Spec:|Camera|Lens 2.8 mm;4 mm;|Power|PoE|",
              "Product Name:BC-5|Spec:|Housing|Rating IP67;|", "Product Name:Unknown|Spec:|"})
            text.replace(model, "model|");
        QCOMPARE(text, "Material List:|model|model|model|Material List:|"
                       "Product Model Product Name Amount Accessories|"
                       "DC-200 Yard 1|DC-200 Door 1|NR-16 Main recorder 1|Notes|Cable Cat 6;|");
    }

    // The skin sets its font in pixels, and the printer's are tiny.
    void printsAtAReadableSize()
    {
        PdfReport report;
        report.addParameterTable({{"Camera", {parameter("Lens", {"4 mm"})}}});
        report.printPdf(path);
        const double text = pdfWordHeight(path, "Lens");
        QVERIFY2(text > 9 && text < 14, QByteArray::number(text));
        // The group heading has to stand out: with parameters 10 high it must be higher than 12.
        QVERIFY(pdfWordHeight(path, "Camera") > 1.2 * text);
    }

    void printsDesignTextsAsTheyAre()
    {
        TestDesign design;
        design.addGroup("g", "plural.device.ipc.<b>M", {{{"base/text", "<img src=x>"}}});
        // The texts look like tags, an entity and a QString::arg() placeholder, so any of them
        // taken as markup or filled in would change the output.
        design.setParameters("<b>M", {{"</table>", {parameter("R&amp;D", {"<5 W", "%1"})}}});

        PdfReport report;
        report.addProductSpecs("plural.device.ipc", &design.frame());
        report.addMaterialList(&design.frame());
        QCOMPARE(printed(report),
                 "Product Name:<b>M|Spec:|</table>|R&amp;D <5 W;%1;|Material List:|"
                 "Product Model Product Name Amount Accessories|<b>M <img src=x> 1|");
    }

    void fillsAsManyLandscapePagesAsItNeeds()
    {
        TestDesign design;
        QVector<QVariantHash> cameras(120);
        // One camera out of the 120 has a name too long for its column, and all its letters must
        // survive the wrapping.
        cameras[7] = {{"base/text", QString(150, 'W')}};
        design.addGroup("camera", "plural.device.ipc.DC-200", cameras);

        PdfReport report;
        report.addMaterialList(&design.frame());
        const QString text = printed(report);
        QCOMPARE(text.count("DC-200"), 120);
        QCOMPARE(text.count('W'), 150);

        // pdfinfo describes pages 1 to 3 here, so three matches also prove that there are at least
        // three pages. 842 x 595 points is A4 on its side, and a rotation of 0 means that the page
        // itself is wide instead of a turned upright one.
        const QString info = QString(runProgram("pdfinfo", {"-l", "3", path})).simplified();
        QCOMPARE(info.count("size: 842 x 595 pts"), 3);
        QCOMPARE(info.count("rot: 0"), 3);
    }
};

QTEST_MAIN(PdfReportTest)
#include "tst_pdf_report.moc"
