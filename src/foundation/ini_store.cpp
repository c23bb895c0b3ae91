/*
 * Keeps a sectioned key=value text as a vector of sections, each holding its entries in order plus
 * a hash from the case-folded key to that entry's index, while a second hash maps folded section
 * names to positions in the section vector. Loading parses lines through setLines, and saving
 * writes what lines() rebuilds. Every lookup folds the name first, so letter case is ignored while
 * stored names keep their first spelling. Both hashes must match the vectors' positions, which is
 * why erasing a key or a section rebuilds the affected hash.
 */
#include "foundation/ini_store.h"

#include "foundation/text_file.h"
#include "foundation/text_shaping.h"

namespace {

using TextShaping::trimBoth;
using TextShaping::trimLeft;

// Decimal, "$" + hexadecimal or "0x" + hexadecimal.
bool parseInteger(const QString &value, int &number)
{
    const QString text = trimBoth(value);
    bool ok = false;
    // Decimal is tried first, and the prefixes are checked only when it fails.
    number = text.toInt(&ok, 10);
    // Hexadecimal is read as unsigned and cast to int, so the full 32-bit pattern is accepted and
    // "$FFFFFFFF" comes back as -1.
    if (!ok && text.startsWith(u'$'))
        number = int(text.mid(1).toUInt(&ok, 16));
    else if (!ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = int(text.mid(2).toUInt(&ok, 16));
    return ok;
}

} // namespace

Status IniStore::load(const QString &path)
{
    Result<QStringList> read = TextFile::readLines(path);
    // Returning before setLines leaves the current contents untouched when the file cannot be
    // read.
    if (!read)
        return Status::failure(read.error());
    setLines(read.value());
    return {};
}

Status IniStore::save(const QString &path) const { return TextFile::writeLines(path, lines()); }

void IniStore::setLines(const QStringList &input)
{
    // The old contents are cleared, so loaded lines replace them rather than merge with them.
    clear();
    // Stays null until the first header, so key lines before any header are dropped.
    Section *current = nullptr;
    for (const QString &raw : input) {
        const QString line = trimBoth(raw);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A header repeated in any letter case reuses the earlier section through sectionFor,
            // so its keys join that section; "[ Main ]" names the section "Main".
            current = &sectionFor(trimBoth(line.sliced(1, line.size() - 2)));
            continue;
        }
        // The split uses the untrimmed line and only the value's left side is trimmed, so "key = a
        // b " stores "a b " with its trailing blank.
        const qsizetype eq = raw.indexOf(u'=');
        if (!current || eq < 0)
            continue;
        const QString key = trimBoth(raw.left(eq));
        const QString folded = fold(key);
        // The first occurrence of a key wins, and later duplicates are skipped.
        if (current->keys.contains(folded))
            continue;
        // The index is recorded before emplace_back, so it equals the new entry's position.
        current->keys.insert(folded, int(current->entries.size()));
        current->entries.emplace_back(key, trimLeft(raw.sliced(eq + 1)));
    }
}

QStringList IniStore::lines() const
{
    QStringList out;
    for (const Section &section : m_sections) {
        out.append(u'[' + section.name + u']');
        for (const auto &[key, value] : section.entries)
            out.append(key + u'=' + value);
        // Each section ends with an empty line; a store with no sections gives an empty list.
        out.append(QString());
    }
    return out;
}

void IniStore::clear()
{
    m_sections.clear();
    m_sectionIndex.clear();
}

QStringList IniStore::sections() const
{
    QStringList out;
    out.reserve(qsizetype(m_sections.size()));
    for (const Section &section : m_sections)
        out.append(section.name);
    return out;
}

const IniStore::Section *IniStore::findSection(const QString &name) const
{
    const int i = m_sectionIndex.value(fold(name), -1);
    // The pointer refers into m_sections and stops being valid once sectionFor adds a section or
    // eraseSection removes one.
    return i < 0 ? nullptr : &m_sections[size_t(i)];
}

IniStore::Section &IniStore::sectionFor(const QString &name)
{
    const QString folded = fold(name);
    const int i = m_sectionIndex.value(folded, -1);
    if (i >= 0)
        return m_sections[size_t(i)];
    // The index is taken before push_back, so it is the new section's position; a later call with
    // a different letter case returns this section without renaming it.
    m_sectionIndex.insert(folded, int(m_sections.size()));
    m_sections.push_back(Section{name, {}, {}});
    return m_sections.back();
}

const QString *IniStore::findValue(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    const int i = s->keys.value(fold(key), -1);
    return i < 0 ? nullptr : &s->entries[size_t(i)].second;
}

bool IniStore::sectionExists(const QString &section) const { return findSection(section) != nullptr; }

bool IniStore::valueExists(const QString &section, const QString &key) const
{
    return findValue(section, key) != nullptr;
}

QStringList IniStore::readSection(const QString &section) const
{
    QStringList keys;
    if (const Section *s = findSection(section))
        for (const auto &entry : s->entries)
            keys.append(entry.first);
    return keys;
}

QString IniStore::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const QString *value = findValue(section, key);
    return value ? *value : fallback;
}

int IniStore::readInteger(const QString &section, const QString &key, int fallback) const
{
    const QString *value = findValue(section, key);
    if (!value)
        return fallback;
    int number = 0;
    // Unreadable text such as "abc" gives `fallback`.
    return parseInteger(*value, number) ? number : fallback;
}

bool IniStore::readBool(const QString &section, const QString &key, bool fallback) const
{
    const QString *value = findValue(section, key);
    if (!value)
        return fallback;
    const QString text = trimBoth(*value);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    int number = 0;
    // "-1" and "$1" read as true, "0" as false, and a word such as "yes" gives `fallback`.
    return parseInteger(text, number) ? number != 0 : fallback;
}

void IniStore::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionFor(section);
    const QString folded = fold(key);
    const int i = s.keys.value(folded, -1);
    if (i >= 0) {
        // An existing key keeps its first spelling and its position, and only the value changes.
        s.entries[size_t(i)].second = value;
        return;
    }
    // A new key goes to the end of the section, which sectionFor creates at the end when it is
    // absent.
    s.keys.insert(folded, int(s.entries.size()));
    s.entries.emplace_back(key, value);
}

void IniStore::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniStore::writeBool(const QString &section, const QString &key, bool value)
{
    // These values read back through readBool as nonzero and zero.
    writeString(section, key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void IniStore::deleteKey(const QString &section, const QString &key)
{
    // A missing section or key leaves the store unchanged.
    const int si = m_sectionIndex.value(fold(section), -1);
    if (si < 0)
        return;
    Section &s = m_sections[size_t(si)];
    const int i = s.keys.value(fold(key), -1);
    if (i < 0)
        return;
    s.entries.erase(s.entries.begin() + i);
    // Erasing shifts later entries down by one, so every stored index after the gap is stale and
    // the hash is rebuilt; removing index 1 of 3 moves the third entry to index 1.
    s.keys.clear();
    for (size_t k = 0; k < s.entries.size(); ++k)
        s.keys.insert(fold(s.entries[k].first), int(k));
}

void IniStore::eraseSection(const QString &section)
{
    const int si = m_sectionIndex.value(fold(section), -1);
    if (si < 0)
        return;
    m_sections.erase(m_sections.begin() + si);
    // Later sections shifted down by one, so the name index is rebuilt the same way.
    reindexSections();
}

void IniStore::reindexSections()
{
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.insert(fold(m_sections[i].name), int(i));
}
