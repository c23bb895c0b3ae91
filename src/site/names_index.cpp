/*
 * Turns the names a chart's report mentioned into the names index and its GENDEX lines. `entries`
 * filters, deduplicates and sorts the list once; `lines` and `gendex` then render those same
 * entries, so both outputs keep one order. The privacy rules decide whether a person appears at
 * all and how much birth and death data GENDEX receives.
 */
#include "site/names_index.h"

#include "site/person_links.h"

#include "foundation/html_escape.h"
#include "model/event_data.h"
#include "model/individual.h"
#include "model/name_list.h"
#include "report/report.h"

#include <algorithm>
#include <vector>

namespace NamesIndex {

namespace {

// The key is trimmed and upper-cased, so "Smith; John" and "SMITH; JOHN " count as the same name,
// both for the placeholder test and for namesakes.
QString sortKey(const Tindividual *p) { return p->name.sortName().trimmed().toUpper(); }

bool placeholder(const Tindividual *p)
{
    const QString key = sortKey(p);
    // Only whole keys match: "nn" is a placeholder, but "NN; Anna" is not.
    return key.isEmpty() || key == QLatin1String("NN") || key == QLatin1String("N.N.") || key == QLatin1String("N.N") ||
           key == QLatin1String("NF; PF");
}

// The sort name split at its first ";": surname part and given part, both trimmed.
std::pair<QString, QString> parts(const Tindividual *p)
{
    const QString s = p->name.sortName();
    // The split is at the first ";" only: "Smith; John; Jr" gives "Smith" and "John; Jr".
    const qsizetype at = s.indexOf(u';');
    if (at < 0)
        return {s.trimmed(), QString()};
    return {s.left(at).trimmed(), s.mid(at + 1).trimmed()};
}

// A GENDEX field: no "|" or line break can split the line.
QString field(QString s)
{
    // "|" separates GENDEX fields, and a line break would end the record.
    s.replace(u'|', u'/');
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    return s.trimmed();
}

} // namespace

QList<TindexEntry> entries(const TnameList &names, const Privacy::Rules &rules)
{
    QList<TindexEntry> list;
    for (int i = 0; i < names.count(); ++i) {
        const TtwoPersons *item = names.getItem(i);
        // Items without a principal are skipped.
        if (!item || !item->principal || placeholder(item->principal))
            continue;
        // A hidden person whose name is not revealed has no line of the index.
        if (Privacy::revealLevel(item->principal, rules) == 0)
            continue;
        // `showYears` starts false; it is set below, once namesakes are found.
        list.append({item->principal, item->reference, item->Pnr, item->generation, false});
    }
    // A person with an entry of its own is listed only with that entry.
    QSet<const Tindividual *> own;
    // If Anna has her own entry (principal equals reference) and is also named in her father's
    // entry, only her own entry stays. A person without an own entry keeps every mention.
    for (const TindexEntry &e : list)
        if (e.principal == e.reference)
            own.insert(e.principal);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const TindexEntry &e) { return own.contains(e.principal) && e.principal != e.reference; }),
               list.end());
    // The names are made once per entry, not once per comparison: a site of 100,000 persons
    // compares some two million times.
    struct Keyed {
        QString surname, name;
        TindexEntry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(list.size()));
    for (const TindexEntry &e : list)
        keyed.push_back({parts(e.principal).first, e.principal->name.sortName(), e});
    // The entries are ordered by surname, then by the whole sort name (both ignoring case), then
    // by generation, then by Pnr; the stable sort keeps the list order for full ties.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        const int bySurname = QString::compare(a.surname, b.surname, Qt::CaseInsensitive);
        if (bySurname != 0)
            return bySurname < 0;
        const int byName = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        if (a.entry.generation != b.entry.generation)
            return a.entry.generation < b.entry.generation;
        return a.entry.Pnr < b.entry.Pnr;
    });
    list.clear();
    for (Keyed &k : keyed)
        list.append(std::move(k.entry));
    QList<TindexEntry> result;
    for (const TindexEntry &e : list) {
        // Each entry is compared only with the last one kept, which relies on the sort having put
        // equal names next to each other.
        if (!result.isEmpty()) {
            TindexEntry &last = result.last();
            const bool sameName = sortKey(last.principal) == sortKey(e.principal);
            if (sameName && last.principal == e.principal)
                continue; // the same person once more
            if (sameName) {
                // Both namesakes show their years; with three in a row, the third is marked as it
                // is appended.
                last.showYears = true; // namesakes: the years tell them apart
                result.append(e);
                result.last().showYears = true;
                continue;
            }
        }
        result.append(e);
    }
    return result;
}

QStringList lines(const QList<TindexEntry> &entries, const QString &textFile, int hyperlinkStyle, bool paragraphStyle,
                  const Treport &report)
{
    QStringList out;
    for (const TindexEntry &e : entries) {
        const auto [surname, given] = parts(e.principal);
        QString years;
        // Years are shown only for namesakes whom the report does not suppress.
        if (e.showYears && !report.SuppressPerson(e.principal))
            years = report.lifespanSuffix(e.principal);
        // An entry without a reference links to the text file with an empty fragment.
        const QString target = e.reference ? PersonLinks::webID(hyperlinkStyle, e.reference->ID) : QString();
        // The whole href is escaped once, as one attribute value.
        QString line = QStringLiteral("<a href=\"") + HtmlEscape::text(textFile + u'#' + target) +
                       QStringLiteral("\" target=\"txt\"><b>") + HtmlEscape::text(surname) + QStringLiteral(";</b> ") +
                       HtmlEscape::text(given) + years + QStringLiteral("</a>");
        // In paragraph style, the second cell holds generation.Pnr: generation 3 and Pnr 12 give
        // "3.12".
        if (paragraphStyle)
            line = QStringLiteral("<tr><td>") + line + QStringLiteral("<td>") + QString::number(e.generation) + u'.' +
                   QString::number(e.Pnr);
        else
            line += QStringLiteral("&nbsp;<br>");
        out << line;
    }
    return out;
}

QStringList gendex(const QList<TindexEntry> &entries, const QString &textFile, int hyperlinkStyle,
                   const Privacy::Rules &rules)
{
    QStringList out;
    for (const TindexEntry &e : entries) {
        const Tindividual *p = e.principal;
        const int level = Privacy::revealLevel(p, rules);
        if (level == 0)
            continue;
        const QString surname = field(p->name.surname).toUpper();
        const QString given = field(p->name.givenNames);
        QString birth, birthPlace, death, deathPlace;
        // At level 3, birth falls back to baptism and death to burial, with the date as written
        // and the place. Level 2 gives only a known birth year; any other level gives no dates or
        // places.
        if (level == 3) {
            const ReventData *b = p->birthData() ? p->birthData() : p->baptiseData();
            const ReventData *d = p->deathData() ? p->deathData() : p->burialData();
            if (b) {
                birth = field(b->date.original);
                birthPlace = field(b->place);
            }
            if (d) {
                death = field(d->date.original);
                deathPlace = field(d->place);
            }
        } else if (level == 2 && p->birthYr() > 0) {
            birth = QString::number(p->birthYr()); // the rules reveal the year of birth, nothing more
        }
        const QString target = e.reference ? PersonLinks::webID(hyperlinkStyle, e.reference->ID) : QString();
        // The surname appears twice: as a field of its own and slashed after the given names, as
        // in "John /SMITH/".
        out << field(textFile + u'#' + target) + u'|' + surname + u'|' + given + QStringLiteral(" /") + surname +
                   QStringLiteral("/|") + birth + u'|' + birthPlace + u'|' + death + u'|' + deathPlace + u'|';
    }
    return out;
}

QString gendexName(const QString &namesFile)
{
    // Without a slash, the index is -1, so the folder is empty and the whole name is the file.
    const qsizetype slash = namesFile.lastIndexOf(u'/');
    const QString folder = namesFile.left(slash + 1);
    const QString file = namesFile.mid(slash + 1);
    if (!file.startsWith(QLatin1String("KQnames")))
        return folder + QStringLiteral("KQgendex.txt");
    // `mid(7)` drops the seven letters of "KQnames": "KQnamesPC.htm" becomes "KQgendexPC.htm",
    // then "KQgendexPC" after cutting at the dot, then "KQgendexPC.txt".
    QString name = QStringLiteral("KQgendex") + file.mid(7);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name = name.left(dot);
    return folder + name + QStringLiteral(".txt");
}

} // namespace NamesIndex
