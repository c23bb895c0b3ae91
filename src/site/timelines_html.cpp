/*
 * Builds the HTML fragments of the timelines chart page: CSS rules and absolutely placed divs,
 * tables and images. Every position is a chart pixel coordinate multiplied by the page's scale and
 * rounded. Each connection kind becomes its own element: a bordered table for straight lines and
 * corners, a stretched picture for diagonals, a coloured div for marriage bands. connectionHTML
 * gathers the picture names it uses, sorted and without repeats, so the caller reads gifImages
 * only after writing the connections. Partner links look up each person's first node through a map
 * built on first use.
 */
#include "site/timelines_html.h"

#include "site/chart_html.h"
#include "site/html_page.h"
#include "site/line_gifs.h"
#include "site/site_files.h"

#include "charts/genealogy_timelines.h"
#include "foundation/html_escape.h"
#include "model/individual.h"
#include "tableau/tableau_node.h"

#include <algorithm>
#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");

// lround rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
int rnd(double v) { return int(std::lround(v)); }
QString px(int v) { return QString::number(v) + QStringLiteral("px"); }

// A text for the page: escaped, its blanks kept from breaking the line.
QString pageText(const QString &text)
{
    QString t = HtmlEscape::text(text);
    // The blanks are replaced after escaping, so the "&nbsp;" entities are not escaped themselves.
    return t.replace(u' ', QLatin1String("&nbsp;"));
}
} // namespace

TtimelinesHtml::TtimelinesHtml(const TgenealogyTimelines &chart, const TchartHtml &html, QString page)
    : m_chart(chart), m_html(html), m_page(std::move(page))
{
}

QString TtimelinesHtml::divStyles(Colors::Color marriageColor) const
{
    const QString size = QString::number(m_html.fontSize);
    // Every name div is as high as a chart box at the page's vertical scale.
    return QStringLiteral("div    { font-family:\"") + HtmlPage::cssFontName(m_html.fontName) + QStringLiteral("\";font-size:") +
           size + QStringLiteral("pt;position:absolute;height:") + px(rnd(m_chart.fBoxH * m_html.scaleY)) +
           QStringLiteral(";text-align:Left;white-space:nowrap}") + crlf +
           QStringLiteral("div.a  { border-left:1px solid gray;font-size:4pt;height:") + px(m_chart.partnerSpacing) +
           QStringLiteral(";background-color:") + Colors::htmlColor(marriageColor) + u'}' + crlf +
           // The older name of the vertical writing mode first, the standard one where it is known.
           QStringLiteral("div.vert{writing-mode:tb-rl;writing-mode:vertical-rl}") + crlf +
           QStringLiteral("div.prt{ font-size:") + size + QStringLiteral("pt;color:gray}") + crlf;
}

QString TtimelinesHtml::tableStyles() const
{
    const QString highlight = Colors::htmlColor(m_chart.highlightColor());
    // A rule ending in a blank is left open on purpose; the loop below appends the highlight
    // colour and the closing brace.
    const char *const rules[] = {
        "table  { position:absolute;border:1px solid black;border-right:0pt;border-collapse:collapse;padding:0}",
        "table.h{ border-left:0pt;border-bottom:0pt}",
        "table.hd{border-left:0pt;border-bottom:0pt;border-top:1px solid gray}",
        "table.v{ border-top:0pt;border-bottom:0pt;border-left:1px solid red}",
        "table.ht{ border-left:0pt;border-bottom:0pt;border-top:1px dotted black}",
        "table.hdt{border-left:0pt;border-bottom:0pt;border-top:1px dotted gray}",
        "table.vt{ border-top:0pt;border-bottom:0pt;border-left:1px dotted black}",
        "table.markv {width:27px;height:27px;border-top:0;border-right:0;border-bottom:0;border-left:13px solid ",
        "table.markh {width:27px;height:27px;border-left:0;border-right:0;border-bottom:0;border-top:13px solid ",
        "table.tc{border-bottom:0pt}",
        "table.bc{border-top:0pt}",
    };
    QString s;
    for (const char *rule : rules) {
        const QString r = QLatin1String(rule);
        // For example the "table.markv" rule ends "border-left:13px solid " and so gets the
        // highlight colour and "}" appended.
        s += r + (r.endsWith(u' ') ? highlight + u'}' : QString()) + crlf;
    }
    return s;
}

QString TtimelinesHtml::extraStyles() { return QStringLiteral("img { position: absolute }") + crlf; }

QString TtimelinesHtml::nodeHTML(const TtableauNode &node) const
{
    // An invisible node writes nothing, not even a placeholder.
    if (!node.visible)
        return QString();
    QString text;
    // With no font size no name is shown; the link then holds only "&nbsp;", so the box can still
    // be clicked.
    if (m_html.fontSize > 0)
        text = pageText(m_chart.shownName(node));
    text = text.isEmpty() ? m_html.boxLink(node, QString()) + QStringLiteral("&nbsp;") : m_html.boxLink(node, text);
    // The name starts 12 chart units right of the node's point, added before scaling.
    return QStringLiteral("<div style=\"top:") + px(rnd(node.yP * m_html.scaleY)) + QStringLiteral(";left:") +
           px(rnd((node.xP + 12) * m_html.scaleX)) + QStringLiteral("\">") + text + QStringLiteral("</div>") + crlf;
}

QString TtimelinesHtml::partnerLabelsHTML(const TtableauNode &node) const
{
    // Labels need a visible node with a person behind it and a font to show them in.
    if (!node.visible || m_html.fontSize <= 0 || !node.reference)
        return QString();
    QString s;
    for (int k = 0; k < node.partners.count(); ++k) {
        const Tpartner *p = node.partners.at(k);
        QString text = m_chart.partnerLabel(node, k).trimmed();
        if (text.isEmpty())
            continue;
        text = pageText(text);
        // A partner outside the tree, or with no node, gets the grey "prt" class and no link.
        const TtableauNode *own = p->inTree ? firstNodeOf(p->indi) : nullptr;
        // A partner in the tree links to the partner's text; the partner's own name holds the anchor.
        const QString cls = own ? QStringLiteral("<div style=\"top:") : QStringLiteral("<div class=prt style=\"top:");
        if (own)
            text = m_html.boxLink(*own, text, false);
        // On the row where the screen draws it, at the partner's first year.
        s += cls + px(rnd(m_chart.partnerLabelRow(node, k) * m_html.scaleY)) + QStringLiteral(";left:") +
             px(rnd(p->XminP * m_html.scaleX)) + QStringLiteral("\">&nbsp;") + text + QStringLiteral("</div>") + crlf;
    }
    return s;
}

const TtableauNode *TtimelinesHtml::firstNodeOf(const Tindividual *person) const
{
    // One pass over the nodes for all the labels of a page, not one per label.
    if (m_firstNode.isEmpty())
        for (const TtableauNode *n : m_chart.Nodes)
            if (n->reference && !m_firstNode.contains(n->reference))
                m_firstNode.insert(n->reference, n);
    return m_firstNode.value(person, nullptr);
}

QString TtimelinesHtml::connectionHTML(const TdrawConnection &c)
{
    const int x0 = rnd(c.xP * m_html.scaleX), y0 = rnd(c.yP * m_html.scaleY);
    const int x1 = rnd(c.xP1 * m_html.scaleX), y1 = rnd(c.yP1 * m_html.scaleY);
    const int top = std::min(y0, y1), height = std::abs(y1 - y0);
    // Any colour other than 0 (black) is drawn grey.
    const bool gray = c.color != 0;
    // Dashes and dots are both drawn dotted, as CSS borders have no finer choice here.
    const bool dotted = c.style == psDot || c.style == psDash;
    const QString place = QStringLiteral("top:") + px(top) + u';';
    // Each line is an empty one-cell table whose border draws it.
    const QString end = QStringLiteral("left:") + px(std::min(x0, x1)) + QStringLiteral("\"><tr><td></table>") + crlf;
    switch (c.connectType) {
    case ctHorLine:
        // The class is composed: grey and dotted gives "hdt", black and solid gives "h".
        return QStringLiteral("<table class=") + (gray ? QStringLiteral("hd") : QStringLiteral("h")) +
               (dotted ? QStringLiteral("t") : QString()) + QStringLiteral(" style=\"") + place +
               QStringLiteral("width:") + px(std::abs(x1 - x0)) + u';' + end;
    case ctVertLine:
        // Both end rows are drawn, so rows 10 to 20 give a height of 11px.
        return QStringLiteral("<table class=") + (dotted ? QStringLiteral("vt") : QStringLiteral("v")) +
               QStringLiteral(" style=\"") + place + QStringLiteral("height:") + px(height + 1) + u';' + end;
    case ctCorner:
        // From the parent's row down to a child below (left and bottom edge) or up to one above.
        return QStringLiteral("<table class=") + (y1 > y0 ? QStringLiteral("bc") : QStringLiteral("tc")) +
               QStringLiteral(" style=\"") + place + QStringLiteral("width:") + px(std::abs(x1 - x0)) +
               QStringLiteral(";height:") + px(height + 1) + u';' + end;
    case ctFreeLine: {
        // Ends rising in x and y together, or a zero difference in either, count as running right
        // and down.
        const bool rightDown = (x1 - x0) * (y1 - y0) >= 0;
        const QString name = LineGifs::imageName(rightDown, height + 1);
        // Sorted insertion keeps each picture name once, however many lines use it.
        const auto at = std::lower_bound(m_gifImages.begin(), m_gifImages.end(), name);
        if (at == m_gifImages.end() || *at != name)
            m_gifImages.insert(at, name);
        // The square picture is stretched over the line's own width.
        return QStringLiteral("<img src=\"") + HtmlEscape::text(SitePaths::linkFrom(m_page, name)) +
               QStringLiteral("\" alt=\"\" style=\"") + place + QStringLiteral("left:") + px(std::min(x0, x1)) +
               QStringLiteral(";width:") + px(std::abs(x1 - x0) + 1) + QStringLiteral(";height:") + px(height + 1) +
               QStringLiteral("\">") + crlf;
    }
    case ctArea:
        return QStringLiteral("<div class=a style=\"") + place + QStringLiteral("left:") + px(std::min(x0, x1)) +
               QStringLiteral(";width:") + px(std::abs(x1 - x0)) + QStringLiteral("\">&nbsp;</div>") + crlf;
    case ctHighlight:
        return m_html.connectionHTML(c);
    // Left tables, and any kind not listed, write nothing.
    case ctLeftTable:
        break;
    }
    return QString();
}

QString TtimelinesHtml::connectionsHTML()
{
    QString s;
    for (const TdrawConnection *c : m_chart.connections)
        if (c->connectType != ctArea)
            s += connectionHTML(*c);
    return s;
}

QString TtimelinesHtml::areasHTML()
{
    QString s;
    for (const TdrawConnection *c : m_chart.connections)
        if (c->connectType == ctArea)
            s += connectionHTML(*c);
    return s;
}

QString TtimelinesHtml::yearLabelsHTML(const QString &date) const
{
    QString s;
    for (const TdrawFormatTxt *label : m_chart.formatTxt)
        if (label->internal)
            s += m_html.labelHTML(*label, QString(), date);
    return s;
}
