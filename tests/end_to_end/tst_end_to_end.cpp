/*
 * Has a robot operate the whole host program on the sample design, then checks what was said and
 * the files left behind.
 */
#include "Files.h"
#include "RobotRun.h"
#include "WorkbookReader.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void fromAnEditToExportedFiles()
    {
        const QTemporaryDir folder;
        const QStringList said =
            runHostWithRobot(SOURCE_DIR "/examples/harbour-depot.json", folder.path());

        QCOMPARE(said.mid(0, 3), (QStringList{"Step 1: Move Main recorder, 40 off",
                                              "Nothing to undo, 0 off", "Hint|Saved"}));
        QCOMPARE(said.count("Hint|Exported"), 8);
        // Eight exported reports and the bitmap.
        QCOMPARE(entriesOf(folder.path()).size(), 9);
        // allGray() is also true for a null image, so an absent or unreadable bitmap fails here
        // too.
        QVERIFY(!QImage(folder.filePath("diagram.bmp")).allGray());
        QCOMPARE(readWorkbook(folder.filePath("storageBtn.xlsx")).sheets.value(0).lines().value(2),
                 "Office recorder|10.20.1.3|276.5 GB");
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
