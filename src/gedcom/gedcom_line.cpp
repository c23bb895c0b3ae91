/*
 * Splits a raw line into views with splitLine, and writes and reads the normalised stored form, in
 * which the parts are separated by single blanks.
 */
#include "gedcom/gedcom_line.h"

#include "gedcom/gedcom_line_split.h"

namespace GedcomLine {

int ParseLine(QStringView raw, Rgedcom_line &out, LineForm form)
{
    LineSpans s;
    const int corruptAt = splitLine(raw.utf16(), raw.size(), form, s);
    out.xref_id = raw.mid(s.xref, s.xrefLength);
    out.tag = raw.mid(s.tag, s.tagLength);
    out.line_value = s.valueLength ? raw.mid(s.value, s.valueLength) : QStringView();
    // A corrupt line keeps its value view but loses its level, xref and tag.
    if (corruptAt) {
        out.level = -1;
        out.xref_id = out.tag = QStringView();
        return corruptAt;
    }
    // The tag is copied in capitals into `upperTag`, and `tag` then points there.
    if (s.lowerCaseTag) {
        out.upperTag = out.tag.toString().toUpper();
        out.tag = out.upperTag;
    }
    out.level = s.level;
    return 0;
}

void normalise(const Rgedcom_line &line, QString &out)
{
    out.resize(0);
    out.reserve(line.tag.size() + line.xref_id.size() + line.line_value.size() + 4);
    out.append(levelCharacter(line.level));
    out.append(QLatin1Char(' '));
    out.append(line.tag);
    out.append(QLatin1Char(' '));
    out.append(line.xref_id);
    out.append(QLatin1Char(' '));
    out.append(line.line_value);
}

StoreLineView storedTag(StoreLineView stored)
{
    // A line shorter than three characters has no tag after the level and its blank.
    if (stored.size() < 3)
        return {};
    const StoreLineView rest = stored.mid(2);
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    return blank < 0 ? rest : rest.left(blank);
}

StoreLineView storedRest(StoreLineView stored)
{
    if (stored.size() < 3)
        return {};
    // For example, the stored line "1 NAME  John" gives " John": the empty xref, its blank, then
    // the value. The tag "NAME" on its own gives an empty view.
    const qsizetype blank = stored.indexOf(QLatin1Char(' '), 2);
    return blank < 0 ? StoreLineView() : stored.mid(blank + 1);
}

} // namespace GedcomLine
