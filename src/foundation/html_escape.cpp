#include "foundation/html_escape.h"

namespace HtmlEscape {

namespace {
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Length of the character entity that starts with the "&" at `at`, or 0 when there is none:
// "&" name ";", "&#" digits ";" or "&#x" hex digits ";". Names and numbers are bounded so that a
// stray "&" in a long text is decided after a few characters.
qsizetype entityLength(QStringView s, qsizetype at)
{
    qsizetype i = at + 1;
    const qsizetype end = s.size();
    if (i < end && s[i] == u'#') {
        ++i;
        const bool hex = i < end && (s[i] == u'x' || s[i] == u'X');
        if (hex)
            ++i;
        const qsizetype first = i;
        while (i < end && i - first < 8 && (hex ? isHexDigit(s[i]) : isDigit(s[i])))
            ++i;
        if (i == first)
            return 0;
    } else {
        const qsizetype first = i;
        if (i >= end || !isAsciiLetter(s[i]))
            return 0;
        while (i < end && i - first < 40 && (isAsciiLetter(s[i]) || isDigit(s[i])))
            ++i;
    }
    return i < end && s[i] == u';' ? i + 1 - at : 0;
}
} // namespace

QString text(QStringView s)
{
    // Most texts hold none of the characters that change: one copy then does.
    qsizetype firstSpecial = 0;
    while (firstSpecial < s.size()) {
        const char16_t c = s[firstSpecial].unicode();
        if (c == u'<' || c == u'>' || c == u'"' || c == u'&')
            break;
        ++firstSpecial;
    }
    if (firstSpecial == s.size() && !s.isEmpty())
        return s.toString();
    QString out;
    out.reserve(s.size() + s.size() / 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'&':
            if (entityLength(s, i) > 0)
                out += c;
            else
                out += QLatin1String("&amp;");
            break;
        default: out += c;
        }
    }
    return out;
}

QString name(QStringView s) { return s.toString().toHtmlEscaped(); }

QString javaScript(QStringView s)
{
    QString out;
    out.reserve(s.size() + s.size() / 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\'': out += QLatin1String("\\'"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        case u'<':
            // "</" could close the script element and "<!--" would change how the HTML parser
            // reads the rest of it; both stay the same string for JavaScript.
            if (s.mid(i + 1).startsWith(u'/')) {
                out += QLatin1String("<\\/");
                ++i;
            } else if (s.mid(i + 1).startsWith(QLatin1String("!--"))) {
                out += QLatin1String("\\x3C");
            } else {
                out += c;
            }
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

} // namespace HtmlEscape
