/*
 * Indexes every level-0 line that has an ID once, at construction, in hashes from ID to store line
 * index, split by tag (INDI, FAM, NOTE/SNOTE, SOUR) plus one hash of all IDs. Lookups then answer
 * from these hashes, and the name and partner queries read tags of the found record through the
 * held store reference. The saved indices match the store only as it stood when the index was
 * built.
 */
#include "gedcom/record_lookup.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/line_store.h"

StoreRecordIndex::StoreRecordIndex(const Tgedcom &store) : m_store(store)
{
    const int n = store.count();
    for (int i = 0; i < n; ++i) {
        const StoreLineView line = store.view(i);
        // Skips lines shorter than "0 X" and lines whose level is not 0.
        if (line.size() < 3 || line.front() != u'0')
            continue;
        // A record line is stored as "0 TAG ID value": the ID is the word after the tag.
        const StoreLineView tag = GedcomLine::storedTag(line);
        const StoreLineView rest = GedcomLine::storedRest(line);
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        // With no blank the whole rest is the ID: "I12 extra" gives "I12", "I12" gives "I12".
        const QString id = (blank < 0 ? rest : rest.left(blank)).toString();
        if (id.isEmpty())
            continue;
        // QHash::insert replaces, so for a repeated ID the later line wins.
        m_all.insert(id, i);
        if (tag == QLatin1String("INDI"))
            m_persons.insert(id, i);
        else if (tag == QLatin1String("FAM"))
            m_families.insert(id, i);
        else if (tag == QLatin1String("NOTE") || tag == QLatin1String("SNOTE"))
            m_notes.insert(id, i);
        else if (tag == QLatin1String("SOUR"))
            m_sources.insert(id, i);
    }
}

QString StoreRecordIndex::personName(const QString &personId, bool givenOnly) const
{
    const int at = personIndex(personId);
    if (at < 0)
        return QString();
    // "Given names /Surname/ third name"
    const QString name = m_store.getTag(at, u"NAME");
    // "John /Smith/ Jr" gives given "John", surname "Smith", third "Jr". With no slash the whole
    // name is returned, even when only the given names are asked for.
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return name.simplified();
    const QString given = name.left(slash).simplified();
    if (givenOnly)
        return given;
    const qsizetype close = name.indexOf(QLatin1Char('/'), slash + 1);
    // An unclosed slash lets the surname run to the end, leaving the third name empty.
    const QString surname = name.mid(slash + 1, close < 0 ? -1 : close - slash - 1).simplified();
    const QString third = close < 0 ? QString() : name.mid(close + 1).simplified();
    QStringList parts;
    // Empty parts are left out, so no doubled blanks appear in the joined name.
    for (const QString &p : {given, surname, third})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QLatin1Char(' '));
}

QString StoreRecordIndex::givenNames(const QString &personId) const { return personName(personId, true); }

QString StoreRecordIndex::fullName(const QString &personId) const { return personName(personId, false); }

QString StoreRecordIndex::husbandOf(const QString &familyId) const
{
    const int at = familyIndex(familyId);
    return at < 0 ? QString() : m_store.getTag(at, u"HUSB");
}

QString StoreRecordIndex::wifeOf(const QString &familyId) const
{
    const int at = familyIndex(familyId);
    return at < 0 ? QString() : m_store.getTag(at, u"WIFE");
}
