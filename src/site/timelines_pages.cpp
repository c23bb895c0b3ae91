#include "site/timelines_pages.h"

#include "site/chart_html.h"
#include "site/line_gifs.h"
#include "site/site_files.h"
#include "site/timelines_html.h"

#include "charts/genealogy_timelines.h"
#include "settings/globals.h"

#include <algorithm>

namespace {
const QString crlf = QStringLiteral("\r\n");

// The page's name inside the output folder, as the pictures' links start from it.
QString pageName(const QString &name)
{
    SitePaths::Refusal refusal;
    return SitePaths::relativeName(name, refusal);
}

} // namespace

TtimelinesPages::TtimelinesPages(TgenealogyTimelines &chart) : TgenealogyPages(chart), m_timelines(chart) {}

QString TtimelinesPages::chartStyle(const TchartHtml &html, const TchartPage &page) const
{
    const TtimelinesHtml t(m_timelines, html, QString());
    // Placed paragraphs (the proband bookmark) as on every chart page, then the timelines' own.
    return html.paragraphStyle() + t.divStyles(page.context.globals.MarriageColor) + t.tableStyles();
}

QString TtimelinesPages::extraStyles(const TchartHtml &html) const
{
    (void)html;
    return TtimelinesHtml::extraStyles();
}

QString TtimelinesPages::chartBody(TchartHtml &html, const TchartPage &page)
{
    // The names and partner labels are those a published picture shows.
    const PublishedDrawing published(m_timelines);
    TtimelinesHtml t(m_timelines, html, pageName(page.request.files.chart));
    // The marriage bands first, so that the lines lie over them.
    QString s = t.areasHTML() + t.connectionsHTML();
    if (!m_timelines.Nodes.isEmpty()) {
        s += probandBookmark(page);
        for (const TtableauNode *node : m_timelines.Nodes)
            s += t.nodeHTML(*node) + t.partnerLabelsHTML(*node);
    }
    s += t.yearLabelsHTML(page.request.date) + labelsHTML(html, page);
    collect(t.gifImages());
    return s;
}

QString TtimelinesPages::outlineBody(TchartHtml &html, const TchartPage &page)
{
    // The lines alone draw the chart in small: a bar is the person.
    TtimelinesHtml t(m_timelines, html, pageName(page.request.files.outline));
    const QString s = t.connectionsHTML();
    collect(t.gifImages());
    return s + outlineFoot(page);
}

void TtimelinesPages::collect(const QStringList &images)
{
    for (const QString &name : images) {
        const auto at = std::lower_bound(m_gifImages.begin(), m_gifImages.end(), name);
        if (at == m_gifImages.end() || *at != name)
            m_gifImages.insert(at, name);
    }
}

void TtimelinesPages::writeExtraFiles(TsiteOutput &out, const TchartPage &page)
{
    (void)page;
    LineGifs::replaceImages(out, m_gifImages);
    m_gifImages.clear();
}
