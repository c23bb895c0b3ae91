/*
 * Escapes store text for HTML, leaving any "&" that already starts a well-formed character entity
 * untouched.
 */
#include "gedcom/html_text.h"

namespace GedcomHtml {

// Allows at most 32 name characters, at least one of them, and needs a closing ";". For example
// "&#x;" fails and becomes "&amp;#x;".
static bool startsEntity(QStringView text, qsizetype amp)
{
    qsizetype i = amp + 1;
    const qsizetype n = text.size();
    const bool numeric = i < n && text[i] == QLatin1Char('#');
    if (numeric)
        ++i;
    const bool hex = numeric && i < n && (text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'));
    if (hex)
        ++i;
    const qsizetype first = i;
    while (i < n && i - first < 32) {
        const QChar c = text[i];
        const bool ok = numeric ? (c.isDigit() || (hex && QStringView(u"abcdefABCDEF").contains(c)))
                                : (c.unicode() < 128 && c.isLetterOrNumber());
        if (!ok)
            break;
        ++i;
    }
    return i > first && i < n && text[i] == QLatin1Char(';');
}

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        // For an entity only the "&" is emitted here; its name and ";" are then copied unchanged
        // by the following iterations.
        case '&': out += startsEntity(text, i) ? QStringLiteral("&") : QStringLiteral("&amp;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace GedcomHtml
