/*
 * Helpers that turn a project phrase into a finished report sentence: picking the male or female
 * half of a "male/female" phrase, keeping or dropping a "{...}" part, capitalising, closing with a
 * full stop, and tidying commas and blanks. Each function works only on its arguments and keeps no
 * state. Where two pieces meet at a blank, TlanguageXlator::join decides how they are joined.
 */
#include "report/report_text.h"

#include "report/language_rules.h"

namespace ReportText {

QString genderForm(const QString &phrase, bool male)
{
    const qsizetype slash = phrase.indexOf(u'/');
    // Without "/" the phrase is the male form: a woman is never given a man's words.
    if (slash < 0)
        return male ? phrase.trimmed() : QString();
    // "son/daughter" gives "son" for a male and "daughter" for a female; only the first "/"
    // splits, so any later "/" stays in the female half.
    return (male ? phrase.left(slash) : phrase.mid(slash + 1)).trimmed();
}

bool lacksFemaleForm(const QString &phrase) { return !phrase.trimmed().isEmpty() && !phrase.contains(u'/'); }

QString resolveOptionalPart(const QString &text, QChar open, QChar close, bool keep, const TlanguageXlator &rules)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return text;
    qsizetype end = text.indexOf(close, start + 1);
    if (end < 0)
        end = text.size();
    if (keep)
        return text.left(start) + text.mid(start + 1, end - start - 1) + text.mid(end + 1);
    QString before = text.left(start);
    while (before.endsWith(u' '))
        before.chop(1);
    QString after = text.mid(end + 1);
    while (after.startsWith(u' '))
        after.remove(0, 1);
    return rules.join(before, after);
}

QString capitalise(const QString &text)
{
    if (text.isEmpty())
        return text;
    // A relation's number ("(2) married ...") is not the sentence's first word.
    qsizetype at = 0;
    if (text.startsWith(u'(')) {
        qsizetype end = 1;
        while (end < text.size() && text[end].isDigit())
            ++end;
        // "(2) married" gives at = 4 and so "(2) Married"; "(x) ..." or "(2)married" is
        // capitalised at position 0.
        if (end > 1 && text.mid(end, 2) == QLatin1String(") "))
            at = end + 2;
    }
    QString result = text;
    // "(2) " alone gives at = 4, the whole size, so it is returned unchanged.
    if (at >= result.size())
        return result;
    result[at] = result[at].toUpper();
    if (QStringView(result).mid(at).startsWith(QLatin1String("Ij")))
        result[at + 1] = u'J';
    return result;
}

QString finishSentence(const QString &text)
{
    QString result = capitalise(text);
    // Any character below code 33 (blank, tab, CR, LF and the other control codes) is stripped
    // before the full stop is added.
    while (!result.isEmpty() && result.back().unicode() < 33)
        result.chop(1);
    if (!result.isEmpty() && !result.endsWith(u'.'))
        result += u'.';
    return result;
}

QString cleanCommas(const QString &text)
{
    QString result = text;
    while (result.endsWith(u' '))
        result.chop(1);
    result.replace(QLatin1String(", ,"), QLatin1String(","));
    while (result.contains(QLatin1String(",,")))
        result.replace(QLatin1String(",,"), QLatin1String(","));
    if (result.endsWith(u','))
        result.chop(1);
    if (result.startsWith(u','))
        result.remove(0, 1);
    return result;
}

QString singleBlanks(QString text)
{
    // A single replace pass only halves a run of blanks, so it repeats until no double blank is
    // left.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

QString joinTwo(const QString &a, const QString &separator, const QString &b, const TlanguageXlator &rules)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return separator == QLatin1String(" ") ? rules.join(a, b) : a + separator + b;
}

} // namespace ReportText
