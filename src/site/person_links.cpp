/*
 * Turns a person's GEDCOM identifier into the forms each hyperlink style needs. webID gives the
 * anchor name that personLink and bookmark build on; personLink combines it with the text page
 * named in the site files, while chartLink uses the raw identifier against the chart page.
 */
#include "site/person_links.h"

#include "site/html_page.h"

namespace PersonLinks {

namespace {
// The identifier from its second character ("I17" gives "17").
QString tail(const QString &id) { return id.mid(1); }
} // namespace

QString webID(int style, const QString &id)
{
    switch (style) {
    case hsLegacy:
    case hsAncestrologie:
        return tail(id);
    case hsGeneWeb: {
        if (id.isEmpty())
            return QStringLiteral("0");
        bool ok = false;
        const qint64 n = tail(id).toLongLong(&ok);
        // GeneWeb numbers from 0: "I17" gives "16", and a tail that is not a number counts as 1
        // and gives "0".
        return QString::number((ok ? n : 1) - 1);
    }
    case hsProGen:
        return QStringLiteral("BM") + tail(id);
    default:
        return id;
    }
}

QString personLink(int style, const TsiteFiles &files, TframeSetup setup, const QString &id)
{
    const QString web = webID(style, id);
    switch (style) {
    case hsLegacy: {
        QString t = files.text;
        // Every "#" in the text page's name is replaced, not only the first.
        return t.replace(u'#', web);
    }
    case hsGeneWeb:
        return files.text + web;
    case hsAncestrologie:
        return QStringLiteral("../") + web + QStringLiteral(".html");
    case hsHAZAdata:
        // The tail is zero-padded to six digits: "I17" gives "hz000017.htm".
        return QStringLiteral("hz") + tail(id).rightJustified(6, u'0') + QStringLiteral(".htm");
    case hsNoLinks:
        return QString();
    default:
        break;
    }
    // Only leading non-digits are stripped ("I17" gives "17"), and the digits take the place of
    // the first "#" in the text name.
    if (files.externalLinks()) {
        const qsizetype hash = files.text.indexOf(u'#');
        QString digits = id;
        while (!digits.isEmpty() && !digits[0].isDigit())
            digits.remove(0, 1);
        return files.text.left(hash) + digits + files.text.mid(hash + 1);
    }
    // With integrated frames the text is on the same page, so only the bookmark is needed.
    if (setup == fsIntegrate)
        return u'#' + web;
    return files.text + u'#' + web;
}

QString bookmark(int style, const QString &id)
{
    if (textsElsewhere(style))
        return QString();
    return u'#' + webID(style, id);
}

QString chartLink(int style, const TsiteFiles &files, const QString &id, const QString &name, const QString &cls)
{
    if (style == hsNoLinks || files.chart.isEmpty())
        return name;
    HtmlPage::Anchor a;
    a.cls = cls;
    a.href = files.chart + u'#' + id;
    a.target = QStringLiteral("top");
    a.text = name;
    return HtmlPage::anchor(a);
}

} // namespace PersonLinks
