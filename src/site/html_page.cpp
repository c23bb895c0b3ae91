/*
 * Builds pieces of the site's HTML 4.01 pages as strings: the document head, the body tag with its
 * background, style rules for links and tables, anchors, and Roman numerals. Every line ends in
 * CRLF. anchor calls linkAllowed and drops any href whose scheme is not http, https or mailto,
 * keeping the rest of the anchor.
 */
#include "site/html_page.h"

#include "foundation/html_escape.h"
#include "foundation/version.h"

#include <QStringList>

namespace HtmlPage {

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString q = QStringLiteral("\"");
} // namespace

QString head(const Head &h)
{
    const bool frames = h.kind == Kind::frameset;
    // The doctype is Frameset for frameset pages and Transitional for all others.
    QString s = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 ") +
                (frames ? QStringLiteral("Frameset") : QStringLiteral("Transitional")) + QStringLiteral("//EN\">") + crlf;
    s += QStringLiteral("<html>") + crlf + QStringLiteral("<head>") + crlf;
    // Always UTF-8: no character of a name can be lost to a single-byte code page.
    s += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") + crlf;
    s += QStringLiteral("<meta http-equiv=\"imagetoolbar\" content=\"no\">") + crlf;
    s += QStringLiteral("<meta name=\"generator\" content=\"Tellavine ") + ProgramVersion::current() + q + u'>' + crlf;
    s += QStringLiteral("<meta name=\"date\" content=\"") + h.date + q + u'>' + crlf;
    s += QStringLiteral("<title>") + h.title + QStringLiteral("</title>") + crlf;
    if (!h.style.isEmpty())
        s += QStringLiteral("<style type=\"text/css\"><!--") + crlf + h.style + QStringLiteral("--></style>") + crlf;
    if (!h.styleSheet.isEmpty())
        s += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + HtmlEscape::text(h.styleSheet) + QStringLiteral("\">") + crlf;
    s += h.extra;
    s += QStringLiteral("</head>") + crlf;
    return s;
}

QString bodyAttributes(const Background &background)
{
    QString attributes;
    // A background picture takes the place of the colour, and the fixed property is added only for
    // a watermark picture.
    if (!background.picture.isEmpty()) {
        attributes = QStringLiteral(" background=\"") + HtmlEscape::text(background.picture) + q;
        if (background.watermark)
            attributes += QStringLiteral(" bgproperties=\"fixed\"");
    } else {
        attributes = QStringLiteral(" bgcolor=\"") + Colors::htmlColor(background.color) + q;
    }
    return attributes;
}

QString body(const Background &background, const QString &content)
{
    return QStringLiteral("<body") + bodyAttributes(background) + QStringLiteral(" style=\"font-family:'MS Sans Serif'\">") + crlf +
           content + QStringLiteral("</body>") + crlf;
}

QString linkStyles(bool hideColor)
{
    // With hideColor set, all three link states are black, so links look like text; in both cases
    // the rules remove underlining and bold.
    const QString c1 = hideColor ? QStringLiteral("black") : QStringLiteral("blue");
    const QString c2 = hideColor ? QStringLiteral("black") : QStringLiteral("purple");
    const QString c3 = hideColor ? QStringLiteral("black") : QStringLiteral("red");
    const QString rest = QStringLiteral("; text-Decoration:none;font-weight:normal }") + crlf;
    return QStringLiteral("a:link        { color:") + c1 + rest + QStringLiteral("a:visited     { color:") + c2 + rest +
           QStringLiteral("a:active      { color:") + c3 + rest;
}

QString cssFontName(const QString &fontName)
{
    QString font;
    // Keeps only letters, digits, spaces, hyphens and underscores, so the name cannot close the
    // quoted CSS value: "Times New Roman;}" becomes "Times New Roman".
    for (const QChar c : fontName)
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_')
            font += c;
    return font;
}

QString tableStyles(const QString &fontName, int fontSize)
{
    const QString f = q + cssFontName(fontName) + q;
    const QString n = QString::number(fontSize);
    return QStringLiteral("td { font-family: ") + f + QStringLiteral("; font-size: ") + n + QStringLiteral("pt}") + crlf +
           QStringLiteral("td.d { font-family: ") + f + QStringLiteral("; font-size: ") + n +
           QStringLiteral("pt; color:#444444 }") + crlf + QStringLiteral("span.d  { color:#444444 }") + crlf +
           QStringLiteral("span.db { color:#444444; font-weight: bold }") + crlf +
           QStringLiteral("span.g  { color:gray }") + crlf + QStringLiteral("span.gb { color:gray; font-weight: bold }") +
           crlf;
}

bool linkAllowed(QStringView link)
{
    qsizetype from = 0;
    // Leading spaces and control characters are skipped, as browsers ignore them before a scheme.
    while (from < link.size() && link[from].unicode() <= 0x20)
        ++from;
    QString scheme;
    for (qsizetype i = from; i < link.size(); ++i) {
        const QChar c = link[i];
        if (c == u'/' || c == u'?' || c == u'#')
            return true; // no scheme: a relative address
        // A '&' met before any ':', '/', '?' or '#' refuses the whole link.
        if (c == u'&')
            return false;
        if (c == u':') {
            static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
            return allowed.contains(scheme.toLower());
        }
        if (c != u'\t' && c != u'\n' && c != u'\r') // dropped by the browser wherever they stand
            scheme += c;
    }
    return true;
}

QString anchor(const Anchor &a)
{
    // A refused href is cleared and the anchor is built again, so the result may be a named anchor
    // or plain text.
    if (!a.href.isEmpty() && !linkAllowed(a.href)) {
        Anchor unlinked = a;
        unlinked.href.clear();
        return anchor(unlinked);
    }
    // With neither a link nor a name, the text is returned bare, without a tag; with neither text
    // nor a name, nothing is written.
    if (a.href.isEmpty() && a.name.isEmpty())
        return a.text;
    if (a.text.isEmpty() && a.name.isEmpty())
        return QString();
    QString s = QStringLiteral("<a");
    if (!a.cls.isEmpty())
        s += QStringLiteral(" class=") + a.cls;
    if (!a.name.isEmpty())
        s += QStringLiteral(" name=\"") + HtmlEscape::text(a.name) + q;
    if (!a.href.isEmpty())
        s += QStringLiteral(" href=\"") + HtmlEscape::text(a.href) + q;
    if (!a.target.isEmpty())
        s += QStringLiteral(" target=\"") + a.target + q;
    if (!a.title.isEmpty()) {
        QString title = HtmlEscape::text(a.title);
        // Any &quot; produced by the escaping is written as &#34;.
        title.replace(QLatin1String("&quot;"), QLatin1String("&#34;"));
        s += QStringLiteral(" title=\"") + title + q;
    }
    return s + u'>' + a.text + QStringLiteral("</a>");
}

QString roman(int number)
{
    // Numbers outside 1 to 199 are returned in digits. For example, 147 gives C for the hundred,
    // then 47 gives tens[4] XL and units[7] VII, making CXLVII.
    if (number < 1 || number > 199)
        return QString::number(number);
    static const char *const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static const char *const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    QString s = number >= 100 ? QStringLiteral("C") : QString();
    number %= 100;
    return s + QLatin1String(tens[number / 10]) + QLatin1String(units[number % 10]);
}

} // namespace HtmlPage
