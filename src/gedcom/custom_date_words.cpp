/*
 * Converts the custom month and qualifier lines (NAME=CODE) to one text per code for editing and
 * back again. Both directions find a line's code with codeOf. namesText gathers the names of one
 * code, and rebuild replaces the lines of every edited code with lines from the edited texts.
 */
#include "gedcom/custom_date_words.h"

#include "gedcom/date_interpretor.h"

#include "foundation/text_file.h"
#include "foundation/text_shaping.h"

namespace CustomDateWords {

namespace {

// The trimmed text after "=": "JANV = JAN" gives "JAN".
QString codeOf(const QString &line) { return TextShaping::trimBoth(TextShaping::splitAt(QStringLiteral("="), line).rest); }

} // namespace

const QStringList &monthCodes() { return TdateInterpretor::standardMonths(); }

const QStringList &qualifierCodes()
{
    static const QStringList codes = {QStringLiteral("ABT"), QStringLiteral("AFT"), QStringLiteral("BEF"),
                                      QStringLiteral("BET"), QStringLiteral("AND"), QStringLiteral("BC"),
                                      QStringLiteral("CAL"), QStringLiteral("EST")};
    return codes;
}

QString namesText(const StringList &list, const QString &code)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        if (codeOf(list.at(i)).compare(code, Qt::CaseInsensitive) != 0)
            continue;
        // A line whose name part is blank adds nothing to the text.
        const QString name = TextShaping::trimBoth(TextShaping::splitAt(QStringLiteral("="), list.at(i)).left);
        if (!name.isEmpty())
            names << name;
    }
    return names.join(u'\n');
}

void rebuild(StringList &list, const QList<std::pair<QString, QString>> &textPerCode)
{
    QStringList lines;
    QStringList codes;
    for (const auto &[code, text] : textPerCode) {
        codes << code;
        // Each non-blank line becomes one entry: a text " janv \n\n jänner" for JAN gives
        // "JANV=JAN" and "JÄNNER=JAN".
        for (const QString &line : TextFile::splitLines(text)) {
            const QString name = TextShaping::trimBoth(line).toUpper();
            if (!name.isEmpty())
                lines << name + u'=' + code;
        }
    }
    // Old lines are dropped only when their code, in any letter case, is one of the edited codes.
    for (int i = 0; i < list.count(); ++i)
        if (!codes.contains(codeOf(list.at(i)), Qt::CaseInsensitive))
            lines << list.at(i);
    list.clear();
    list.append(lines);
}

} // namespace CustomDateWords
