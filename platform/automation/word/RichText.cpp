#include "RichText.h"

#include "ColumnWidths.h"
#include "Pictures.h"
#include "SafeSave.h"

#include <string>

namespace automation::word {
namespace {

/// A control word with its number.
std::string control(const char *word, int number)
{
    return word + std::to_string(number);
}

const char *alignmentWord(Alignment alignment)
{
    constexpr const char *Words[]{"\\ql", "\\qc", "\\qr", "\\qj"};
    return Words[int(alignment)];
}

std::string rowDefinition(const std::vector<int> &widths, bool bordered)
{
    std::string borders;
    if (bordered) {
        for (const char *side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
            borders.append(side).append("\\brdrs\\brdrw10");
    }
    // Without the indent it is the text that starts at the margin, and the border lies outside.
    std::string definition =
        control("\\trowd\\trgaph", CellPadding) + control("\\trleft", CellPadding);
    int edge = CellPadding;
    for (const int width : widths)
        definition += borders + control("\\cellx", edge += width);
    return definition + '\n';
}

class Writer
{
public:
    explicit Writer(QIODevice &file)
        : file(file)
    {
    }

    void writeDocument(const std::vector<Block> &blocks);

private:
    void writeTable(const Table &table);
    void writeParagraph(const Paragraph &paragraph);
    void writeFont(Font font);
    void writeText(const QString &text);
    void writePicture(const Picture &picture, int cellWidth);
    void flush(size_t threshold = 256 * 1024);

    QIODevice &file;
    std::string out;
};

void Writer::writeDocument(const std::vector<Block> &blocks)
{
    out += "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    // Without a default font for East Asian text, LibreOffice pads runs of blanks with thin spaces.
    out += "\\stshfdbch0";
    out += control("\\paperw", Page::Width) + control("\\paperh", Page::Height);
    for (const char *side : {"\\margl", "\\margr", "\\margt", "\\margb"})
        out += control(side, Page::Margin);

    for (const Block &block : blocks) {
        if (const auto *table = std::get_if<TablePtr>(&block))
            writeTable(**table);
        else
            writeParagraph(std::get<Paragraph>(block));
    }
    out += "}\n";
    flush(0);
}

void Writer::writeTable(const Table &table)
{
    const std::vector<int> widths = columnWidths(table);
    // A row without a definition takes that of the row above.
    out += rowDefinition(widths, table.bordered);
    for (auto cell = table.cells.begin(); cell != table.cells.end();) {
        out.append("\\pard\\intbl").append(alignmentWord(table.alignment));
        for (const int width : widths) {
            writeFont(cell->font);
            writeText(cell->text);
            if (cell->picture)
                writePicture(*cell->picture, width);
            out += "\\cell";
            ++cell;
        }
        out += "\\row\n";
        flush();
    }
}

// The font at the end gives an empty paragraph its height.
void Writer::writeParagraph(const Paragraph &paragraph)
{
    out.append("\\pard").append(alignmentWord(paragraph.alignment));
    for (const Run &run : paragraph.runs) {
        writeFont(run.font);
        writeText(run.text);
    }
    writeFont(paragraph.font);
    out += "\\par\n";
}

// Arabic, Hebrew and the like go by a size and a weight of their own, the "associated" ones.
void Writer::writeFont(Font font)
{
    const std::string size = std::to_string(font.halfPoints);
    out.append(font.bold ? "\\rtlch\\ab\\afs" : "\\rtlch\\ab0\\afs").append(size);
    out.append(font.bold ? "\\ltrch\\b\\fs" : "\\ltrch\\b0\\fs").append(size) += ' ';
}

// Control characters other than tabs and line breaks are left out: they have no picture, and some
// mean a page break or the end of a cell to Word.
void Writer::writeText(const QString &text)
{
    constexpr char16_t NextLine = 0x85;
    constexpr char16_t LastControl = 0x9F;
    char16_t previous = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\\' || code == '{' || code == '}')
            out += {'\\', char(code)};
        else if (code >= ' ' && code <= '~')
            out += char(code);
        else if (code > LastControl)
            out += control("\\u", qint16(code)) + '?';
        else if (code == '\t')
            out += "\\tab ";
        else if (code == '\r' || code == NextLine || (code == '\n' && previous != '\r'))
            out += "\\line ";
        previous = code;
    }
}

void Writer::writePicture(const Picture &picture, int cellWidth)
{
    constexpr int TwipsPerPixel = 15; // 96 pixels to the inch
    const QSize size = shrunkToFit(picture.pixels * TwipsPerPixel,
                                   {cellWidth - 2 * CellPadding, Page::TextHeight});
    out += picture.format == Picture::Png ? "{\\pict\\pngblip" : "{\\pict\\jpegblip";
    out += control("\\picw", picture.pixels.width()) + control("\\pich", picture.pixels.height());
    out += control("\\picwgoal", size.width()) + control("\\pichgoal", size.height()) + '\n';
    out.append(picture.bytes.toHex().constData()) += '}';
}

void Writer::flush(size_t threshold)
{
    if (out.size() < threshold)
        return;
    file.write(out.data(), qint64(out.size()));
    out.clear();
}

} // namespace

bool saveRichText(const std::vector<Block> &blocks, const QString &path)
{
    return SafeSave::save(path, [&](QIODevice &file) {
        Writer(file).writeDocument(blocks);
        return true;
    });
}

} // namespace automation::word
