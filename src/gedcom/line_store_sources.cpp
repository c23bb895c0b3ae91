// Notes and sources: following a NOTE or SOUR pointer to its record, and collecting the text below a
// source citation.
#include "gedcom/line_store.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/record_lookup.h"

namespace {

// The label of `tag` in "TAG=label" entries (names compared without regard to case); `listed` tells
// whether the entry exists at all.
QString labelOf(const QStringList &includeTags, QStringView tag, bool &listed)
{
    listed = false;
    for (const QString &entry : includeTags) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QStringView name = eq < 0 ? QStringView(entry) : QStringView(entry).left(eq);
        if (name.compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        listed = eq >= 0;
        return eq < 0 ? QString() : entry.mid(eq + 1);
    }
    return QString();
}

} // namespace

int Tgedcom::extractNOTElocation(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    // GEDCOM 7's SNOTE only points to a shared note; NOTE points to a note record or holds its text.
    const StoreLineView tag = GedcomLine::storedTag(view(index));
    const bool pointerOnly = tag == QLatin1String("SNOTE");
    if (!pointerOnly && tag != QLatin1String("NOTE"))
        return -1;
    Rgedcom_line parsed;
    const QString text = line(index);
    GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
    const int record = recordLookup().noteIndex(parsed.line_value.toString());
    if (record < 0)
        return pointerOnly ? -1 : index;
    // A shared note's text starts on its record line, and so does a note record's when that line
    // holds text after the ID ("0 @N1@ NOTE text"); otherwise the text starts on the next line.
    const StoreLineView head = view(record);
    const bool textOnRecordLine = GedcomLine::storedRest(head).trimmed().contains(u' ');
    return GedcomLine::storedTag(head) == QLatin1String("SNOTE") || textOnRecordLine ? record : record + 1;
}

QString Tgedcom::extractNOTErecord(int index) const
{
    const int at = extractNOTElocation(index);
    if (at < 0)
        return QString();
    QString text = readTagCONT(at);
    if (GedcomLine::storedLevel(view(at)) == 0) {
        // A record line is stored "0 SNOTE ID text": the text begins after the ID and its blank.
        const StoreLineView rest = GedcomLine::storedRest(view(at));
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        text.remove(0, blank < 0 ? rest.size() : blank);
        if (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
    }
    return text;
}

int Tgedcom::extractSOURlocation(int index) const
{
    if (index < 0 || index >= count() || GedcomLine::storedTag(view(index)) != QLatin1String("SOUR"))
        return -1;
    Rgedcom_line parsed;
    const QString text = line(index);
    GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
    if (parsed.line_value.size() >= 10)
        return -1;
    const int record = recordLookup().sourceIndex(parsed.line_value.toString());
    return record >= 0 ? record : -1;
}

QString Tgedcom::extractSOURrecord(int index) const
{
    const int at = extractSOURlocation(index);
    return at >= 0 ? readTagCONT(at) : QString();
}

// Walks the lines below `index` (up to an empty line or one that is not deeper). CONC values are
// appended directly, CONT values after a line break, any other line after a line break as its label
// and value. With a non-empty `includeTags`, a tag that has neither a non-empty label nor the bare entry
// "TAG=" is left out together with its deeper lines.
QString Tgedcom::selectiveSOURCErecord(int index, const QStringList &includeTags) const
{
    const StoreLineView head = view(index);
    if (index < 0 || head.isEmpty())
        return QString();
    const char16_t level = head.front();
    QString result;
    bool first = true;
    Rgedcom_line parsed;
    const int n = count();
    int i = index + 1;
    QString text;
    while (i < n) {
        const StoreLineView stored = view(i);
        if (stored.isEmpty() || stored.front() <= level)
            break;
        text = stored.toString();
        GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
        if (parsed.tag == QLatin1String("CONC")) {
            result += parsed.line_value;
        } else if (parsed.tag == QLatin1String("CONT")) {
            result += QLatin1String("\r\n");
            result += parsed.line_value;
        } else {
            bool listed = false;
            const QString label = labelOf(includeTags, parsed.tag, listed);
            if (!includeTags.isEmpty() && label.isEmpty() && !listed) {
                const char16_t own = stored.front();
                ++i;
                while (i < n && !view(i).isEmpty() && view(i).front() > own)
                    ++i;
                continue;
            }
            if (!first)
                result += QLatin1String("\r\n");
            result += label;
            result += parsed.line_value;
        }
        first = false;
        ++i;
    }
    return result;
}

QString Tgedcom::sourceProgram() const
{
    const int at = locateTag(0, u"SOUR");
    if (at <= 0)
        return QStringLiteral("Source unknown");
    QString value = getTagValue(at);
    const qsizetype mods = value.indexOf(QLatin1String("(with Tellavine mods)"));
    if (mods >= 0)
        value.remove(mods, 21);
    return value;
}
