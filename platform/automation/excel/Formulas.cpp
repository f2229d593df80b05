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
        if (term.target.isEmpty())
            continue;
        result += formula.midRef(copied, match.capturedStart() - copied);
        result += replace(term);
        copied = match.capturedEnd();
    }
    return result.append(formula.midRef(copied));
}

QString renamedTerm(Term term, const Renaming &renaming)
{
    if (term.sheets.isEmpty())
        return renaming.lostTables.contains(term.target.toCaseFolded()) ? LostReference
                                                                        : term.text();
    QString unquoted = term.sheets;
    if (unquoted.startsWith('\''))
        unquoted = unquoted.mid(1).chopped(1).replace("''", "'");
    QStringList names = unquoted.split(':');
    for (QString &name : names)
        name = renaming.sheets.value(name.toCaseFolded(), name);
    if (names.contains(QString()))
        return LostReference;
    if (names.join(':') != unquoted)
        term.sheets = '\'' + names.join(':').replace('\'', "''") + '\'';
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
        QPoint cell(hasColumn ? columnIn(match.captured(2).toStdString()) : 1,
                    hasRow ? match.capturedRef(4).toInt() : 1);
        // Whole rows and columns come in pairs only: "3:5", "A:A".
        if (!match.hasMatch() || !WholeSheet.contains(cell)
            || (corners.size() == 1 && !(hasColumn && hasRow)))
            return {};
        cell += {hasColumn && match.capturedLength(1) == 0 ? offset.x() : 0,
                 hasRow && match.capturedLength(3) == 0 ? offset.y() : 0};
        text.clear();
        if (hasColumn && WholeSheet.contains(cell))
            text += match.captured(1) + Spreadsheet::columnLetters(cell.x()).c_str();
        if (hasRow && WholeSheet.contains(cell))
            text += match.captured(3) + QString::number(cell.y());
    }
    return corners;
}

} // namespace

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
        return corners.contains(QString()) ? LostReference : term.text();
    });
}

bool looksBeyondItsSheet(const QString &formula)
{
    bool beyond = formula.contains(QLatin1String("INDIRECT("), Qt::CaseInsensitive);
    withTerms(formula, [&](const Term &term) {
        const bool isName = !term.target[0].isDigit() && movedCorners(term.target, {}).isEmpty();
        beyond = beyond || !term.sheets.isEmpty() || isName;
        return QString();
    });
    return beyond;
}

} // namespace automation::excel
