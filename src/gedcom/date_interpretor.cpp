#include "gedcom/date_interpretor.h"

#include "gedcom/date_reader.h"

#include "foundation/text_shaping.h"

#include <algorithm>

const QStringList &TdateInterpretor::standardMonths()
{
    static const QStringList codes = {
        QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
        QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
        QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    return codes;
}

const QStringList &TdateInterpretor::standardQualifiers()
{
    static const QStringList words = {
        QStringLiteral("AFT"), QStringLiteral("BEF"), QStringLiteral("ABT"),
        QStringLiteral("BET"), QStringLiteral("CAL"), QStringLiteral("EST"),
        QStringLiteral("AD"),  QStringLiteral("BC"),  QStringLiteral("AND")};
    return words;
}

TdateInterpretor::TdateInterpretor()
{
    XlateDates.setSorted(true);
    XlateDates.setDuplicates(StringList::dupIgnore);
    // The standard words work from the start, before any settings are applied.
    setUp();
}

static bool beginsWithCapitalAZ(const QString &word)
{
    return !word.isEmpty() && word[0] >= u'A' && word[0] <= u'Z';
}

int TdateInterpretor::MonthNumber(const QString &word) const
{
    if (!beginsWithCapitalAZ(word))
        return 0;
    // The standard codes keep their meaning whatever the settings add, so a word in capitals of
    // three letters is first compared with them directly.
    if (word.size() == 3 && word[1] >= u'A' && word[1] <= u'Z' && word[2] >= u'A' && word[2] <= u'Z') {
        const QStringList &codes = standardMonths();
        for (int i = 0; i < codes.size(); ++i)
            if (codes[i] == word)
                return i + 1;
    }
    return m_months.value(word.toUpper(), 0);
}

QString TdateInterpretor::QualifierOf(const QString &word) const
{
    if (word.isEmpty())
        return QString();
    return m_qualifierOf.value(word.toUpper());
}

void TdateInterpretor::addQualifier(const QString &word, const QString &qualifier)
{
    m_qualifiers.push_back({word, qualifier});
}

void TdateInterpretor::setUp()
{
    using TextShaping::trimBoth;
    m_months.clear();
    const QStringList &codes = standardMonths();
    for (int i = 0; i < codes.size(); ++i)
        m_months.insert(codes[i], i + 1);
    // Custom names may refer to a standard code or to a custom name defined before them; a name
    // that is already known keeps its first meaning, so the standard codes cannot be redefined.
    for (int i = 0; i < gedcomMonths.count(); ++i) {
        const TextShaping::Split parts = TextShaping::splitAt(QStringLiteral("="), gedcomMonths.at(i).toUpper());
        const QString name = trimBoth(parts.left);
        const int number = MonthNumber(trimBoth(parts.rest));
        if (number > 0 && beginsWithCapitalAZ(name) && !m_months.contains(name))
            m_months.insert(name, number);
    }

    m_qualifiers.clear();
    m_qualifierOf.clear();
    for (const QString &word : standardQualifiers()) {
        addQualifier(word, word);
        m_qualifierOf.insert(word, word);
    }
    // A custom word may stand for a standard word or for a custom word defined before it; it is
    // stored with the standard word it finally means.
    for (int i = 0; i < gedcomQualifiers.count(); ++i) {
        const TextShaping::Split parts = TextShaping::splitAt(QStringLiteral("="), gedcomQualifiers.at(i).toUpper());
        const QString word = trimBoth(parts.left);
        const QString meaning = m_qualifierOf.value(trimBoth(parts.rest));
        if (word.isEmpty() || meaning.isEmpty())
            continue;
        addQualifier(word, meaning);
        if (!m_qualifierOf.contains(word))
            m_qualifierOf.insert(word, meaning);
    }
    // Range separators are tried in the order of the "WORD=Q" lines, compared without regard to case.
    std::stable_sort(m_qualifiers.begin(), m_qualifiers.end(), [](const QualifierWord &a, const QualifierWord &b) {
        return QString::compare(a.word + u'=' + a.qualifier, b.word + u'=' + b.qualifier, Qt::CaseInsensitive) < 0;
    });
}

RdateRecord TdateInterpretor::translate(const QString &text) const
{
    DateReader reader(*this);
    return reader.translate(text);
}

QString TdateInterpretor::NumericDate(const RdateRecord &date) const
{
    if (date.error != dateCORRECT)
        return date.original;
    if (date.year == 0)
        return QString();
    const QString year = QString::number(date.year);
    if (date.month == 0)
        return year;
    const QString month = QString::number(date.month);
    if (date.day == 0)
        return month + u'-' + year;
    const QString day = QString::number(date.day);
    return DayBeforeMonth ? day + u'-' + month + u'-' + year : month + u'-' + day + u'-' + year;
}
