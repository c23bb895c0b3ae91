/*
 * Reports the build's version and pointer width, compares "V"-prefixed version texts number by
 * number, and builds the window caption from both. isNewer walks the two texts in step through
 * component, which reads one decimal number and the dot after it.
 */
#include "foundation/version.h"

namespace ProgramVersion {

QString current() { return QStringLiteral("V1.26.2"); }

QString bitness() { return sizeof(void *) == 8 ? QStringLiteral("/64bit") : QStringLiteral("/32bit"); }

namespace {
// Reads the number at `pos` and skips one "." after it; -1 when there are no digits.
int component(const QString &s, qsizetype &pos)
{
    qsizetype start = pos;
    long long value = 0;
    // Only ASCII digits count; the value is capped at 1000000000 so it always fits in an int.
    while (pos < s.size() && s.at(pos).isDigit() && s.at(pos).unicode() < 128) {
        value = qMin(value * 10 + (s.at(pos).unicode() - '0'), 1000000000LL);
        ++pos;
    }
    const bool none = pos == start;
    if (pos < s.size() && s.at(pos) == QLatin1Char('.'))
        ++pos;
    return none ? -1 : int(value);
}
} // namespace

bool isNewer(const QString &a, const QString &b)
{
    // An `a` without "V" is never newer, even when `b` also lacks it.
    if (!a.startsWith(QLatin1Char('V')))
        return false;
    if (!b.startsWith(QLatin1Char('V')))
        return true;
    qsizetype pa = 1, pb = 1;
    for (;;) {
        const int ca = component(a, pa);
        const int cb = component(b, pb);
        // "V1.26.2" against "V1.26": 1 = 1, 26 = 26, then 2 against -1, so `a` is newer.
        if (ca != cb)
            return ca > cb;
        // Both texts ran out together, so they are equal and `a` is not newer.
        if (ca < 0)
            return false;
    }
}

QString caption(const QString &tableauTitle)
{
    QString text = QLatin1String("Tellavine  [") + current() + bitness() + QLatin1Char(']');
    if (!tableauTitle.isEmpty())
        text += QLatin1String("   (") + tableauTitle + QLatin1Char(')');
    return text;
}

} // namespace ProgramVersion
