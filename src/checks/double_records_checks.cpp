// Repetition checks of the DUBS group: a person's two families that are the same family recorded
// twice, and key events recorded more than once in one record.
#include "checks/date_cells.h"
#include "checks/dubs_check_parts.h"

#include "gedcom/gedcom_line.h"
#include "model/event_data.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DubsChecks {

namespace {

using CheckHtml::cell;
using CheckHtml::row;

// Both families have the same partner in each role where both have one, and neither role is empty
// in both (two families without a husband do not share one); they started and ended in the same
// years, unknown (0) included.
bool identical(const Tfamily &a, const Tfamily &b)
{
    for (const auto &[x, y] : {std::pair{a.husbandREF, b.husbandREF}, std::pair{a.wifeREF, b.wifeREF}})
        if ((x && y && x != y) || (!x && !y))
            return false;
    return a.StartedInYear() == b.StartedInYear() && a.LastKnownYear() == b.LastKnownYear();
}

// The later places in a person's family list that hold a family possibly identical to the one at
// a place: the same years, and partners that `identical` can accept. Found through hashes of the
// years and partners, since a person may have thousands of families and comparing every pair grows
// with their square.
class IdenticalCandidates {
public:
    explicit IdenticalCandidates(const Tindividual &person)
    {
        const int n = person.FAMSlist.count();
        m_keys.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const Tfamily *f = person.getFAMS(i);
            if (!f)
                continue;
            const Key key{f->StartedInYear(), f->LastKnownYear(), f->husbandREF, f->wifeREF};
            m_keys[size_t(i)] = key;
            std::vector<int> &places = m_places[key];
            if (places.empty())
                m_sameYears[yearsOf(key)].push_back(key);
            places.push_back(i);
        }
    }

    // Ascending; the places of missing families are never named.
    std::vector<int> after(int i) const
    {
        std::vector<int> later;
        const Key &key = m_keys[size_t(i)];
        const auto take = [&](const Key &other) {
            if (const auto it = m_places.find(other); it != m_places.end())
                later.insert(later.end(), std::upper_bound(it->second.begin(), it->second.end(), i), it->second.end());
        };
        if (key.husband && key.wife) {
            take(key);
            take({key.start, key.last, nullptr, key.wife});
            take({key.start, key.last, key.husband, nullptr});
        } else if (key.husband || key.wife) {
            const auto it = m_sameYears.find(yearsOf(key));
            for (const Key &other : it->second)
                if (accepts(key.husband, other.husband) && accepts(key.wife, other.wife))
                    take(other);
        }
        std::sort(later.begin(), later.end());
        return later;
    }

private:
    struct Key {
        int start = 0, last = 0;
        const Tindividual *husband = nullptr, *wife = nullptr;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &k) const { return qHashMulti(0, k.start, k.last, k.husband, k.wife); }
    };
    static qint64 yearsOf(const Key &k) { return (qint64(k.start) << 32) ^ quint32(k.last); }
    // One role as `identical` takes it: the same partner, or a partner in one family only.
    static bool accepts(const Tindividual *x, const Tindividual *y) { return x ? !y || x == y : y != nullptr; }

    std::vector<Key> m_keys;
    std::unordered_map<Key, std::vector<int>, KeyHash> m_places;
    std::unordered_map<qint64, std::vector<Key>> m_sameYears; // the distinct keys of each years
};

// The level-1 lines of the record starting at `record`, by tag, in record order.
QHash<QString, QList<int>> eventLines(const Tgedcom &store, int record, const QStringList &tags)
{
    QHash<QString, QList<int>> lines;
    for (int i = record + 1; i < store.count(); ++i) {
        const StoreLineView line = store.view(i);
        const int level = GedcomLine::storedLevel(line);
        if (level <= 0)
            break;
        if (level != 1)
            continue;
        const QString tag = GedcomLine::storedTag(line).toString();
        if (tags.contains(tag))
            lines[tag].append(i);
    }
    return lines;
}

// A first occurrence without details (the next line is at its level again) is a bare repetition:
// it is renamed in the store so that nothing reads it as the event any more. Returns true when it
// was, after pointing `event` (when it named that line) at the next occurrence.
bool takeOutBareFirst(Tgedcom &store, const QList<int> &lines, const QString &tag, qint32 &event)
{
    const int first = lines.first();
    if (GedcomLine::storedLevel(store.view(first + 1)) != 1)
        return false;
    store.setLine(first, QLatin1String("1 KQ REMOVED ") + tag);
    if (event == first)
        event = lines.at(1);
    return true;
}

QString timesText(int count, const QString &tag)
{
    return QString::number(count) + QLatin1String("x ") + tag + QLatin1String("; ");
}

// Marriage-like events may rightly occur more than once when each has its own TYPE.
bool typesRepeatOrMissing(const Tgedcom &store, const QList<int> &lines)
{
    QSet<QString> types;
    for (int at : lines) {
        QString type;
        bool found = false;
        for (int i = at + 1; i < store.count(); ++i) {
            const StoreLineView line = store.view(i);
            const int level = GedcomLine::storedLevel(line);
            if (level <= 1)
                break;
            if (level == 2 && GedcomLine::storedTag(line) == QLatin1String("TYPE")) {
                type = store.getTagValue(i).toUpper();
                found = true;
                break;
            }
        }
        if (!found || types.contains(type))
            return true;
        types.insert(type);
    }
    return false;
}

QString personRepetitions(const CheckContext &p, Tindividual &person)
{
    static const QStringList tags = {QStringLiteral("BIRT"), QStringLiteral("BAPM"), QStringLiteral("CHR"),
                                     QStringLiteral("BURI"), QStringLiteral("CREM"), QStringLiteral("DEAT")};
    const QHash<QString, QList<int>> lines = eventLines(p.model.gedcom, person.GedcomIndex, tags);
    QString text;
    bool changed = false;
    for (const QString &tag : tags) {
        const QList<int> at = lines.value(tag);
        if (at.size() < 2)
            continue;
        text += timesText(int(at.size()), tag);
        qint32 &event = tag == QLatin1String("BIRT")                                 ? person.BirthEvent
            : tag == QLatin1String("BAPM") || tag == QLatin1String("CHR")            ? person.BaptiseEvent
            : tag == QLatin1String("DEAT")                                           ? person.DeathEvent
                                                                                     : person.BurialEvent;
        changed |= takeOutBareFirst(p.model.gedcom, at, tag, event);
    }
    if (changed)
        person.RecalculateEventData(EventContext{p.model.gedcom, p.dateInterpretor});
    return text;
}

QString familyRepetitions(const CheckContext &p, Tfamily &family)
{
    static const QStringList ends = {QStringLiteral("DIV"), QStringLiteral("ANUL")};
    static const QStringList starts = {QStringLiteral("MARR"), QStringLiteral("MARB"), QStringLiteral("MARL")};
    const QHash<QString, QList<int>> lines = eventLines(p.model.gedcom, family.GedcomIndex, ends + starts);
    QString text;
    bool changed = false;
    for (const QString &tag : ends) {
        const QList<int> at = lines.value(tag);
        if (at.size() < 2)
            continue;
        text += timesText(int(at.size()), tag);
        changed |= takeOutBareFirst(p.model.gedcom, at, tag, family.EndEvent);
    }
    for (const QString &tag : starts) {
        const QList<int> at = lines.value(tag);
        if (at.size() >= 2 && typesRepeatOrMissing(p.model.gedcom, at))
            text += timesText(int(at.size()), tag);
    }
    if (changed)
        family.RecalculateEventData(EventContext{p.model.gedcom, p.dateInterpretor});
    return text;
}

} // namespace

void familiesRecordedTwice(DubsRun &run, FindingList &rows, Tindividual *person)
{
    // Each partner gets a row of its own, with its own families and its own tick box: a pair seen
    // from both partners is listed twice, once under each partner.
    const int n = person->FAMSlist.count();
    // A few families are compared pair by pair; many go through their hashes.
    const bool many = n > 16;
    const std::optional<IdenticalCandidates> candidates =
        many ? std::optional<IdenticalCandidates>(std::in_place, *person) : std::nullopt;
    for (int i = 0; i < n; ++i) {
        const Tfamily *earlier = person->getFAMS(i);
        if (!earlier)
            continue;
        const std::vector<int> places = many ? candidates->after(i) : std::vector<int>();
        const int count = many ? int(places.size()) : n - i - 1;
        for (int k = 0; k < count; ++k) {
            const int j = many ? places[size_t(k)] : i + 1 + k;
            const Tfamily *later = person->getFAMS(j);
            if (!later || later == earlier || !identical(*earlier, *later))
                continue;
            const QString table = row(cell(QStringLiteral("INDI")) + CheckHtml::personCell(*person, run.p.model.gedcom))
                + row(cell(QStringLiteral("FAM")) + CheckHtml::familyCell(*earlier))
                + row(cell(QStringLiteral("FAM")) + CheckHtml::familyCell(*later));
            rows.add(person->ID, {cell(CheckHtml::smallTable(table))});
        }
    }
}

void eventsRecordedTwice(DubsRun &run, FindingList &rows)
{
    // The reader notes a record once per repeated line; the collections stay for a re-check.
    QSet<const void *> seen;
    for (Tindividual *person : run.p.model.gedcomRead.repeatedEventPersons) {
        if (!person || seen.contains(person))
            continue;
        seen.insert(person);
        if (const QString text = personRepetitions(run.p, *person); !text.isEmpty())
            rows.add(person->ID, {CheckHtml::personCell(*person, run.p.model.gedcom) + cell(text)});
    }
    for (Tfamily *family : run.p.model.gedcomRead.repeatedEventFamilies) {
        if (!family || seen.contains(family))
            continue;
        seen.insert(family);
        if (const QString text = familyRepetitions(run.p, *family); !text.isEmpty())
            rows.add(family->ID, {CheckHtml::familyCell(*family) + cell(text)});
    }
}

} // namespace DubsChecks
