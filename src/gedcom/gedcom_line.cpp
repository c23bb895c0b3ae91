#include "gedcom/gedcom_line.h"

#include <cstring>

void Rgedcom_line::clear()
{
    level = 0;
    xref_id.resize(0);
    tag.resize(0);
    line_value.resize(0);
}

namespace GedcomLine {

namespace {

// Copies into `dst` reusing its buffer when it is not shared.
void assign(QString &dst, QStringView src)
{
    dst.resize(src.size());
    if (!src.isEmpty())
        std::memcpy(dst.data(), src.data(), size_t(src.size()) * sizeof(QChar));
}

bool isBlankish(QChar c) { return c.unicode() <= 32; } // blank or control character

void toUpperAscii(QString &s)
{
    bool lower = false;
    for (QChar c : std::as_const(s))
        lower |= c.unicode() >= 'a';
    if (lower)
        s = s.toUpper();
}

} // namespace

int ParseLine(QStringView raw, Rgedcom_line &out, LevelForm form)
{
    const qsizetype n = raw.size();
    auto corrupt = [&out](int position) {
        out.level = -1;
        out.xref_id.resize(0);
        out.tag.resize(0);
        out.line_value.resize(0);
        return position;
    };
    if (n <= 1)
        return corrupt(1);

    const char16_t first = raw[0].unicode();
    qsizetype pos = 1;
    int level = 0;
    if (form == LevelForm::StoreCharacter) {
        if (first < u'0' || first > u'0' + 99)
            return corrupt(3);
        level = first - u'0';
    } else {
        if (first < u'0' || first > u'9')
            return corrupt(3);
        level = first - u'0';
        if (raw[1] != QLatin1Char(' ')) {
            while (pos < n && raw[pos] >= QLatin1Char('0') && raw[pos] <= QLatin1Char('9')) {
                level = level * 10 + (raw[pos].unicode() - u'0');
                ++pos;
                if (level > 99)
                    break;
            }
            if (level > 99) {
                while (pos < n && raw[pos].isDigit())
                    ++pos;
                return corrupt(int(pos) + 1);
            }
        }
    }
    ++pos; // one separator after the level
    while (pos < n && isBlankish(raw[pos]))
        ++pos;

    // Cross-reference id between two "@".
    if (n - pos >= 2 && raw[pos] == QLatin1Char('@')) {
        qsizetype close = raw.indexOf(QLatin1Char('@'), pos + 1);
        if (close < 0)
            close = n;
        assign(out.xref_id, raw.mid(pos + 1, close - pos - 1));
        pos = close + 1;
        while (pos < n && raw[pos].unicode() < 33)
            ++pos;
    } else {
        out.xref_id.resize(0);
    }

    const qsizetype tagStart = pos;
    while (pos < n && !isBlankish(raw[pos]))
        ++pos;
    assign(out.tag, raw.mid(tagStart, pos - tagStart));
    toUpperAscii(out.tag);
    while (pos < n && isBlankish(raw[pos]))
        ++pos;

    qsizetype end = n;
    if (pos < n && raw[pos] == QLatin1Char('@')) {
        ++pos;
        while (end > pos && raw[end - 1].unicode() < 33)
            --end;
        if (end - pos > 1 && raw[end - 1] == QLatin1Char('@'))
            --end;
    } else if (out.tag.startsWith(QLatin1String("CON")) || out.tag == QLatin1String("NOTE")) {
        // Continuation and note text keeps its trailing blanks; only other control characters go.
        while (end > pos && raw[end - 1].unicode() < 32)
            --end;
    } else {
        while (end > pos && raw[end - 1].unicode() < 33)
            --end;
    }
    assign(out.line_value, raw.mid(pos, qMax<qsizetype>(0, end - pos)));
    out.level = level;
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

QStringView storedTag(QStringView stored)
{
    if (stored.size() < 3)
        return {};
    const QStringView rest = stored.mid(2);
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    return blank < 0 ? rest : rest.left(blank);
}

QStringView storedRest(QStringView stored)
{
    if (stored.size() < 3)
        return {};
    const qsizetype blank = stored.indexOf(QLatin1Char(' '), 2);
    return blank < 0 ? QStringView() : stored.mid(blank + 1);
}

} // namespace GedcomLine
