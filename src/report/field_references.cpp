/*
 * Fills and removes "@TAG.TAG" references in a phrase. fill scans forward for each "@", measures
 * the reference with referenceEnd, and asks the resolver for its value. The value is spliced in; a
 * reference without one goes to removeReference, which widens the cut to a touching bracket pair
 * and rejoins the two sides with one blank. removeAll passes an empty resolver, so every reference
 * takes the removal path.
 */
#include "report/field_references.h"

namespace FieldReferences {

namespace {

// Digits are not tag characters, so a reference such as "@MARR2" ends before the "2".
bool isTagCharacter(QChar c) { return (c >= u'A' && c <= u'Z') || c == u'_'; }

// The end of the reference whose "@" is at `at`: a run of tag names and dots (a dot after the last
// tag belongs to it); `at` + 1 when no tag name follows.
qsizetype referenceEnd(const QString &text, qsizetype at)
{
    qsizetype end = at + 1;
    if (end >= text.size() || !isTagCharacter(text[end]))
        return end;
    while (end < text.size() && (isTagCharacter(text[end]) || text[end] == u'.'))
        ++end;
    return end;
}

QChar openingFor(QChar closing)
{
    return closing == u')' ? u'(' : closing == u']' ? u'[' : closing == u'}' ? u'{' : QChar();
}

QChar closingFor(QChar opening)
{
    return opening == u'(' ? u')' : opening == u'[' ? u']' : opening == u'{' ? u'}' : QChar();
}

QString trimmedRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

QString trimmedLeft(const QString &s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b].isSpace())
        ++b;
    return s.mid(b);
}

} // namespace

QString removeReference(const QString &text, qsizetype at, qsizetype end, qsizetype &resume)
{
    const QChar after = end < text.size() ? text[end] : QChar();
    const QChar before = at > 0 ? text[at - 1] : QChar();
    qsizetype start = at;
    qsizetype stop = qMin(end + 1, text.size()); // the reference and the one character after it
    // A closing bracket right after the reference pulls the cut back to the nearest opening
    // bracket before it: in "x [since @MARR.DATE.YEAR] y" the cut runs from "[" through "]",
    // leaving "x y".
    if (!openingFor(after).isNull()) {
        const qsizetype open = at > 0 ? text.lastIndexOf(openingFor(after), at - 1) : -1;
        if (open >= 0)
            start = open;
    } else if (!closingFor(before).isNull()) {
        const qsizetype close = text.indexOf(closingFor(before), end);
        if (close >= 0) {
            start = at - 1;
            stop = close + 1;
        }
    }
    const QString left = trimmedRight(text.left(start));
    const QString right = trimmedLeft(text.mid(stop));
    const QString joint = !left.isEmpty() && !right.isEmpty() ? QStringLiteral(" ") : QString();
    // The scan resumes at the start of the right-hand side, so a reference there is still found.
    resume = left.size() + joint.size();
    return left + joint + right;
}

QString fill(const QString &phrase, const Resolver &resolve)
{
    QString text = phrase;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(u'@', from);
        if (at < 0)
            break;
        const qsizetype end = referenceEnd(text, at);
        if (end == at + 1) { // a bare "@": kept as written
            from = end;
            continue;
        }
        QString value;
        // With an empty resolver this test fails for every reference.
        if (resolve && resolve(text.mid(at + 1, end - at - 1), value)) {
            text.replace(at, end - at, value);
            from = at + value.size();
        } else {
            text = removeReference(text, at, end, from);
        }
    }
    return text;
}

QString removeAll(const QString &phrase) { return fill(phrase, Resolver()); }

} // namespace FieldReferences
