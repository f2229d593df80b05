#pragma once

#include <QString>

#include <string>

/// Excel's rules for names and values, which both ends of the automation interface go by.
namespace Spreadsheet {

constexpr int MaxSheetNameLength = 31;

/// The A1 notation of a column: 1 is "A", 27 is "AA".
inline std::string columnLetters(int column)
{
    constexpr int Letters = 26;
    std::string letters;
    for (; column > 0; column = (column - 1) / Letters)
        letters.insert(letters.begin(), char('A' + (column - 1) % Letters));
    return letters;
}

/// The A1 notation of a cell.
inline std::string cellName(int row, int column)
{
    return columnLetters(column) + std::to_string(row);
}

/// Whether a file can hold the UTF-16 unit at \a index as it is: no control character, no
/// non-character and no half of a surrogate pair alone.
inline bool isStorable(const QString &text, int index)
{
    const QChar unit = text[index];
    if (unit.isHighSurrogate())
        return index + 1 < text.size() && text[index + 1].isLowSurrogate();
    if (unit.isLowSurrogate())
        return index > 0 && text[index - 1].isHighSurrogate();
    return unit.unicode() >= ' ' && unit.unicode() < 0xFFFE;
}

/// Whether a sheet name may have the character at \a index there.
inline bool isAllowedInSheetName(const QString &name, int index)
{
    if (name[index] == '\'')
        return index > 0 && index < name.size() - 1;
    return isStorable(name, index) && !QStringLiteral(":\\/?*[]").contains(name[index]);
}

/// Whether \a text is a number that loses nothing by being stored as one, such as "12", "-3" or
/// "15.0": at most 15 digits, no needless leading zero, and no sign before a zero.
inline bool isPlainDecimal(const QString &text)
{
    constexpr int MaxDigits = 15;
    const int start = text.startsWith('-') ? 1 : 0;
    int point = text.size();
    int digits = 0;
    bool zero = true;
    for (int i = start; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
            zero = zero && text[i] == '0';
        } else if (text[i] == '.' && point == text.size() && i < text.size() - 1) {
            point = i;
        } else {
            return false;
        }
    }
    const int wholeDigits = point - start;
    return wholeDigits > 0 && digits <= MaxDigits && (wholeDigits == 1 || text[start] != '0')
           && !(zero && start > 0);
}

} // namespace Spreadsheet
