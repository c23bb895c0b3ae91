/*
 * Implements the TUI catalogue. LoadFromFile parses UID lines into StringList sections, adding new
 * sections or merging into existing ones, and SaveToFile writes them back. Lookups use a lazily
 * built KeyIndex, or scan every section when any section is case-sensitive. m_lastSection is
 * shared between calls: each successful lookup records the section that answered, and the next
 * lookup tries that section first. Every call that hands out or changes a section must call
 * dropKeyIndex first, because the index stores section and line numbers. Format1 and FormatN fill
 * "%" placeholders, whose extent placeholderEnd measures.
 */
#include "foundation/ui_text.h"

#include "foundation/text_file.h"
#include "foundation/text_shaping.h"

#include <QSet>

namespace {

// sectionName strips this prefix by length alone, without checking that it is present.
const QString sectionPrefix = QStringLiteral("sectionID=");
const QString emptySectionName = QStringLiteral("<empty>");

// Arguments longer than this are cut when Format1 inserts them.
constexpr qsizetype format1Limit = 512;

using TextShaping::trimLeft;
using TextShaping::trimRight;

// Only ASCII letters and digits extend a placeholder, so accented letters end it.
bool isPlaceholderChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

qsizetype placeholderEnd(const QString &templ, qsizetype percent)
{
    // Returns the index just past "%" and its letters and digits: in "a %name b", with the "%" at
    // 2, the result is 7 (the blank).
    qsizetype e = percent + 1;
    while (e < templ.size() && isPlaceholderChar(templ[e]))
        ++e;
    return e;
}

QString withLineBreaks(QString text)
{
    // The slash sequence is literal text, not control characters; `text` is a by-value copy, so
    // replace edits and returns that copy.
    return text.replace(QStringLiteral("/r/n"), QStringLiteral("&nbsp;<br>"));
}

} // namespace

QString TUI::sectionName(const StringList &section)
{
    // A section without lines has an empty name.
    return section.isEmpty() ? QString() : section.at(0).mid(sectionPrefix.size());
}

StringList *TUI::sectionNamed(const QString &name) const
{
    // Exact, case-insensitive match; the first section in load order wins.
    for (StringList *section : m_sections)
        if (sectionName(*section).compare(name, Qt::CaseInsensitive) == 0)
            return section;
    return nullptr;
}

StringList *TUI::FindSection(const QString &name) const
{
    // The caller may change the returned section, which would make stored line numbers wrong.
    dropKeyIndex();
    for (StringList *section : m_sections)
        if (sectionName(*section).contains(name, Qt::CaseInsensitive))
            return section;
    return nullptr;
}

StringList *TUI::currentSection() const
{
    dropKeyIndex();
    // Gives nullptr both for -1 and for a stored index beyond the current count.
    return m_lastSection >= 0 && m_lastSection < m_sections.count() ? m_sections.at(m_lastSection) : nullptr;
}

StringList *TUI::addSection(const QString &name)
{
    dropKeyIndex();
    auto *section = new StringList;
    section->add(sectionPrefix + name);
    m_sections.add(section);
    return section;
}

bool TUI::LoadFromFile(const QString &path)
{
    // On a read failure the method returns before any section or the index is touched.
    Result<QStringList> lines = TextFile::readLines(path);
    if (!lines) {
        m_loadError = lines.error();
        return false;
    }
    m_loadError.clear();
    dropKeyIndex();

    // A section the catalogue already has is merged key by key; a new one takes the lines as read.
    StringList *target = sectionNamed(emptySectionName);
    // `merge` decides whether later key lines replace a value (setValue) or are appended as new
    // lines.
    bool merge = target != nullptr;
    if (!target)
        target = addSection(emptySectionName);

    for (const QString &raw : lines.value()) {
        const QString line = trimLeft(raw);
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        if (line.startsWith(u'[')) {
            // The leading "[" is known to be present; a missing closing bracket keeps the rest of
            // the line, so "[Name" gives "Name".
            QString name = trimRight(line).sliced(1);
            if (name.endsWith(u']'))
                name.chop(1);
            // The exact name, not a section whose name merely contains it.
            target = sectionNamed(name);
            merge = target != nullptr;
            if (!target)
                target = addSection(name);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            // A bare line carries no text; keep it once.
            const QString bare = withLineBreaks(line);
            // In a merged section a bare line already present is not added again; in a new section
            // every bare line is appended, duplicates included.
            if (!merge || target->indexOf(bare) < 0)
                target->add(bare);
            continue;
        }
        // Keys are trimmed the same way in both modes, so "Key = text" and "Key=text" are one key.
        const QString key = trimRight(line.left(eq));
        const QString text = withLineBreaks(trimLeft(line.sliced(eq + 1)));
        // The first line of a section holds its name; a file cannot overwrite it.
        if (key.compare(QStringLiteral("sectionID"), Qt::CaseInsensitive) == 0)
            continue;
        // Appending keeps duplicate keys in a new section; keyIndex then uses only the first line
        // for each key.
        if (merge)
            target->setValue(key, text); // an empty text removes the key
        else
            target->add(key + u'=' + text);
    }
    // After a load, lookups start with no preferred section.
    m_lastSection = -1;
    return true;
}

Status TUI::SaveToFile(const QString &path) const
{
    QStringList out;
    for (const StringList *section : m_sections) {
        out.append(u'[' + sectionName(*section) + u']');
        for (int i = 1; i < section->count(); ++i)
            out.append(section->at(i));
        out.append(QString());
    }
    const Status written = TextFile::writeLines(path, out);
    if (written)
        return written;
    // The message template itself comes from the catalogue; Format1 puts the error text into its
    // first placeholder.
    const QString text = lookup(QStringLiteral("fileWriteError"));
    return Status::failure(text.isEmpty() ? written.error() : Format1(text, written.error()));
}

const TUI::KeyIndex *TUI::keyIndex() const
{
    // m_keyIndexBuilt separates "not built" from "built as null", so a catalogue with a
    // case-sensitive section is not rescanned on every lookup.
    if (m_keyIndexBuilt)
        return m_keyIndex.get();
    m_keyIndexBuilt = true;
    // A single case-sensitive section disables the index: the built flag stays set and nullptr
    // sends lookups to the section scan.
    for (const StringList *section : m_sections)
        if (section->caseSensitive())
            return nullptr;
    auto index = std::make_unique<KeyIndex>();
    for (int s = 0; s < m_sections.count(); ++s) {
        const StringList &section = *m_sections.at(s);
        // Line 0 holds the section's name; a key counts where its first line in the section stands.
        QSet<QString> seen;
        for (int i = 1; i < section.count(); ++i) {
            const QString &line = section.at(i);
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            const QString key = QStringView(line).left(eq).toString().toCaseFolded();
            // Only the first line for a key in each section counts; later lines with the same key
            // in that section are ignored.
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // A key whose first line has an empty text is marked seen but not indexed, so that
            // section never answers for it.
            if (eq + 1 < line.size())
                index->folded[key].append(KeyPlace{s, i});
        }
    }
    m_keyIndex = std::move(index);
    return m_keyIndex.get();
}

QString TUI::lookupInSections(const QString &key) const
{
    const KeyIndex *index = keyIndex();
    if (!index) {
        // Fallback scan: the last section that answered comes first, then the others in load
        // order, stopping at the first non-empty text.
        QString text;
        if (m_lastSection >= 0 && m_lastSection < m_sections.count())
            text = m_sections.at(m_lastSection)->value(key);
        for (int i = 0; text.isEmpty() && i < m_sections.count(); ++i) {
            if (i == m_lastSection)
                continue;
            text = m_sections.at(i)->value(key);
            if (!text.isEmpty())
                m_lastSection = i;
        }
        return text;
    }
    // `asked` caches by exact spelling: "Title" and "title" each fold once and then keep their own
    // copy of the same places.
    auto asked = index->asked.constFind(key);
    if (asked == index->asked.cend())
        asked = index->asked.insert(key, index->folded.value(key.toCaseFolded()));
    const KeyPlaces &places = asked.value();
    if (places.isEmpty())
        return {};
    // The section of the last hit is asked first, then the others in load order.
    const KeyPlace *place = &places.front();
    // Prefers the place in m_lastSection, otherwise the earliest in load order: with places in
    // sections 0 and 2 and m_lastSection 2, section 2 answers.
    for (const KeyPlace &p : places)
        if (p.section == m_lastSection)
            place = &p;
    m_lastSection = place->section;
    // The stored line number is valid only while sections are unchanged, which is why every call
    // that hands out a section drops the index.
    return m_sections.at(place->section)->valueFromIndex(place->line);
}

QString TUI::lookup(const QString &key) const
{
    if (key.isEmpty())
        return {};
    QString text = lookupInSections(key);
    // Only the first code unit is adjusted: key "Title" turns the text "name" into "Name", and key
    // "title" turns "Name" into "name".
    if (!text.isEmpty())
        text[0] = key.front().isUpper() ? text[0].toUpper() : text[0].toLower();
    return text;
}

QString TUI::getValue(const QString &key) const
{
    QString text = lookup(key);
    // Keys ending in a digit are never reported and simply give an empty text.
    if (text.isEmpty() && m_debugging && !key.isEmpty() && !key.back().isDigit()) {
        if (m_missingTextHook) {
            const QString message = lookup(QStringLiteral("NoStringFor"));
            m_missingTextHook(message.isEmpty() ? QStringLiteral("No string for \"%1\"").arg(key)
                                                : Format1(message, key));
        }
        return QStringLiteral("???");
    }
    return text;
}

QString TUI::Format1(const QString &templ, const QString &argument)
{
    const qsizetype percent = templ.indexOf(u'%');
    if (percent < 0)
        return templ;
    // "File %name missing" with "a.txt" gives "File a.txt missing"; the whole placeholder, up to
    // placeholderEnd, is replaced.
    return templ.left(percent) + argument.left(format1Limit) + templ.mid(placeholderEnd(templ, percent));
}

QString TUI::Format1(const QString &templ, qint64 argument)
{
    return Format1(templ, QString::number(argument));
}

QString TUI::FormatN(const QString &templ, const QStringList &arguments)
{
    // With no arguments the first placeholder is removed and later ones stay.
    if (arguments.isEmpty())
        return Format1(templ, QString());
    QString out;
    qsizetype pos = 0;
    qsizetype ordinal = 0;
    for (;;) {
        const qsizetype percent = templ.indexOf(u'%', pos);
        if (percent < 0) {
            out += QStringView(templ).sliced(pos);
            return out;
        }
        out += QStringView(templ).sliced(pos, percent - pos);
        // The ordinal counts every placeholder, numbered or not: "%2 %x" with {"a","b"} fills "%2"
        // with "b" and "%x" (ordinal 1) also with "b".
        qsizetype index = ordinal++;
        if (percent + 1 < templ.size()) {
            const char16_t c = templ[percent + 1].unicode();
            // Only the single digit right after "%" addresses an argument; placeholderEnd still
            // swallows "%12" whole, which takes argument 1.
            if (c >= u'1' && c <= u'9')
                index = c - u'1';
        }
        if (index < arguments.size())
            out += arguments[index];
        pos = placeholderEnd(templ, percent);
    }
}
