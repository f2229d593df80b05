/*
 * Writes documents through QWord, has readDocuments() read them back, and compares what arrived
 * with tables of expected values. The writing and reading happen once in initTestCase(), which
 * keeps the results in members that most slots look up by case index. The order of the cases and
 * of the files handed to the reader therefore has to match the indexes used later. The last two
 * slots work on documents of their own and watch object counts and refused calls instead.
 */
#include "DocumentReader.h"
#include "Files.h"
#include "export/word/QWord.h"

#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One text and the form it should come back in. A row without a third value expects the text
// unchanged, because read starts out as sent.
struct TextCase
{
    const char *name;
    const char *sent;
    const char *read = sent;
};

// Line breaks in any spelling come back as \n, with \r\n counting once; \302\205 is U+0085 in
// UTF-8. The escapes are octal because those end after three digits, while a hexadecimal one would
// swallow the letter behind it.
const TextCase Texts[]{
    {"markup", "}{\\b x}\\cell\\par C:\\new\\'41"},
    {"Chinese, accents and emoji", "一楼大厅 é ß ？😀1"},
    {"blanks and tabs", "  12  a\tb "},
    {"line breaks", "a\nb\r\nc\rd\n\ne\302\205f", "a\nb\nc\nd\n\ne\nf"},
    {"control characters", "a\a\fb\1c\177d\302\237e", "abcde"},
};

struct PictureCase
{
    const char *name;
    const char *format;
    QSize pixels;
    // Pixels left after any turning and shrinking: 2000 x 1000 becomes 800 x 400. At 0.75 points a
    // pixel that would be 600 points wide, so the cell narrows it further to 174 x 87 on the page.
    QSize embedded;
    QSize onPage; ///< In a cell 180 points wide.
    QImageIOHandler::Transformation turn = QImageIOHandler::TransformationNone;
};

const PictureCase Pictures[]{
    {"small, with transparency", "png", {80, 40}, {80, 40}, {60, 30}},
    {"wider than the cell", "jpeg", {600, 300}, {600, 300}, {174, 87}},
    {"bitmap", "bmp", {80, 40}, {80, 40}, {60, 30}},
    {"large, with transparency", "png", {2000, 1000}, {800, 400}, {174, 87}},
    {"tall and narrow", "png", {100, 2000}, {40, 800}, {30, 600}},
    {"photo taken upright",
     "jpeg",
     {80, 40},
     {40, 80},
     {30, 60},
     QImageIOHandler::TransformationRotate90},
};

/// Red, but for the first quarter of its rows and columns, which shows the paper.
void savePicture(const PictureCase &picture, const QString &path)
{
    QImage image(picture.pixels, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // Compares the characters, not the pointers, thanks to QByteArray. JPEG has no transparency,
    // so paper is plain white there.
    const QColor paper = picture.format == QByteArray("png") ? Qt::transparent : Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // For 80 x 40 pixels this covers rows 0 to 9 and columns 0 to 19, so the top left
            // corner is paper and the centre is red.
            if (y < image.height() / 4 || x < image.width() / 4)
                image.setPixelColor(x, y, paper);
        }
    }
    // The format is given explicitly because the path ends in .png for every case.
    QImageWriter writer(path, picture.format);
    // Must be set before write(). In a JPEG the turn is stored as a note beside the unturned
    // pixels, so a reader has to apply it: 80 x 40 is then seen as 40 x 80.
    writer.setTransformation(picture.turn);
    QVERIFY(writer.write(image));
}

} // namespace

class WordServerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Filled by initTestCase() and afterwards just read, so the slots do not depend on each
    // other's order.
    ReadDocument texts, pictures, tables, scripts;
    QVector<ReadDocument> damaged;

    // Nothing here calls close(), so the document has to be finished when word goes out of scope,
    // before the caller gets the path. The path is returned even if the document could not be
    // created.
    QString write(const QString &name, const std::function<void(QWord &)> &fill) const
    {
        QWord word;
        if (word.createNewWord(folder.filePath(name)))
            fill(word);
        return folder.filePath(name);
    }

    static void writeTexts(QWord &word)
    {
        for (const TextCase &text : Texts) {
            word.insertText(text.sent);
            word.insertTable(1, 2);
            word.setCellText(1, 1, text.sent);
            word.setCellText(1, 2, "next");
            // Leaves the table, so that the next case starts a paragraph below it. Text and table
            // thus alternate, which textsStayTexts() counts on.
            word.moveToEnd();
        }
    }

    void writePictures(QWord &word) const
    {
        // All cases share this one file, overwritten each time. The document has to take in the
        // content at insertion, and the ending says nothing about the format.
        const QString path = folder.filePath("device.png");
        for (const PictureCase &picture : Pictures) {
            savePicture(picture, path);
            word.insertPlainTable(1, 1);
            // Comes before the picture, so that the picture meets the 180 points that the expected
            // sizes assume.
            word.setColumnWidth(1, 180);
            word.insertCellPicture(1, 1, path);
            word.moveToEnd();
        }
    }

    static void writeScripts(QWord &word)
    {
        // Four scripts in bold 16, then the same four in plain 8. The second round also shows that
        // bold can be switched off again.
        for (const bool bold : {true, false}) {
            word.setFontBold(bold);
            word.setFontSize(bold ? 16 : 8);
            for (const char *text : {"Gate", "بوابة", "שער", "大门"}) {
                word.insertText(text);
                word.insertParagraph();
            }
        }
    }

    static void writeTables(QWord &word)
    {
        // The first table needs 300 points and keeps its widths. The second asks for 1200, more
        // than the page offers, and has to shrink in proportion.
        for (const int width : {100, 400}) {
            word.insertTable(1, 2);
            word.setColumnWidth(1, width);
            word.setColumnWidth(2, 2 * width);
            word.moveToEnd();
        }
    }

private slots:
    void initTestCase()
    {
        // Written first because the cut copy is made from its bytes, less the last 100.
        const QString textPath = write("texts.doc", writeTexts);
        writeFile(folder.filePath("cut.doc"), readFile(textPath).chopped(100));
        writeFile(folder.filePath("plain.doc"), "plain text");
        writeFile(folder.filePath("empty.doc"), "");
        // The position in this list is the index used below: 0 to 3 are the damaged files, with
        // missing.doc never written, and 4 to 7 the good ones.
        const QVector<ReadDocument> read =
            readDocuments({folder.filePath("cut.doc"), folder.filePath("plain.doc"),
                           folder.filePath("empty.doc"), folder.filePath("missing.doc"), textPath,
                           write("pictures.doc", [this](QWord &word) { writePictures(word); }),
                           write("tables.doc", writeTables), write("scripts.doc", writeScripts)});
        damaged = read.mid(0, 4);
        texts = read[4];
        pictures = read[5];
        tables = read[6];
        scripts = read[7];
        QVERIFY(texts.readable && pictures.readable && tables.readable);
        // These counts keep the at(index) calls of the later slots in range. If a check fails
        // here, Qt Test does not run those slots.
        QCOMPARE(texts.tables.size(), int(std::size(Texts)));
        QCOMPARE(pictures.pictures.size(), int(std::size(Pictures)));
    }

    void theReaderNoticesDamage()
    {
        for (int i = 0; i < damaged.size(); ++i)
            QVERIFY2(!damaged.at(i).readable, QByteArray::number(i));
    }

    void textsStayTexts_data()
    {
        QTest::addColumn<int>("index");
        // The loop has to go by reference: the index is the distance of the element's address from
        // the start of the array, which a copy would not give.
        for (const TextCase &text : Texts)
            QTest::newRow(text.name) << int(&text - Texts);
    }

    void textsStayTexts()
    {
        QFETCH(int, index);
        // Each table counts as a paragraph too, so case 3 has its text at 6 and its table at 7.
        QCOMPARE(texts.paragraphs.value(2 * index), Texts[index].read);
        // One row with two cells. The untouched "next" shows that nothing in the text, such as
        // \cell, ended the first cell early.
        QCOMPARE(texts.tables.at(index).texts, QVector<QStringList>({{Texts[index].read, "next"}}));
    }

    void everyScriptTakesTheFont()
    {
        QCOMPARE(scripts.fonts.mid(0, 8).join(' '), "16b 16b 16b 16b 8 8 8 8");
    }

    void picturesGoByTheirContent_data()
    {
        QTest::addColumn<int>("index");
        for (const PictureCase &picture : Pictures)
            QTest::newRow(picture.name) << int(&picture - Pictures);
    }

    void picturesGoByTheirContent()
    {
        QFETCH(int, index);
        const auto &[image, size] = pictures.pictures.at(index);
        QCOMPARE(image.size(), Pictures[index].embedded);
        QCOMPARE(size, Pictures[index].onPage);
        const QColor middle = image.pixelColor(image.rect().center());
        // Limits instead of exact red, since JPEG changes colours slightly.
        QVERIFY(middle.red() > 200 && middle.green() < 50);
        const QColor corner = image.pixelColor(0, 0);
        QVERIFY(corner.alpha() == 0 || corner.lightness() > 240);
    }

    void tablesStayApartAndWithinTheMargins()
    {
        QCOMPARE(tables.paragraphs, QStringList({"<table>", "", "<table>", ""}));
        QCOMPARE(tables.tables[0].widths, QVector({100, 200}));
        // Widths of 400 and 800 share the text width as one to two, in whole points: 451 would
        // give 150 and 300.
        QCOMPARE(tables.tables[1].widths,
                 QVector({tables.textWidth / 3, tables.textWidth * 2 / 3}));
    }

    void queriesForEveryCellShareTheirHandles()
    {
        QObject parent;
        QWord word(&parent);
        QVERIFY(word.createNewWord(folder.filePath("handles.doc")));
        word.insertTable(2, 1);
        // Creates the handles for the selection and the table, so that the count taken next
        // already includes them.
        word.setCellText(1, 1, "first");
        const int handles = parent.findChildren<QObject *>().size();
        word.setCellText(2, 1, "second");
        // The cell and its range, but not the selection and the table once more.
        QCOMPARE(parent.findChildren<QObject *>().size(), handles + 2);
    }

    void refusesWhatItCannotDo()
    {
        // Has to be called before the step it belongs to. Each call allows for one warning, and
        // the test fails if that warning never comes. The name need only be the start of the
        // member's name, as the rest of the signature may follow.
        const auto refusal = [](const char *member) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QString("\"%1.* was refused").arg(member)));
        };
        QWord word;
        QVERIFY(word.createNewWord(folder.filePath("refusals.doc")));
        refusal("Tables");
        word.setCellText(1, 1, "outside every table");
        refusal("Add");
        word.insertPlainTable(0, 1);
        refusal("Name");
        word.setFontName("Serif");

        word.insertTable(2, 3);
        // QPoint holds the column as x and the row as y, while setCellText() takes the row first.
        // In a table of two rows and three columns these are column 0, column 4, row 3 and row -1.
        for (const QPoint cell : {QPoint(0, 1), QPoint(4, 1), QPoint(1, 3), QPoint(1, -1)}) {
            refusal("Cell");
            word.setCellText(cell.y(), cell.x(), "outside the table");
        }
        refusal("Columns");
        word.setColumnWidth(4, 90);
        // The selection is still inside the table, and the server takes no table within a table.
        refusal("Add");
        word.insertTable(1, 1);
        refusal("Delete");
        word.deleteColumn(1);
    }
};

QTEST_GUILESS_MAIN(WordServerTest)
#include "tst_word_server.moc"
