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

static bool beginsWithCapitalAZ(QStringView word)
{
    return !word.isEmpty() && word[0] >= u'A' && word[0] <= u'Z';
}

namespace {

bool isAscii(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// `word` (plain ASCII) in capitals.
QString asciiCapitals(QStringView word)
{
    QString out(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        out[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
    }
    return out;
}

// The ASCII `word` of at most three characters in capitals, packed with its length into one
// number, for comparing it with a standard word at once: dates are read by the hundred thousand
// and most of their words are standard ones.
constexpr quint32 shortKey(QStringView word)
{
    quint32 key = quint32(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        key = key << 8 | (c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
    }
    return key;
}

// 1 to 12 for a standard month code in any letter case, else 0; `word` is ASCII.
int standardMonth(QStringView word)
{
    static constexpr quint32 keys[] = {shortKey(u"JAN"), shortKey(u"FEB"), shortKey(u"MAR"), shortKey(u"APR"),
                                       shortKey(u"MAY"), shortKey(u"JUN"), shortKey(u"JUL"), shortKey(u"AUG"),
                                       shortKey(u"SEP"), shortKey(u"OCT"), shortKey(u"NOV"), shortKey(u"DEC")};
    if (word.size() != 3)
        return 0;
    const quint32 key = shortKey(word);
    for (int i = 0; i < 12; ++i)
        if (keys[i] == key)
            return i + 1;
    return 0;
}

// The position of a standard qualifier word in standardQualifiers() for `word` in any letter
// case, else -1; `word` is ASCII.
int standardQualifier(QStringView word)
{
    static constexpr quint32 keys[] = {shortKey(u"AFT"), shortKey(u"BEF"), shortKey(u"ABT"),
                                       shortKey(u"BET"), shortKey(u"CAL"), shortKey(u"EST"),
                                       shortKey(u"AD"),  shortKey(u"BC"),  shortKey(u"AND")};
    if (word.size() > 3)
        return -1;
    const quint32 key = shortKey(word);
    for (int i = 0; i < 9; ++i)
        if (keys[i] == key)
            return i;
    return -1;
}

} // namespace

int TdateInterpretor::MonthNumber(QStringView word) const
{
    if (!beginsWithCapitalAZ(word))
        return 0;
    // The standard codes keep their meaning whatever the settings add, so an ASCII word is first
    // compared with them; without custom names nothing else can match.
    if (isAscii(word)) {
        if (const int month = standardMonth(word))
            return month;
        if (m_months.size() == standardMonths().size())
            return 0;
        return m_months.value(asciiCapitals(word), 0);
    }
    return m_months.value(word.toString().toUpper(), 0);
}

QString TdateInterpretor::QualifierOf(QStringView word) const
{
    if (word.isEmpty())
        return QString();
    // As for months: the standard words cannot be redefined.
    if (isAscii(word)) {
        const QStringList &standard = standardQualifiers();
        if (const int at = standardQualifier(word); at >= 0)
            return standard[at];
        if (m_qualifierOf.size() == standard.size())
            return QString();
        return m_qualifierOf.value(asciiCapitals(word));
    }
    return m_qualifierOf.value(word.toString().toUpper());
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
    const auto hasBlank = [](const QString &word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) { return TextShaping::isWhite(c); });
    };
    m_wordsWithBlanks = false;
    for (auto it = m_months.cbegin(); it != m_months.cend() && !m_wordsWithBlanks; ++it)
        m_wordsWithBlanks = hasBlank(it.key());
    for (auto it = m_qualifierOf.cbegin(); it != m_qualifierOf.cend() && !m_wordsWithBlanks; ++it)
        m_wordsWithBlanks = hasBlank(it.key());
    m_plainRangeWords = std::all_of(m_qualifiers.cbegin(), m_qualifiers.cend(), [this](const QualifierWord &qw) {
        return !qw.word.isEmpty() && MonthNumber(qw.word) == 0
            && std::all_of(qw.word.begin(), qw.word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    });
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
