/*
 * Implements TparameterSource. Sections are owned through unique_ptr in file order, and m_index
 * maps each case-folded name to its first occurrence for lookups. loadFromList parses text into
 * sections; LoadFromFile adds reading, the version probe and the conversion of old files.
 * saveToStringlist and SaveToFile write the sections back. Lookups fall back from "name:class" to
 * the generic name, and copySectionFrom builds its replacing and merging copies on that lookup.
 */
#include "settings/parameter_source.h"

#include "settings/parameter_conversion.h"
#include "settings/parameter_text.h"

#include "foundation/text_file.h"

namespace {
// The text before the first colon, or the whole name without one: "tableau layout:TancestorTree"
// gives "tableau layout".
QString genericName(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.left(colon);
}

// The key of a key=value line; a line without "=" is its own key.
QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.left(eq);
}
} // namespace

TparameterSource::TparameterSource(const TparameterSource &other) { *this = other; }

// Sections are deep-copied one by one, since unique_ptr cannot be copied; the self-assignment
// guard stops Clear from emptying the source before it is read.
TparameterSource &TparameterSource::operator=(const TparameterSource &other)
{
    if (this == &other)
        return *this;
    Clear();
    for (const auto &s : other.m_sections)
        m_sections.push_back(std::make_unique<Section>(*s));
    m_index = other.m_index;
    savedParamVers = other.savedParamVers;
    original = other.original;
    return *this;
}

void TparameterSource::Clear()
{
    m_sections.clear();
    m_index.clear();
}

// -1 when no section has this folded name.
int TparameterSource::indexOf(const QString &name) const { return m_index.value(name.toCaseFolded(), -1); }

void TparameterSource::reindex()
{
    m_index.clear();
    for (int i = 0; i < int(m_sections.size()); ++i) {
        const QString key = m_sections[size_t(i)]->name.toCaseFolded();
        // Of sections sharing a name only the first is indexed, the same rule appendSection keeps.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

const StringList *TparameterSource::findSection(const QString &name) const
{
    int i = indexOf(name);
    // Only a name with a colon retries its generic form.
    if (i < 0 && name.contains(u':'))
        i = indexOf(genericName(name));
    return i < 0 ? nullptr : &m_sections[size_t(i)]->lines;
}

StringList &TparameterSource::section(const QString &name)
{
    if (const StringList *found = findSection(name))
        return const_cast<StringList &>(*found);
    // The new section takes the generic name, so later lookups of both "x:y" and "x" find it.
    return appendSection(genericName(name));
}

QStringList TparameterSource::sectionLines(const QString &name) const
{
    const StringList *found = findSection(name);
    return found ? found->toStringList() : QStringList();
}

StringList &TparameterSource::appendSection(const QString &name)
{
    m_sections.push_back(std::make_unique<Section>(Section{name, StringList()}));
    const QString key = name.toCaseFolded();
    // A further section of a name already present is stored but never found by name; only
    // sectionAt reaches it.
    if (!m_index.contains(key))
        m_index.insert(key, int(m_sections.size()) - 1);
    return m_sections.back()->lines;
}

void TparameterSource::renameSection(const QString &from, const QString &to)
{
    const int i = indexOf(from);
    if (i < 0)
        return;
    m_sections[size_t(i)]->name = to;
    // The whole index is rebuilt, since the new name may clash with another section and the old
    // name may now belong to a later duplicate.
    reindex();
}

void TparameterSource::loadFromList(const QStringList &lines)
{
    Clear();
    StringList *current = nullptr;
    for (const QString &line : lines) {
        if (ParameterText::isHeader(line)) {
            current = &appendSection(ParameterText::headerName(line));
        } else if (line.isEmpty()) {
            if (current)
                current->add(line);
        } else if (!line.startsWith(QLatin1String("//"))) {
            if (!current)
                current = &appendSection(QStringLiteral("general/P"));
            current->add(line);
        }
    }
    // The blank line that closes a section separates it from the next one; it is not part of the
    // section, so a file read back compares equal to the settings it was saved from.
    for (const auto &owned : m_sections) {
        StringList &kept = owned->lines;
        while (kept.count() > 0 && kept.at(kept.count() - 1).isEmpty())
            kept.removeAt(kept.count() - 1);
    }
}

Status TparameterSource::LoadFromFile(const QString &path, const QString &defaultDialect)
{
    const Result<QStringList> read = TextFile::readLines(path);
    if (!read)
        return Status::failure(read.error());
    // The raw lines, comments included, are kept for the converter; a failed read returns above
    // and leaves the content as it was.
    original = StringList(read.value());
    loadFromList(read.value());
    savedParamVers = 0;
    // The first ParamVersion line decides; a missing or non-numeric value counts as 0, so such a
    // file is converted as version 1.
    for (int i = 0; i < original.count(); ++i)
        if (original.name(i).compare(QLatin1String("ParamVersion"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int v = original.valueFromIndex(i).trimmed().toInt(&ok);
            savedParamVers = ok ? v : 0;
            break;
        }
    if (savedParamVers < 2)
        ParameterConversion::convertVersion1(*this, defaultDialect);
    return Status();
}

void TparameterSource::saveToStringlist(StringList &list) const
{
    for (const auto &s : m_sections) {
        list.add(u'[' + s->name + u']');
        for (int i = 0; i < s->lines.count(); ++i)
            list.add(s->lines.at(i));
        // The closing empty line is what loadFromList trims again on reading.
        list.add(QString());
    }
}

QStringList TparameterSource::toLines() const
{
    StringList list;
    saveToStringlist(list);
    return list.toStringList();
}

Status TparameterSource::SaveToFile(const QString &path, const CommentFor &commentFor)
{
    QStringList lines;
    for (const auto &s : m_sections) {
        lines.append(u'[' + s->name + u']');
        // A comment is for the reader of the file only: reading drops it again.
        if (const QString comment = commentFor ? commentFor(s->name) : QString(); !comment.isEmpty())
            lines.append(comment.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        lines.append(s->lines.toStringList());
        lines.append(QString());
    }
    const Status written = TextFile::writeLines(path, lines);
    // Only a successful write marks the content as current format, which turns betterSave false.
    if (written)
        savedParamVers = 2;
    return written;
}

void TparameterSource::copySectionFrom(const QString &name, const TparameterSource &from, bool merge)
{
    copySectionFrom(name, from, QStringList(), merge);
}

void TparameterSource::copySectionFrom(const QString &name, const TparameterSource &from, const QStringList &listKeys,
                                       bool merge)
{
    // Nothing to copy (an unreadable file, a group the other file lacks) never wipes this section.
    const StringList *source = from.findSection(name);
    if (!source || source->isEmpty())
        return;
    StringList &target = section(name);
    if (!merge) {
        target.clear();
        for (int i = 0; i < source->count(); ++i)
            target.add(source->at(i));
        return;
    }
    for (int i = 0; i < source->count(); ++i) {
        const QString &line = source->at(i);
        // A line without "=" is added only when the same exact line is not there yet.
        if (!line.contains(u'=')) {
            if (!target.contains(line))
                target.add(line);
            continue;
        }
        const QString key = keyOf(line);
        const int there = target.indexOfName(key);
        if (there < 0) {
            target.add(line);
            continue;
        }
        // A key present here, even with an empty value, stays as this file has it; only lists
        // that both sides fill are joined, into one sorted list without duplicates.
        if (!listKeys.contains(key, Qt::CaseInsensitive) || target.valueFromIndex(there).isEmpty())
            continue;
        StringList joined;
        joined.setSorted(true);
        joined.setDuplicates(StringList::dupIgnore);
        // Both values are split as comma text into one sorted list that ignores duplicates, so
        // "b,a" and "a,c" become a, b, c.
        for (const QString &items : {target.valueFromIndex(there), source->valueFromIndex(i)}) {
            StringList part;
            part.setCommaText(items);
            for (int j = 0; j < part.count(); ++j)
                joined.add(part.at(j));
        }
        // The line is rebuilt with this section's spelling of the key.
        target.set(there, target.name(there) + u'=' + joined.commaText());
    }
}

void TparameterSource::copyTableauSectionsFrom(const QString &prefix, const TparameterSource &from, bool merge)
{
    QStringList names;
    // Only sections this source already has are copied; prefixed sections of `from` that this
    // source lacks are not added.
    for (const auto &s : m_sections)
        if (s->name.startsWith(prefix))
            names.append(s->name);
    for (const QString &name : names)
        copySectionFrom(name, from, merge);
}
