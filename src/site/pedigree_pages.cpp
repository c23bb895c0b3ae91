/*
 * Builds the chart, outline and text bodies of a pedigree chart's site from the tableau's nodes.
 * `makeReport` creates the report that `textBody` later uses, so it must run first. The chart body
 * is the connecting lines plus the boxes: the proband's box (or a siblings box when the proband
 * style asks for one and the birth family has other than one child), then the other nodes and the
 * labels. `indexNumbers` gives the names index each node's person with its numbers.
 */
#include "site/pedigree_pages.h"

#include "site/chart_html.h"
#include "site/html_page.h"
#include "site/pedigree_text.h"
#include "site/person_links.h"

#include "charts/pedigree_tableau.h"
#include "model/family.h"
#include "model/individual.h"

#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

TpedigreePages::TpedigreePages(TpedigreeTableau &chart) : TchartPages(chart), m_chart(chart) {}

TchartReport &TpedigreePages::makeReport(const ReportContext &context)
{
    // Any earlier report is replaced; `textBody` dereferences `m_report`, so it depends on this
    // call.
    m_report = std::make_unique<TpedigreeReport>(context);
    return *m_report;
}

QString TpedigreePages::siblingsBox(const TtableauNode &root, const Tfamily &parents, TchartHtml &html,
                                    const TchartPage &page) const
{
    const int style = m_chart.HyperlinkStyle;
    const Privacy::Rules &privacy = page.privacy;
    QStringList names;
    QString unnamed; // the anchors of the children the box shows no name of
    // `sexes` holds the last sex seen (a blank means none yet), and `mixed` becomes true once two
    // differ. The children M, M, F give class "p"; so do children all of whose sex is hidden
    // ("?").
    QChar sexes = u' ';
    bool mixed = false;
    for (int i = 0; i < parents.childCount(); ++i) {
        const Tindividual *child = parents.getChild(i);
        if (!child)
            continue;
        const bool hidden = Privacy::SuppressPerson(child, privacy);
        const QChar sex = Privacy::publishedSex(hidden, privacy) ? child->sex : QChar(u'?');
        mixed = mixed || (sexes != u' ' && sexes != sex);
        sexes = sex;
        // With no font size, no names are drawn; children then get only their named anchor.
        if (!Privacy::publishedName(hidden, privacy) || html.fontSize <= 0) {
            // The text page's mentions of the child still find the box.
            if (page.textWritten && style != hsNoLinks)
                unnamed += HtmlPage::anchor({QString(), child->ID, QString(), QString(), QString(), QString()});
            continue;
        }
        QString text = html.boxText(m_chart.boxName(child), 8);
        QString caption;
        // A caption is given only when the name may be revealed; the birth year is added only when
        // the birth may be revealed too.
        if (!hidden || privacy.RevealName()) {
            caption = TpedigreeReport(page.context).PrincipalName(child);
            if (child->birthYr() > 0 && (!hidden || privacy.RevealBirth()))
                caption += QStringLiteral(" [") + QString::number(child->birthYr()) + u']';
        }
        if (page.textWritten && style != hsNoLinks) {
            HtmlPage::Anchor a;
            a.name = child->ID;
            a.href = PersonLinks::personLink(style, page.files, m_chart.fFrameSetup, child->ID);
            a.target = html.personTarget();
            a.title = caption;
            a.text = text;
            text = HtmlPage::anchor(a);
        }
        names << text;
    }
    const QString cls = mixed || (sexes != u'M' && sexes != u'F') ? QStringLiteral("p")
                        : sexes == u'M'                          ? QStringLiteral("m")
                                                                 : QStringLiteral("f");
    // The count is at least 1, so a box whose children are all unnamed still has one box height.
    const int count = std::max<int>(1, int(names.size()));
    // The box is centred on the root's height: with fBoxH 20 and 3 names, the top lies 30 above yP
    // before scaling.
    const int top = int(std::lround((root.yP - m_chart.fBoxH * count / 2.0) * html.scaleY));
    const int left = int(std::lround((root.xP - m_chart.fBoxW / 2.0) * html.scaleX));
    // One name to a box height, as the screen and the picture stack them.
    return QStringLiteral("<div class=%1 style=\"top:%2px;left:%3px;height:%4px;line-height:%5px\">")
               .arg(cls)
               .arg(top)
               .arg(left)
               .arg(m_chart.fBoxH * count)
               .arg(m_chart.fBoxH) +
           unnamed + names.join(QStringLiteral("&nbsp;<br>")) + QStringLiteral("</div>") + crlf;
}

QString TpedigreePages::chartBody(TchartHtml &html, const TchartPage &page)
{
    return html.connectionsHTML() + boxesAndLabels(html, page);
}

QString TpedigreePages::probandBookmark(const TchartPage &page) const
{
    if (m_chart.Nodes.isEmpty() || !m_chart.fStart || !m_chart.fStart->reveal || m_chart.fStart->txt.isEmpty())
        return QString();
    const TtableauNode &root = *m_chart.Nodes.at(0);
    const QSize screen = page.request.screen;
    // All the arithmetic is integer, multiplying first: a screen height of 1000 and a FrameSplit
    // of 50 put the bookmark 200 above yP. If that falls below 0, yP itself is used.
    int top = root.yP - screen.height() * m_chart.FrameSplit * 2 / 500;
    if (top < 0)
        top = root.yP;
    // The bookmark is shifted right by half the screen width.
    const int left = screen.width() / 2 + root.xP;
    return QStringLiteral("<p style=\"top:%1px;left:%2px;border:0pt\"><a name=\"proband\">&nbsp;</a></p>&nbsp;<br>")
               .arg(top)
               .arg(left) +
           crlf;
}

QString TpedigreePages::boxesAndLabels(TchartHtml &html, const TchartPage &page) const
{
    if (m_chart.Nodes.isEmpty())
        return QString();
    const TtableauNode &root = *m_chart.Nodes.at(0);
    QString s = probandBookmark(page);
    const Tfamily *parents = m_chart.focusPerson() ? m_chart.focusPerson()->BirthFamily() : nullptr;
    // A family with exactly one child falls back to the plain root box.
    if (m_chart.ProbandStyle == psSiblings && parents && parents->childCount() != 1)
        s += siblingsBox(root, *parents, html, page);
    else
        s += html.nodeHTML(root);
    // The loop starts at 1 because the root, node 0, was drawn above.
    for (int i = 1; i < m_chart.Nodes.count(); ++i)
        s += html.nodeHTML(*m_chart.Nodes.at(i));
    return s + labelsHTML(html, page);
}

QString TpedigreePages::outlineBody(TchartHtml &html, const TchartPage &page)
{
    return html.connectionsHTML() + outlineBoxes(html) + QStringLiteral("<b>") + page.title + QStringLiteral("</b>") +
           outlineFoot(page);
}

QString TpedigreePages::textBody(const TsiteFiles &files)
{
    TpedigreeText text(m_chart, *m_report, files);
    return text.body();
}

QList<TnodeNumber> TpedigreePages::indexNumbers() const
{
    QList<TnodeNumber> numbers;
    for (const TtableauNode *n : m_chart.Nodes)
        numbers.append({n->reference, qint32(n->Pnr), n->GenNr});
    return numbers;
}
