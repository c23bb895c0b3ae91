#include "report/fam_conditions.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"
#include "model/family.h"

namespace FamConditions {

namespace {

const QString present = QStringLiteral("PRESENT");
const QString absent = QStringLiteral("ABSENT");

// A DATE field against "1811", "<1811" or ">1811": an empty field or one equal to the value holds;
// otherwise the interpreted year decides, and a date without a year fails.
bool dateHolds(const QString &field, const QString &value, const TdateInterpretor &dates)
{
    if (field.isEmpty() || field.toUpper() == value)
        return true;
    const int year = dates.translate(field).year;
    if (year == 0)
        return false;
    if (value.startsWith(u'<'))
        return year <= value.mid(1).trimmed().toInt();
    if (value.startsWith(u'>'))
        return year >= value.mid(1).trimmed().toInt();
    return year == value.toInt();
}

// Walks `path` (tags separated by ".") down from the line at `from`.
bool walkHolds(const QStringList &path, int from, const QString &value, const Subject &s)
{
    int line = from;
    QString lastTag;
    for (const QString &tag : path) {
        if (tag.isEmpty())
            continue;
        if (tag == QLatin1String("SUMM")) {
            const bool summary = s.store.locateTag(line, u"DATE") >= 0 || s.store.locateTag(line, u"PLAC") >= 0;
            if (value == present)
                return summary;
            if (value == absent)
                return !summary;
            break; // any other value is compared with the event line itself
        }
        const int next = s.store.locateTag(line, tag);
        if (next < 0)
            return value == absent;
        line = next;
        lastTag = tag;
    }
    if (value == present)
        return true;
    if (value == absent)
        return false;
    const QString field = s.store.getTagValue(line);
    if (lastTag == QLatin1String("DATE"))
        return dateHolds(field, value, s.dates);
    return field.isEmpty() || containsWord(field.toUpper(), value);
}

} // namespace

bool containsWord(QStringView text, QStringView word)
{
    if (word.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || text[at - 1] == u' ') && (end == text.size() || text[end] == u' '))
            return true;
    }
    return false;
}

void split(const QString &condition, QString &tags, QString &value)
{
    const qsizetype eq = condition.indexOf(u'=');
    tags = (eq < 0 ? condition : condition.left(eq)).trimmed();
    value = eq < 0 ? QString() : condition.mid(eq + 1).trimmed();
}

bool holds(const QString &condition, const Subject &s)
{
    QString tags, value;
    split(condition, tags, value);
    const qsizetype dot = tags.indexOf(u'.');
    const QString first = dot < 0 ? tags : tags.left(dot);
    const QStringList rest = dot < 0 ? QStringList() : tags.mid(dot + 1).split(u'.');
    const Tfamily &family = s.family;

    if (first == QLatin1String("GEDCOM"))
        return value.isEmpty() || containsWord(value, s.sourceName);
    if (first == QLatin1String("PARTNER")) {
        // ABSENT as the comment block of the section explains it: one of the two is missing.
        const bool both = family.husbandREF && family.wifeREF;
        if (value == present)
            return both;
        if (value == absent)
            return !both;
        return false;
    }
    if (first == QLatin1String("ACTIVE"))
        return s.disregardActive || !s.familyEnded || !s.familyEnded();
    if (first.startsWith(u'@'))
        return true;
    if (first == QLatin1String("HUSB") || first == QLatin1String("WIFE")) {
        const Tindividual *partner = first == QLatin1String("HUSB") ? family.husbandREF : family.wifeREF;
        if (!partner)
            return value == absent;
        return walkHolds(rest, partner->GedcomIndex, value, s);
    }
    const int line = s.store.locateTag(family.GedcomIndex, first);
    if (line < 0)
        return value == absent;
    // The path below the line decides, so "MARR.TYPE=ABSENT" holds for a marriage without a TYPE;
    // without a path, ABSENT fails on the line found.
    return walkHolds(rest, line, value, s);
}

} // namespace FamConditions
