// Navigation in the line store: every operation works on the structure that starts at a given line,
// whose direct children are the following lines one level deeper, up to the first empty line or the
// first line that is not deeper than the start. Level characters compare by code, so level 10 (":")
// is deeper than level 9.
#include "gedcom/line_store.h"

#include <algorithm>

#include "gedcom/gedcom_line.h"
#include "gedcom/store_children.h"
#include "gedcom/store_text.h"


int Tgedcom::locateTag(int from, QStringView tag) const
{
    if (from < 0)
        return -1;
    const int n = count();
    int start = from;
    while (start < n && view(start).isEmpty())
        ++start;
    if (start >= n)
        return -1;
    int found = -1;
    StoreChildren::forEachChild(*this, start, [&](int i, StoreLineView line) {
        if (!StoreText::tagMatches(line, tag))
            return true;
        found = i;
        return false;
    });
    return found;
}

QList<int> Tgedcom::locateAllTags(int from, QStringView tag) const
{
    QList<int> found;
    if (from < 0 || from >= count())
        return found;
    StoreChildren::forEachChild(*this, from, [&](int i, StoreLineView line) {
        if (StoreText::tagMatches(line, tag))
            found.append(i);
        return true;
    });
    return found;
}

QString Tgedcom::getTag(int from, QStringView tag) const
{
    // Index 0 is a record like any other: a file without a header starts with one.
    if (view(from).isEmpty())
        return QString();
    QString result;
    StoreChildren::forEachChild(*this, from, [&](int i, StoreLineView line) {
        if (!StoreText::tagMatches(line, tag))
            return true;
        result = valueAfterTag(i, tag);
        return false;
    });
    return result;
}

QString Tgedcom::valueAfterTag(int index, QStringView tag) const
{
    return StoreText::valueAfterTag(view(index), tag.size()).toString();
}

void Tgedcom::locateFirstTags(int from, std::span<const QStringView> tags, std::span<int> found) const
{
    std::fill(found.begin(), found.end(), -1);
    size_t missing = tags.size();
    StoreChildren::forEachChild(*this, from, [&](int i, StoreLineView line) {
        for (size_t t = 0; t < tags.size(); ++t)
            if (found[t] < 0 && StoreText::tagMatches(line, tags[t])) {
                found[t] = i;
                --missing;
            }
        return missing > 0;
    });
}

QString Tgedcom::getTagValue(int index) const
{
    return StoreText::trimControls(GedcomLine::storedRest(view(index))).toString();
}

QString Tgedcom::readTagCONT(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    Rgedcom_line parsed;
    QString text = line(index);
    GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
    QString result = parsed.line_value.toString();
    // The store's last line counts like any other: a file without TRLR keeps its last continuation.
    const int n = count();
    for (int i = index + 1; i < n; ++i) {
        const StoreLineView stored = view(i);
        if (stored.isEmpty())
            break;
        const StoreLineView tag = GedcomLine::storedTag(stored);
        const bool conc = tag == QLatin1String("CONC");
        if (!conc && tag != QLatin1String("CONT"))
            break;
        text = stored.toString();
        GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
        if (!conc)
            result += QLatin1String("\r\n");
        result += parsed.line_value;
    }
    return result;
}

QString Tgedcom::getTagCONT(int from, QStringView tag) const
{
    const int at = locateTag(from, tag);
    return at < 0 ? QString() : readTagCONT(at);
}

int Tgedcom::nextTagAtThisLevel(int from) const
{
    const StoreLineView start = view(from);
    if (start.isEmpty())
        return -1;
    const char16_t level = start.front();
    const int n = count();
    for (int i = from + 1; i < n; ++i) {
        const StoreLineView line = view(i);
        if (line.isEmpty() || line.front() < level)
            return -1;
        if (line.front() == level)
            return i;
    }
    return -1;
}

QString Tgedcom::getTagType(int index) const { return GedcomLine::storedTag(view(index)).toString(); }
