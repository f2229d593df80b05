/*
 * Rewrites the references in formula text without evaluating it. withTerms() splits a formula with
 * one pattern, hands over each reference, name or number, and copies the text in between;
 * renaming, moving and the check for other sheets differ only in the function they pass to it.
 * Separately, parseReference() and referenceText() turn a single absolute reference into a sheet
 * name and rectangle, and back.
 */
#include "Formulas.h"

#include "Address.h"
#include "Spreadsheet.h"

#include <QRegularExpression>

namespace automation::excel {
namespace {

constexpr const char *LostReference = "#REF!";

/// A reference, a name or a number in a formula.
struct Term
{
    QString sheets;  ///< What stands before "!", as written.
    QString target;  ///< "A1:B2", a defined name or a table.
    QString columns; ///< The brackets behind a table.

    QString text() const { return (sheets.isEmpty() ? sheets : sheets + '!') + target + columns; }
};

/// The formula with each term replaced by the text that \a replace gives for it.
template <typename Replace>
QString withTerms(const QString &formula, const Replace &replace)
{
    // The order of the alternatives matters: texts, error values and function names are matched
    // first and capture no target, so a sheet name inside a quoted text stays as it is. Possessive
    // quantifiers stop a word from being cut short to force a match: in "A1:INDEX(" the term is
    // "A1", not "A1:INDE". A "#REF!" becomes a target only behind a sheet name. The brackets
    // recurse for "Table[[a],[b]]", and "'" escapes a bracket within them.
    static const QRegularExpression token(QStringLiteral(R"re(
        (?(DEFINE) (?<word> [^\s!"'(),;:+\-*/^&=<>{}\[\]%\#@]++ ))
          "(?:[^"]|"")*+"          # a text
        | \#[\w/]++[!?]?           # an error value
        | (?&word) \(              # a function
        | (?: (?<sheets> '(?:[^']|'')++' | (?:\[\d+\])? (?&word) (?: :(?&word) )? ) ! )?
          (?<target> (?&word) (?: :(?&word) (?![!(]) )? | \#REF! )
          (?<columns> \[ (?: '. | [^\[\]'] | (?&columns) )*+ \] )?
        )re"),
                                          QRegularExpression::ExtendedPatternSyntaxOption);

    QString result;
    int copied = 0;
    for (auto matches = token.globalMatch(formula); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const Term term{match.captured(u"sheets"), match.captured(u"target"),
                        match.captured(u"columns")};
        // Skipping leaves the copied position where it was, so this text goes out with the next
        // slice or with the rest at the end.
        if (term.target.isEmpty())
            continue;
        result += formula.midRef(copied, match.capturedStart() - copied);
        result += replace(term);
        copied = match.capturedEnd();
    }
    return result.append(formula.midRef(copied));
}

QString unquotedSheets(const QString &sheets)
{
    // Drops the outer quotes and halves the doubled ones: 'It''s' becomes It's.
    return sheets.startsWith('\'') ? sheets.mid(1).chopped(1).replace("''", "'") : sheets;
}

QString renamedTerm(Term term, const Renaming &renaming)
{
    // Without a sheet name the term can be a table, and a lost one takes its column brackets with
    // it.
    if (term.sheets.isEmpty())
        return renaming.lostTables.contains(term.target.toCaseFolded()) ? LostReference
                                                                        : term.text();
    const QString unquoted = unquotedSheets(term.sheets);
    // A reference across sheets, "Jan:Mar", has two names to look up. One into another workbook,
    // "[1]Data", keeps its bracket as part of the name and so does not match the key "data".
    QStringList names = unquoted.split(':');
    for (QString &name : names)
        name = renaming.sheets.value(name.toCaseFolded(), name);
    // A deleted sheet maps to an empty name; one such end is enough to lose the whole reference.
    if (names.contains(QString()))
        return LostReference;
    // The sheet part is written anew only after a change, so other terms keep their spelling. The
    // quotes go around both names together: 'January:Mar'.
    if (names.join(':') != unquoted)
        term.sheets = quotedSheets(names.join(':'));
    return term.text();
}

/// The corners of a reference, moved; none when \a target is no reference. One that leaves the
/// sheet is empty.
QStringList movedCorners(const QString &target, QPoint offset)
{
    static const QRegularExpression corner(
        QStringLiteral(R"(^(?:(\$?)([A-Za-z]{1,3}))?(?:(\$?)(\d{1,7}))?$)"));
    QStringList corners = target.split(':');
    for (QString &text : corners) {
        const QRegularExpressionMatch match = corner.match(text);
        const bool hasColumn = match.capturedLength(2) > 0;
        const bool hasRow = match.capturedLength(4) > 0;
        // A missing half counts as 1, which lets "A:A" and "3:5" pass the check against the sheet.
        QPoint cell(hasColumn ? columnIn(match.captured(2).toStdString()) : 1,
                    hasRow ? match.capturedRef(4).toInt() : 1);
        // Whole rows and columns come in pairs only: "3:5", "A:A".
        if (!match.hasMatch() || !WholeSheet.contains(cell)
            || (corners.size() == 1 && !(hasColumn && hasRow)))
            return {};
        // With an offset of (2, 5), "B$3" becomes "D$3": the column moves, while the "$" holds the
        // row.
        cell += {hasColumn && match.capturedLength(1) == 0 ? offset.x() : 0,
                 hasRow && match.capturedLength(3) == 0 ? offset.y() : 0};
        // A corner that leaves the sheet stays empty, as "A1" does when moved one column left. The
        // list then holds an empty string, which callers can tell from the empty list for a term
        // that is no reference.
        text.clear();
        if (hasColumn && WholeSheet.contains(cell))
            text += match.captured(1) + Spreadsheet::columnLetters(cell.x()).c_str();
        if (hasRow && WholeSheet.contains(cell))
            text += match.captured(3) + QString::number(cell.y());
    }
    return corners;
}

} // namespace

Reference parseReference(const QString &formula)
{
    static const QRegularExpression absolute(QStringLiteral(R"re(
        ^ (?<sheet> '(?:[^']|'')++' | [^'!]++ ) !
        (?: (?<cells> \$[A-Z]+\$\d+ (?: :\$[A-Z]+\$\d+ )? )
          | \$(?<left> [A-Z]+ ) : \$(?<right> [A-Z]+ )
          | \$(?<top> \d+ ) : \$(?<bottom> \d+ ) ) $
        )re"),
                                             QRegularExpression::ExtendedPatternSyntaxOption);

    const QRegularExpressionMatch match = absolute.match(formula);
    // Each form is brought to plain "A1:C3" text for parseRange(): "$A:$C" becomes "A1:C1048576"
    // and "$1:$3" becomes "A1:XFD3". Without a match the text is empty, and so the range is null.
    QString cells = match.captured(u"cells").remove('$');
    if (match.capturedLength(u"left") > 0)
        cells = match.captured(u"left") + "1:" + match.captured(u"right") + "1048576";
    else if (match.capturedLength(u"top") > 0)
        cells = 'A' + match.captured(u"top") + ":XFD" + match.captured(u"bottom");
    const QRect range = parseRange(cells.toStdString());
    return range.isNull() ? Reference()
                          : Reference{unquotedSheets(match.captured(u"sheet")), range};
}

QString referenceText(const Reference &reference)
{
    const auto corner = [](QPoint cell) {
        return QString("$%1$%2").arg(Spreadsheet::columnLetters(cell.x()).c_str()).arg(cell.y());
    };
    // The sheet is quoted even where it need not be, and a single cell is written with both
    // corners, "$A$1:$A$1"; parseReference() reads both back.
    return quotedSheets(reference.sheet) + '!' + corner(reference.range.topLeft()) + ':'
           + corner(reference.range.bottomRight());
}

QString quotedSheets(QString names)
{
    return '\'' + names.replace('\'', "''") + '\'';
}

QString renamed(const QString &formula, const Renaming &renaming)
{
    return withTerms(formula, [&](const Term &term) { return renamedTerm(term, renaming); });
}

QString moved(const QString &formula, QPoint offset)
{
    return withTerms(formula, [&](Term term) -> QString {
        const QStringList corners = movedCorners(term.target, offset);
        if (!corners.isEmpty())
            term.target = corners.join(':');
        // One lost corner makes the whole term "#REF!", including its sheet name. Names and
        // numbers have no corners and come back as they were.
        return corners.contains(QString()) ? LostReference : term.text();
    });
}

bool looksBeyondItsSheet(const QString &formula)
{
    // INDIRECT builds its reference while calculating, so the text cannot show where it leads.
    bool beyond = formula.contains(QLatin1String("INDIRECT("), Qt::CaseInsensitive);
    withTerms(formula, [&](const Term &term) {
        // A word that is neither a number nor a reference may be a name defined on another sheet.
        // This errs towards true: the constant TRUE counts as a name too. The zero offset makes
        // movedCorners() a mere test.
        const bool isName = !term.target[0].isDigit() && movedCorners(term.target, {}).isEmpty();
        beyond = beyond || !term.sheets.isEmpty() || isName;
        return QString();
    });
    return beyond;
}

} // namespace automation::excel
