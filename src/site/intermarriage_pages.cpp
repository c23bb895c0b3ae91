/*
 * Builds the site pages of the intermarriage chart on top of the pedigree pages. The chart body is
 * every node's box plus the fixed and user labels, laid over the line picture that `m_picture`
 * renders and writes. The kinship page takes its name from the request's text-file name.
 * `writeExtraFiles` always writes the picture first, then removes that page when the kinship table
 * is off or writes it when it is on. The kinship page is one table (a home row, the rows of
 * `peopleTable`, the chart's kinship statement) inside the HtmlPage head and body, in the report
 * font and background.
 */
#include "site/intermarriage_pages.h"

#include "site/chart_html.h"
#include "site/html_page.h"
#include "site/person_links.h"
#include "site/site_output.h"

#include "charts/intermarriage_tableau.h"
#include "foundation/html_escape.h"
#include "model/individual.h"
#include "settings/globals.h"

#include <QHash>

#include <algorithm>

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString gap = QStringLiteral("&nbsp;&nbsp;");

QString cell(const QString &text) { return QStringLiteral("<td>") + text + QStringLiteral("</td>"); }

QString maroon(const QString &text) { return QStringLiteral("<font color=maroon>") + text + QStringLiteral("</font>"); }

// A node without a person gives an empty identifier.
QString idOf(const TtableauNode *node) { return node->reference ? HtmlEscape::text(node->reference->ID) : QString(); }

// A link to the row of `node` on the same page, showing its identifier.
QString rowLink(const TtableauNode *node)
{
    // The href "#ID" lands on the named anchor that `peopleTable` puts in the first cell of each
    // row. For a node without a person the anchor has neither text nor name, so it yields nothing.
    return HtmlPage::anchor({QString(), QString(), u'#' + idOf(node), QString(), QString(), idOf(node)});
}
} // namespace

// `m_chart` keeps the intermarriage type for the members the pedigree base does not have, such as
// `KinshipTable` and `kinshipText`; `m_picture` draws the same chart.
TintermarriagePages::TintermarriagePages(TintermarriageTableau &chart)
    : TpedigreePages(chart), m_chart(chart), m_picture(chart)
{
}

QString TintermarriagePages::chartBody(TchartHtml &html, const TchartPage &page)
{
    // An empty chart gives an empty body: no boxes, labels or picture.
    if (m_chart.Nodes.isEmpty())
        return QString();
    QString boxes;
    for (const TtableauNode *node : m_chart.Nodes)
        boxes += html.nodeHTML(*node);
    // The report label leads to the kinship page when there is one.
    const bool kinship = m_chart.KinshipTable && !kinshipName(page).isEmpty();
    boxes += html.fixedLabelsHTML(kinship, false, page.request.date) + crlf + html.userLabelsHTML(page.request.date);
    // The picture of the lines goes under these boxes.
    return m_picture.chartBody(page, boxes);
}

QString TintermarriagePages::kinshipName(const TchartPage &page) const
{
    // A name with "#" is refused because a fragment does not name a file: "kin.htm#top" gives an
    // empty name, so no kinship page is written or removed.
    const QString text = page.request.files.text.trimmed();
    if (text.isEmpty() || text.contains(u'#') || !SitePaths::pageName(text))
        return QString();
    SitePaths::Refusal refusal;
    // The refusal's reason is not used; the callers look only at whether the name is empty.
    return SitePaths::relativeName(text, refusal);
}

void TintermarriagePages::writeExtraFiles(TsiteOutput &out, const TchartPage &page)
{
    // The picture is written whatever the kinship setting.
    m_picture.writeFile(out, page);
    const QString name = kinshipName(page);
    if (name.isEmpty())
        return;
    // The site's writer has removed the text page already (these charts have none); the kinship
    // page takes its place when it is switched on.
    if (!m_chart.KinshipTable) {
        // The page is removed under the same name it would have had, so an older kinship page does
        // not stay behind.
        out.remove(name);
        return;
    }
    writeKinshipPage(out, page, name);
}

QString TintermarriagePages::peopleTable(const TchartPage &page, const QString &chartName) const
{
    // The children of every node in the chart, in chart order.
    QHash<const TtableauNode *, QList<const TtableauNode *>> children;
    // A node's Leaves are its parents, so inverting them gives the children. If C has the leaves A
    // and B, then C is added to both `children[A]` and `children[B]`.
    for (const TtableauNode *node : m_chart.Nodes)
        for (const TtableauNode *leaf : node->Leaves)
            children[leaf] << node;
    // From the top of the chart down; the chart keeps its own order.
    QList<const TtableauNode *> rows(m_chart.Nodes.begin(), m_chart.Nodes.end());
    // A stable sort by yy, so nodes at the same height keep their chart order.
    std::stable_sort(rows.begin(), rows.end(), [](const TtableauNode *a, const TtableauNode *b) { return a->yy < b->yy; });
    QString table;
    for (const TtableauNode *node : rows) {
        const Tindividual *person = node->reference;
        // A node without a person gets no row.
        if (!person)
            continue;
        const QString id = idOf(node);
        // A hidden person shows the suppression phrase instead of the sort name.
        const bool shown = Privacy::publishedName(Privacy::SuppressPerson(person, page.privacy), page.privacy);
        const QString sortName =
            HtmlEscape::text(shown ? person->name.sortName() : Privacy::suppressedNamePhrase(*person, page.privacy));
        QString name = sortName;
        // Only visible nodes link to their box, and only when there is a chart page to link to;
        // the file set names just the chart.
        if (node->visible && !chartName.isEmpty())
            name = PersonLinks::chartLink(m_chart.HyperlinkStyle, TsiteFiles{QString(), chartName, {}, {}, {}, {}, {}}, id,
                                          sortName, QString());
        QString father = QStringLiteral("&nbsp;"), mother = QStringLiteral("&nbsp;");
        for (const TtableauNode *leaf : node->Leaves) {
            // A leaf goes in the father column only when its person is this person's father; every
            // other leaf goes in the mother column, and a later leaf there replaces an earlier
            // one.
            QString &parent = leaf->reference && leaf->reference == person->father ? father : mother;
            parent = gap + rowLink(leaf);
        }
        // The children column starts with one gap and adds a gap before each link, which matches
        // the two gaps in front of the "Children" heading.
        QString kids = gap;
        for (const TtableauNode *child : children.value(node))
            kids += gap + rowLink(child);
        table += QStringLiteral("<tr>") +
                 cell(HtmlPage::anchor({QString(), id, QString(), QString(), QString(), id}) + gap) + cell(name) +
                 cell(gap + QString::number(node->GenNr)) + cell(father) + cell(mother) + cell(kids) +
                 QStringLiteral("</tr>") + crlf;
    }
    // With no person rows, the header is left out too.
    if (table.isEmpty())
        return QString();
    // The &Delta; column holds each node's GenNr.
    const QString header = QStringLiteral("<tr>") + cell(maroon(QStringLiteral("ID") + gap)) + cell(maroon(HtmlEscape::text(page.ui("Name")))) +
                           cell(maroon(gap + QStringLiteral("&Delta;"))) + cell(maroon(gap + HtmlEscape::text(page.ui("Father")))) +
                           cell(maroon(gap + HtmlEscape::text(page.ui("Mother")))) +
                           cell(maroon(gap + gap + HtmlEscape::text(page.ui("Children")))) + QStringLiteral("</tr>") + crlf;
    return header + table;
}

void TintermarriagePages::writeKinshipPage(TsiteOutput &out, const TchartPage &page, const QString &name)
{
    SitePaths::Refusal refusal;
    const QString chartName = SitePaths::relativeName(page.request.files.chart.trimmed(), refusal);
    // The link to the chart is made relative to where the kinship page itself lies.
    const QString chartLink = chartName.isEmpty() ? QString() : SitePaths::linkFrom(name, chartName);
    const Tglobals &g = page.context.globals;
    QString content = QStringLiteral("<table border=0pt cellpadding=0pt cellspacing=0pt>") + crlf +
                      QStringLiteral("<colgroup><col align=right valign=top><col align=left></colgroup>") + crlf;
    content += PedigreeSite::homeRow(m_chart, page.context.ui, chartLink, page.title);
    content += peopleTable(page, chartLink);
    content += QStringLiteral("<tr><td>&nbsp;</td></tr>") + crlf;
    // The statement is for the chart's bottom nodes; colspan 6 spans the six columns of the people
    // table.
    if (const QString statement = m_chart.kinshipText(m_chart.bottomNodes()); !statement.isEmpty())
        content += QStringLiteral("<tr><td colspan=6>") + statement + QStringLiteral("</td></tr>") + crlf;
    content += QStringLiteral("</table>") + crlf;
    HtmlPage::Head head;
    head.title = page.title;
    head.style = HtmlPage::linkStyles(false) + HtmlPage::tableStyles(g.reportFontName, g.reportFontSize);
    head.date = page.request.date;
    // The style sheet link is also made relative to the page.
    head.styleSheet = SitePaths::linkFrom(name, QStringLiteral("KQ.css"));
    // The body uses the report background without a picture; "</html>" closes what the head
    // opened.
    out.write(name, HtmlPage::head(head) + HtmlPage::body({g.reportBackground, QString(), false}, content) +
                        QStringLiteral("</html>"));
}
