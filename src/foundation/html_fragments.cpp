/*
 * Builds HTML by joining fixed tags around the argument. Only fontColor escapes anything, and only
 * its colour attribute.
 */
#include "foundation/html_fragments.h"

#include "foundation/html_escape.h"

namespace HtmlFragments {

QString td(const QString &s) { return QLatin1String("<td>") + s + QLatin1String("</td>"); }

QString tdRight(const QString &s)
{
    return QLatin1String("<td align     =\"right\">") + s + QLatin1String("</td>");
}

QString tdCenter(const QString &s)
{
    return QLatin1String("<td align     =\"center\">") + s + QLatin1String("</td>");
}

QString tr(const QString &s) { return QLatin1String("<tr>") + s + QLatin1String("</tr>"); }

QString table(const QString &s) { return QLatin1String("<table>") + s + QLatin1String("</table>"); }

QString fontColor(const QString &s, const QString &color)
{
    // Only the colour is escaped, since it lands inside an attribute. s is inserted as it stands.
    return QLatin1String("<font color=\"") + HtmlEscape::text(color) + QLatin1String("\">") + s + QLatin1String("</font>");
}

QString maroon(const QString &s) { return fontColor(s, QStringLiteral("maroon")); }

QString bold(const QString &s) { return QLatin1String("<b>") + s + QLatin1String("</b>"); }

// Gives <font color="maroon"><b>s</b></font>.
QString boldMaroon(const QString &s) { return maroon(bold(s)); }

QString italic(const QString &s) { return QLatin1String("<I>") + s + QLatin1String("</I>"); }

// The case-insensitive test also matches the lower-case "</table>" that table() writes.
bool endsWithTable(const QString &s) { return s.endsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive); }

// For example, "Colors" gives "[Colors]".
QString bracket(const QString &s) { return u'[' + s + u']'; }

} // namespace HtmlFragments
