#include "report/date_presentation.h"

#include "report/language_rules.h"

#include "foundation/html_escape.h"
#include "model/event_data.h"
#include "settings/globals.h"

#include <QHash>

#include <algorithm>
#include <QRegularExpression>

namespace {

const char *const gedcomMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Leading and trailing blanks off, runs of blanks made one: a dropped year or day leaves no gap.
QString tidy(const QString &text)
{
    QString r = text.trimmed();
    while (r.contains(QLatin1String("  ")))
        r.replace(QLatin1String("  "), QLatin1String(" "));
    return r;
}

// `text` without the first `token` (letter case ignored), tidied.
QString without(const QString &text, const QString &token)
{
    const qsizetype at = text.indexOf(token, 0, Qt::CaseInsensitive);
    return tidy(at < 0 ? text : text.left(at) + text.mid(at + token.size()));
}

QString replaceFirst(const QString &text, const QString &token, const QString &value, Qt::CaseSensitivity cs)
{
    const qsizetype at = text.indexOf(token, 0, cs);
    return at < 0 ? text : text.left(at) + value + text.mid(at + token.size());
}

// The dual years of a date text ("12 MAR 1720/21": the year 1721 written as 1720/21), by the year
// the date was read as. A full second year counts after a month only (15 SEP 1396/1397); a year
// alone with a full second year is a range of years.
QHash<int, QString> dualYears(const QString &original)
{
    static const QRegularExpression shortForm(QStringLiteral("(?<![\\d/])(\\d{3,4})/(\\d{2})(?![\\d/])"));
    static const QRegularExpression afterMonth(QStringLiteral("[A-Za-z]\\s+(\\d{3,4})/(\\d{4})(?![\\d/])"));
    QHash<int, QString> years;
    if (!original.contains(u'/'))
        return years;
    for (const QRegularExpression *form : {&shortForm, &afterMonth}) {
        for (auto it = form->globalMatch(original); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int first = m.captured(1).toInt(), second = m.captured(2).toInt();
            const int later = m.capturedLength(2) == 2 ? first + 1 : second;
            if (later == first + 1 && (m.capturedLength(2) == 4 || second == later % 100))
                years.insert(later, m.captured(1) + u'/' + m.captured(2));
        }
    }
    return years;
}

// The first word of a date text, in capitals.
QString firstWord(const QString &original) { return original.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper(); }

// The phrase of an interpreted date, INT 1880 (per family letter); empty for any other date.
QString interpretedPhrase(const QString &original)
{
    if (firstWord(original) != QLatin1String("INT") || !original.endsWith(u')'))
        return QString();
    const qsizetype open = original.indexOf(u'(');
    return open < 0 ? QString() : original.mid(open + 1, original.size() - open - 2).trimmed();
}

} // namespace

TdateXlator::Span TdateXlator::spanOf(const RdateRecord &date)
{
    const QString word = firstWord(date.original);
    const QString q = date.qualifier().section(u' ', 0, 0);
    if (word == QLatin1String("FROM"))
        return q == QLatin1String("BET") ? Span::fromTo : q == QLatin1String("AFT") ? Span::from : Span::none;
    if (word == QLatin1String("TO"))
        return q == QLatin1String("BEF") ? Span::to : Span::none;
    return Span::none;
}

QString TdateXlator::writtenYear(const RdateRecord &date, int year) const
{
    const QString dual = dualYears(date.original).value(year);
    return dual.isEmpty() ? yearText(year) : dual;
}

QString TdateXlator::showGEDCOMdate(int day, int month, int year)
{
    if (year == 0)
        return QString();
    QString text = QString::number(year);
    if (month >= 1 && month <= 12) {
        text = QLatin1String(gedcomMonths[month - 1]) + u' ' + text;
        if (day > 0)
            text = QString::number(day) + u' ' + text;
    }
    return text;
}

QString TdateXlator::showGEDCOMperiod(const RdateRecord &date)
{
    const QString from = showGEDCOMdate(date.day, date.month, date.year);
    const QString q = date.qualifier().section(u' ', 0, 0);
    if (q == QLatin1String("BET"))
        return QStringLiteral("BET ") + from + QStringLiteral(" AND ") + showGEDCOMdate(date.toDay, date.toMonth, date.toYear);
    if (q == QLatin1String("BEF") || q == QLatin1String("AFT"))
        return q + u' ' + from;
    if (q == QLatin1String("ABT") || q == QLatin1String("CAL") || q == QLatin1String("EST"))
        return QStringLiteral("ABT ") + from;
    return from;
}

QString TdateXlator::monthName(int month) const
{
    const QStringList &names = m_g.showMonth;
    if (month >= 1 && month < names.size() && !names[month].isEmpty())
        return names[month];
    return QString::number(month);
}

QString TdateXlator::ordinal(int day) const
{
    const QStringList &list = m_g.ordinals;
    if (day >= 0 && day < list.size() && !list[day].isEmpty())
        return list[day];
    return QString::number(day);
}

QString TdateXlator::yearText(int year) const
{
    if (year >= 0)
        return QString::number(year);
    const QString absolute = QString::number(-year);
    if (!m_g.BCdateFormat.contains(u'@'))
        return absolute + QStringLiteral(" BC");
    return m_rules.substitutePlaceholder(m_g.BCdateFormat, QStringLiteral("@"), absolute);
}

QString TdateXlator::fillTemplate(const QString &format, int day, int month, int year) const
{
    return fillTemplate(format, day, month, yearText(year));
}

QString TdateXlator::fillTemplate(const QString &format, int day, int month, const QString &year) const
{
    QString text = format;
    // The placeholders are found in capitals and replaced where they stand in the template as written.
    qsizetype at = text.toUpper().indexOf(QLatin1String("MMM"));
    if (at >= 0)
        text = m_rules.substituteAt(text, at, 3, monthName(month));
    else if ((at = text.toUpper().indexOf(QLatin1String("MM"))) >= 0)
        text = text.left(at) + QString::number(month) + text.mid(at + 2);
    at = text.toUpper().indexOf(QLatin1String("DDD"));
    if (at >= 0)
        text = text.left(at) + ordinal(day) + text.mid(at + 3);
    else
        text = replaceFirst(text, QStringLiteral("DD"), QString::number(day), Qt::CaseInsensitive);
    return replaceFirst(text, QStringLiteral("YYYY"), year, Qt::CaseInsensitive);
}

QString TdateXlator::plain(const RdateRecord &d) const
{
    if (d.day != 0)
        return fillTemplate(m_g.fullDateFormat, d.day, d.month, writtenYear(d, d.year));
    if (d.month > 0) {
        // A part date keeps its day placeholder out of the way: there is none in a month format.
        return fillTemplate(m_g.partDateFormat, 0, d.month, writtenYear(d, d.year));
    }
    if (!d.original.isEmpty() && d.year != 0)
        return replaceFirst(m_g.yearOnlyFormat, QStringLiteral("YYYY"), writtenYear(d, d.year), Qt::CaseSensitive);
    return QString();
}

QString TdateXlator::show(const RdateRecord &date) const { return shown(date, false); }

QString TdateXlator::showInPhrase(const RdateRecord &date) const { return shown(date, true); }

QString TdateXlator::shown(const RdateRecord &date, bool inPhrase) const
{
    if (date.error == dateY || date.error == dateN)
        return QString();
    // A date of a calendar the program does not convert ("@#DHEBREW@ 5 TSH 5600") is written as
    // the file has it; other unread dates with "@" and "#" made "?".
    if (date.error == dateERROR && date.original.startsWith(QLatin1String("@#")))
        return date.original;
    // A date phrase is written as the file has it, in its parentheses ("born (in the spring of the
    // flood year) in Floodham"): the words are the file's, not the report's. An unread date as it stands.
    if (date.error == dateERROR || date.isPhrase()) {
        const QString text = replaceFirst(replaceFirst(date.original, QStringLiteral("@"), QStringLiteral("?"), Qt::CaseSensitive),
                                          QStringLiteral("#"), QStringLiteral("?"), Qt::CaseSensitive);
        return date.isPhrase() && !text.startsWith(u'(') ? u'(' + text + u')' : text;
    }
    const QString q = date.qualifier().simplified();
    QString text;
    if (!q.isEmpty()) {
        text = qualified(date, q, inPhrase, spanOf(date));
    } else {
        text = plain(date);
        if (!text.isEmpty())
            text = m_rules.substitutePlaceholder(wordingFor(m_g.BLANKdateFormat, date, inPhrase), QStringLiteral("@"), text);
    }
    // An interpreted date keeps the phrase that explains it: "in 1880 (per family letter)".
    const QString phrase = interpretedPhrase(date.original);
    return text.isEmpty() || phrase.isEmpty() ? text : text + QStringLiteral(" (") + phrase + u')';
}

QString TdateXlator::wordingFor(const QString &wording, const RdateRecord &date, bool inPhrase)
{
    const QStringList forms = wording.split(u'/');
    const bool byPrecision =
        forms.size() == 3 && std::all_of(forms.begin(), forms.end(), [](const QString &f) { return f.contains(u'@'); });
    if (!byPrecision)
        return wording;
    const QString form = forms.at(date.day != 0 ? 0 : date.month > 0 ? 1 : 2).trimmed();
    return inPhrase ? form.mid(form.indexOf(u'@')) : form;
}

QString TdateXlator::qualified(const RdateRecord &date, const QString &qualifier, bool inPhrase, Span span) const
{
    if (qualifier.isEmpty())
        return plain(date);
    // Each step takes off the first word, so "BEF ABT" and "BEF ?" come to an end.
    const QString word = qualifier.section(u' ', 0, 0);
    const QString rest = qualifier.section(u' ', 1).trimmed();
    const QString *format = word == QLatin1String("BEF")   ? &m_g.BEFdateFormat
                            : word == QLatin1String("AFT") ? &m_g.AFTdateFormat
                            : word == QLatin1String("ABT") ? &m_g.ABTdateFormat
                            : word == QLatin1String("CAL") ? &m_g.CALdateFormat
                            : word == QLatin1String("EST") ? &m_g.ESTdateFormat
                                                           : nullptr;
    // FROM 1820 and TO 1830 are read as after and before; the language may word them as written.
    if (span == Span::from && !m_g.FROMdateFormat.isEmpty())
        format = &m_g.FROMdateFormat;
    else if (span == Span::to && !m_g.TOdateFormat.isEmpty())
        format = &m_g.TOdateFormat;
    if (format)
        return m_rules.substitutePlaceholder(wordingFor(*format, date, inPhrase), QStringLiteral("@"),
                                             qualified(date, rest, inPhrase));
    if (word == QLatin1String("BET"))
        return period(date, rest, inPhrase, span == Span::fromTo && !m_g.FROMTOdateFormat.isEmpty()
                                                ? m_g.FROMTOdateFormat
                                                : m_g.BETdateFormat);
    const QString text = plain(date);
    return qualifier.contains(u'?') ? text + QStringLiteral(" (?)") : text;
}

QString TdateXlator::period(const RdateRecord &date, const QString &rest, bool inPhrase, const QString &wording) const
{
    RdateRecord end;
    end.day = qint16(date.toDay);
    end.month = qint16(date.toMonth);
    end.year = qint16(date.toYear);
    end.original = date.original;
    const QString endText = qualified(end, QString(), inPhrase);
    const QString at = QStringLiteral("@");
    // Like a single date's, a period's wording may come in three forms: for two dates with a day
    // ("du 1er mars 1850 au 3 avril 1851"), for two with a month at least, for the others.
    QString form = wording;
    const QStringList forms = wording.split(u'/');
    if (forms.size() == 3 && std::all_of(forms.begin(), forms.end(), [](const QString &f) { return f.count(u'@') == 2; }))
        form = forms.at(date.day != 0 && end.day != 0 ? 0 : date.month > 0 && end.month > 0 ? 1 : 2).trimmed();
    auto fill = [&](const QString &start) {
        return m_rules.substitutePlaceholder(m_rules.substitutePlaceholder(form, at, start), at, endText);
    };
    if (date.year != end.year || date.year == 0)
        return fill(qualified(date, rest, inPhrase));
    // The start's month without its year: "between March and 5 May 1820".
    const QString startMonth = without(fillTemplate(m_g.partDateFormat, 0, date.month, 9999), QStringLiteral("9999"));
    // The start's day alone, as the full dates write it ("1st", "1er" with ordinals).
    if (date.month == end.month)
        return fill(date.day > 0 ? fillTemplate(m_g.fullDateFormat.toUpper().contains(QLatin1String("DDD")) ? QStringLiteral("DDD")
                                                                                                      : QStringLiteral("DD"),
                                                date.day, 0, 0)
                                 : startMonth);
    if (date.day == 0)
        return fill(startMonth);
    if (end.day > 0)
        return fill(without(fillTemplate(m_g.fullDateFormat, date.day, date.month, 9999), QStringLiteral("9999")));
    return QString::number(date.day) + u' ' + monthName(date.month) + u'/' + monthName(end.month) + u' '
           + writtenYear(date, date.year);
}

// ---- places and the date/place templates ----

QString TdatePlaceWriter::translatePlace(const QString &place) const
{
    static const QRegularExpression separator(QStringLiteral("[(),;]"));
    const qsizetype at = place.indexOf(separator);
    if (at < 0)
        return m_g.PLACdictionaries.Xlate(place.trimmed());
    const QString part = m_g.PLACdictionaries.Xlate(place.left(at).trimmed());
    const QChar sep = place[at];
    const QString restText = place.mid(at + 1).trimmed();
    // "Den Haag (Zuid-Holland), NL": the comma after the bracket stays, so the country is still
    // found and dropped afterwards.
    if (sep == u')' && (restText.startsWith(u',') || restText.startsWith(u';'))) {
        const QString after = translatePlace(restText.mid(1).trimmed());
        return after.isEmpty() ? part + u')' : part + u')' + restText.front() + u' ' + after;
    }
    const QString rest = translatePlace(restText);
    auto both = [](const QString &a, const QString &glue, const QString &b) {
        return a.isEmpty() ? b : b.isEmpty() ? a : a + glue + b;
    };
    switch (sep.unicode()) {
    case u',': return both(part, QStringLiteral(", "), rest);
    case u';': return both(part, QStringLiteral("; "), rest);
    case u')': return both(part + u')', QStringLiteral(" "), rest);
    default:
        if (rest.isEmpty() || rest.startsWith(u')'))
            return part;
        return both(part, QStringLiteral(" "), u'(' + rest);
    }
}

QString TdatePlaceWriter::stripPlace(const QString &input) const
{
    QString place = input;
    while (place.endsWith(u' '))
        place.chop(1);
    place.replace(QLatin1String(", ,"), QLatin1String(","));
    while (place.contains(QLatin1String(",,")))
        place.replace(QLatin1String(",,"), QLatin1String(","));
    if (place.endsWith(u','))
        place.chop(1);
    if (place.startsWith(u','))
        place.remove(0, 1);
    const Tbook *book = m_g.PLACdictionaries.currentBook();
    if (book && book->translate)
        place = translatePlace(place);
    if (m_g.supprCountries.isEmpty() || !place.contains(u','))
        return place;
    const qsizetype last = place.lastIndexOf(u',');
    const QString country = place.mid(last + 1).trimmed();
    if (!m_g.supprCountries.contains(country, Qt::CaseInsensitive))
        return place;
    place = place.left(last);
    while (place.endsWith(u' '))
        place.chop(1);
    if (m_g.supprStates.contains(country, Qt::CaseInsensitive) && place.contains(u',')) {
        place = place.left(place.lastIndexOf(u','));
        while (place.endsWith(u' '))
            place.chop(1);
    }
    return place;
}

QString TdatePlaceWriter::combine(const QString &style, QString place, QString date) const
{
    if (m_html) {
        place = HtmlEscape::text(place);
        date = HtmlEscape::text(date);
    }
    // The later placeholder is filled first, so the earlier one is found in the template and not
    // in the value: a place that holds "@D" is written as it stands.
    const QString P = QStringLiteral("@P"), D = QStringLiteral("@D");
    const qsizetype p = style.indexOf(P), d = style.indexOf(D);
    // The template is the project's text, with no mark-up of its own on a page.
    QString text = m_html ? HtmlEscape::text(style) : style;
    if (p > d) {
        text = m_rules.substitutePlaceholder(text, P, place);
        text = m_rules.substitutePlaceholder(text, D, date);
    } else {
        text = m_rules.substitutePlaceholder(text, D, date);
        text = m_rules.substitutePlaceholder(text, P, place);
    }
    return text.trimmed();
}

QString TdatePlaceWriter::render(const RdateRecord &date, const QString &place, bool repeatWording)
{
    const QString P = stripPlace(place);
    const QString D = m_dates.show(date);
    if (P.isEmpty())
        return D.isEmpty() ? QString() : combine(m_g.dateNoPlaceStyle, P, D);
    if (repeatWording && P == m_lastPlace)
        return combine(D.isEmpty() ? m_g.repeatNoDatePlace : m_g.repeatDatePlace, P, D);
    m_lastPlace = P;
    return combine(D.isEmpty() ? m_g.NoDatePlaceStyle : m_g.datePlaceStyle, P, D);
}

QString TdatePlaceWriter::showDatePlace(const RdateRecord &date, const QString &place) { return render(date, place, true); }

QString TdatePlaceWriter::showDatePlace(const ReventData *event)
{
    return event ? render(event->date, event->place, true) : QString();
}

QString TdatePlaceWriter::showDatePlaceAsIs(const RdateRecord &date, const QString &place)
{
    return render(date, place == QLatin1String("?") ? QString() : place, false);
}

QString TdatePlaceWriter::showPlaceOnly(const QString &place)
{
    const QString P = stripPlace(place);
    if (P.isEmpty())
        return QString();
    if (P == m_lastPlace)
        return m_html ? HtmlEscape::text(m_g.repeatNoDatePlace.trimmed()) : m_g.repeatNoDatePlace.trimmed();
    m_lastPlace = P;
    return combine(m_g.NoDatePlaceStyle, P, QString());
}

namespace DateFormats {

QString findings(const QString &format, bool full)
{
    QStringList missing;
    const QStringList needed = full ? QStringList{QStringLiteral("YYYY"), QStringLiteral("MM"), QStringLiteral("DD")}
                                    : QStringList{QStringLiteral("YYYY"), QStringLiteral("MM")};
    for (const QString &token : needed)
        if (!format.contains(token, Qt::CaseInsensitive))
            missing << u'"' + format + QStringLiteral("\" -  ? ") + token + QStringLiteral(" ?");
    return missing.join(u' ');
}

QStringList buildOrdinals(const QString &regular, const QStringList &irregular)
{
    const QString ending = regular.mid(1);
    QStringList list;
    for (int i = 0; i <= 31; ++i)
        list << QString::number(i) + ending;
    for (const QString &line : irregular) {
        qsizetype digits = 0;
        while (digits < line.size() && line[digits].isDigit())
            ++digits;
        const int n = line.left(digits).toInt();
        if (digits > 0 && n >= 1 && n <= 31)
            list[n] = line;
    }
    return list;
}

namespace {

// An ordinal without its leading one or two digits ("21st" gives "st").
QString endingOf(const QString &ordinal)
{
    qsizetype digits = 0;
    while (digits < 2 && digits < ordinal.size() && ordinal[digits].isDigit())
        ++digits;
    return ordinal.mid(digits);
}

// The most frequent ending of days 1 to 31 (the first such in day order on a tie), and how often.
std::pair<QString, int> mostFrequentEnding(const QStringList &ordinals)
{
    QHash<QString, int> counts;
    QString best;
    int bestCount = 0;
    for (int day = 1; day <= 31 && day < ordinals.size(); ++day) {
        const QString ending = endingOf(ordinals[day]);
        if (++counts[ending] > bestCount) {
            bestCount = counts[ending];
            best = ending;
        }
    }
    return {best, bestCount};
}

} // namespace

QString regularEnding(const QStringList &ordinals) { return mostFrequentEnding(ordinals).first; }

QStringList irregularOrdinals(const QStringList &ordinals)
{
    const auto [ending, count] = mostFrequentEnding(ordinals);
    QStringList list;
    for (int day = 1; day <= 31 && day < ordinals.size(); ++day)
        if (count <= 10 || endingOf(ordinals[day]) != ending)
            list << ordinals[day];
    return list;
}

} // namespace DateFormats
