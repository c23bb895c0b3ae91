#include "gedcom/gedcom_line.h"

namespace GedcomLine {

namespace {

// CONT, CONC and NOTE values keep their trailing blanks.
bool keepsTrailingBlanks(QStringView tag)
{
    const qsizetype n = tag.size();
    if (n >= 3 && tag[0] == u'C' && tag[1] == u'O' && tag[2] == u'N')
        return true;
    return n == 4 && tag[0] == u'N' && tag[1] == u'O' && tag[2] == u'T' && tag[3] == u'E';
}

} // namespace

int ParseLine(QStringView raw, Rgedcom_line &out, LevelForm form)
{
    const QChar *p = raw.data();
    const qsizetype n = raw.size();
    out.xref_id = QStringView();
    out.tag = QStringView();
    out.line_value = QStringView();
    auto corrupt = [&out](int position) {
        out.level = -1;
        return position;
    };
    if (n <= 1)
        return corrupt(1);

    const char16_t first = p[0].unicode();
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
        if (p[1].unicode() != u' ') {
            while (pos < n && p[pos].unicode() >= u'0' && p[pos].unicode() <= u'9') {
                level = level * 10 + (p[pos].unicode() - u'0');
                ++pos;
                if (level > 99) {
                    while (pos < n && p[pos].unicode() >= u'0' && p[pos].unicode() <= u'9')
                        ++pos;
                    return corrupt(int(pos) + 1);
                }
            }
        }
    }
    ++pos; // one separator after the level
    while (pos < n && p[pos].unicode() <= 32)
        ++pos;

    // Cross-reference id between two "@".
    if (n - pos >= 2 && p[pos].unicode() == u'@') {
        qsizetype close = pos + 1;
        while (close < n && p[close].unicode() != u'@')
            ++close;
        out.xref_id = QStringView(p + pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < n && p[pos].unicode() < 33)
            ++pos;
    }

    const qsizetype tagStart = qMin(pos, n);
    bool lower = false;
    while (pos < n && p[pos].unicode() > 32) {
        lower |= p[pos].unicode() >= u'a';
        ++pos;
    }
    out.tag = QStringView(p + tagStart, qMax<qsizetype>(0, pos - tagStart));
    if (lower) {
        out.upperTag = out.tag.toString().toUpper();
        out.tag = out.upperTag;
    }
    while (pos < n && p[pos].unicode() <= 32)
        ++pos;

    qsizetype end = n;
    if (pos < n && p[pos].unicode() == u'@') {
        ++pos;
        while (end > pos && p[end - 1].unicode() < 33)
            --end;
        if (end - pos > 1 && p[end - 1].unicode() == u'@')
            --end;
    } else if (keepsTrailingBlanks(out.tag)) {
        // Continuation and note text keeps its trailing blanks; only other control characters go.
        while (end > pos && p[end - 1].unicode() < 32)
            --end;
    } else {
        while (end > pos && p[end - 1].unicode() < 33)
            --end;
    }
    if (end > pos)
        out.line_value = QStringView(p + pos, end - pos);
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
