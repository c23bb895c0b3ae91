/*
 * Produces the descendant chart's site pages. The chart body and the outline body put the
 * connection lines before the boxes, and the text body uses the report kept by makeReport.
 * indexNumbers lists one number for each person. makeReport must run before textBody, because
 * textBody dereferences the stored report.
 */
#include "site/genealogy_pages.h"

#include "site/chart_html.h"
#include "site/genealogy_text.h"

#include "charts/genealogy_tableau.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

TgenealogyPages::TgenealogyPages(TgenealogyTableau &chart) : TchartPages(chart), m_chart(chart) {}

TchartReport &TgenealogyPages::makeReport(const ReportContext &context)
{
    m_report = std::make_unique<TgenealogyReport>(context, m_chart);
    return *m_report;
}

QString TgenealogyPages::chartBody(TchartHtml &html, const TchartPage &page)
{
    return html.connectionsHTML() + boxesAndLabels(html, page);
}

QString TgenealogyPages::boxesAndLabels(TchartHtml &html, const TchartPage &page) const
{
    if (m_chart.Nodes.isEmpty())
        return QString();
    QString s = probandBookmark(page);
    for (const TtableauNode *node : m_chart.Nodes)
        s += html.nodeHTML(*node);
    return s + labelsHTML(html, page);
}

QString TgenealogyPages::probandBookmark(const TchartPage &page) const
{
    if (m_chart.Nodes.isEmpty() || !m_chart.fStart || !m_chart.fStart->reveal || m_chart.fStart->txt.isEmpty())
        return QString();
    // The proband stands at the left edge: "Start" scrolls the frame there, the proband's row a
    // little below the frame's top.
    const TtableauNode &root = *m_chart.Nodes.at(0);
    // For example, a screen 800 pixels high and a FrameSplit of 50 give 800*50*2/500 = 160, so a
    // proband at yP 400 is bookmarked at 240. A negative result falls back to yP itself.
    int top = root.yP - page.request.screen.height() * m_chart.FrameSplit * 2 / 500;
    if (top < 0)
        top = root.yP;
    return QStringLiteral("<p style=\"top:%1px;left:10px;border:0pt\"><a name=\"proband\">&nbsp;</a></p>").arg(top) + crlf;
}

QString TgenealogyPages::outlineBody(TchartHtml &html, const TchartPage &page)
{
    return html.connectionsHTML() + outlineBoxes(html) + outlineFoot(page);
}

QString TgenealogyPages::textBody(const TsiteFiles &files)
{
    TgenealogyText text(m_chart, *m_report, files);
    return text.body();
}

QList<TnodeNumber> TgenealogyPages::indexNumbers() const
{
    QList<TnodeNumber> numbers;
    for (const TtableauNode *n : m_chart.Nodes)
        if (n->reference && m_chart.firstNodeOf(n->reference) == n)
            numbers.append({n->reference, qint32(n->Pnr), n->GenNr});
    return numbers;
}
