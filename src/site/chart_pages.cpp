/*
 * Maps each chart type's name to its site pages and default file names, and holds the writing
 * steps that all chart types' pages share. ChartPages::of looks the tableau's type name up in the
 * kinds table and builds that type's pages through make, which casts the tableau to the chart
 * class. defaultFiles uses the same table for the page suffix and folder. The shared TchartPages
 * members turn the tableau's nodes and labels into outline boxes, label HTML, the outline's
 * closing link and tooltip numbers, and PublishedDrawing switches the chart's published-drawing
 * flag for one scope.
 */
#include "site/chart_pages.h"

#include "site/chart_html.h"
#include "site/circle_pages.h"
#include "site/genealogy_pages.h"
#include "site/html_page.h"
#include "site/intermarriage_pages.h"
#include "site/pedigree_pages.h"
#include "site/timelines_pages.h"
#include "site/tree_pages.h"

#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "charts/genealogy_circle.h"
#include "charts/genealogy_tableau.h"
#include "charts/genealogy_timelines.h"
#include "charts/intermarriage_tableau.h"
#include "charts/pedigree_circle.h"
#include "charts/pedigree_tableau.h"
#include "foundation/html_escape.h"
#include "foundation/ui_text.h"

#include <cmath>

namespace {

const QString crlf = QStringLiteral("\r\n");

template <class Chart, class Pages>
std::unique_ptr<TchartPages> make(TtableauArea &tableau)
{
    // The type name is checked first; the cast only guards against a stand-in of that name.
    auto *chart = dynamic_cast<Chart *>(&tableau);
    // A tableau whose class is neither Chart nor derived from it gives no pages, and
    // ChartPages::of then returns null.
    return chart ? std::make_unique<Pages>(*chart) : nullptr;
}

// The chart types with a web site: their default page suffix and output folder, and their pages.
const struct Kind {
    const char *typeName, *suffix, *folder;
    std::unique_ptr<TchartPages> (*pages)(TtableauArea &);
} kinds[] = {
    {"TpedigreeTableau", "PC", "KQancestorChart/", &make<TpedigreeTableau, TpedigreePages>},
    {"TgenealogyTableau", "GC", "KQdescendantChart/", &make<TgenealogyTableau, TgenealogyPages>},
    {"TgenealogyTimelines", "GL", "KQdescendantLines/", &make<TgenealogyTimelines, TtimelinesPages>},
    {"TpedigreeCircle", "PR", "KQancestorCircle/", &make<TpedigreeCircle, TpedigreeCirclePages>},
    {"TgenealogyCircle", "GR", "KQdescendantCircle/", &make<TgenealogyCircle, TgenealogyCirclePages>},
    {"TancestorTree", "PT", "KQancestorTree/", &make<TancestorTree, TancestorTreePages>},
    {"TdescendantTree", "GT", "KQdescendantTree/", &make<TdescendantTree, TdescendantTreePages>},
    {"TintermarriageTableau", "MC", "KQgenemixChart/", &make<TintermarriageTableau, TintermarriagePages>},
    {"TpedigreelossTableau", "LC", "KQpedigreeLossChart/", &make<TintermarriageTableau, TintermarriagePages>},
    {"TrelationshipTableau", "RC", "KQrelationshipChart/", &make<TintermarriageTableau, TintermarriagePages>},
};

const Kind *kindOf(const QString &typeName)
{
    for (const Kind &k : kinds)
        if (typeName == QLatin1String(k.typeName))
            return &k;
    return nullptr;
}

} // namespace

// The previous value is kept so that nested scopes restore one another's view in reverse order.
PublishedDrawing::PublishedDrawing(TtableauArea &chart) : m_chart(chart), m_was(chart.publishedDrawing)
{
    chart.publishedDrawing = true;
}

PublishedDrawing::~PublishedDrawing() { m_chart.publishedDrawing = m_was; }

QString TchartPage::ui(const char *key) const { return context.ui.getValue(QLatin1String(key)); }

QString TchartPages::chartStyle(const TchartHtml &html, const TchartPage &page) const
{
    (void)page;
    return html.chartStyle();
}

QString TchartPages::labelsHTML(const TchartHtml &html, const TchartPage &page) const
{
    // The fixed labels learn whether the text and outline pages are written, so that they link
    // only to pages that exist.
    return html.fixedLabelsHTML(page.textWritten, page.outlineWritten, page.request.date) + crlf +
           html.userLabelsHTML(page.request.date);
}

QString TchartPages::outlineBoxes(const TchartHtml &html) const
{
    QString body;
    for (const TtableauNode *n : m_tableau.Nodes) {
        if (!n->visible)
            continue;
        QString cls = html.boxClass(*n);
        // Outline boxes are empty, so a text-bearing class such as "ft" or "mt" drops its trailing
        // t and takes the plain "f" or "m" rule.
        if (cls.endsWith(u't'))
            cls.chop(1);
        // Nodes hold their centres, so the box's top-left corner is half a box back, then scaled:
        // yP 100, fBoxH 40 and scaleY 0.25 give a top of (100 - 20) * 0.25 = 20.
        body += QStringLiteral("<div class=%1 style=\"top:%2px;left:%3px\">&nbsp;</div>")
                    .arg(cls)
                    .arg(std::lround((n->yP - m_tableau.fBoxH / 2.0) * html.scaleY))
                    .arg(std::lround((n->xP - m_tableau.fBoxW / 2.0) * html.scaleX)) +
                crlf;
    }
    return body;
}

QString TchartPages::outlineFoot(const TchartPage &page) const
{
    return QStringLiteral("&nbsp;<br>&nbsp;<br>&nbsp;<br><p style=\"font-size:12\">") +
           HtmlPage::anchor({QString(), QString(), page.files.chart, QString(), QString(),
                             HtmlEscape::text(page.ui("Tableau"))}) +
           QStringLiteral("</p>") + crlf;
}

namespace ChartPages {

std::unique_ptr<TchartPages> of(TtableauArea &tableau)
{
    const Kind *kind = kindOf(tableau.typeName());
    return kind ? kind->pages(tableau) : nullptr;
}

TsiteFiles defaultFiles(const QString &typeName)
{
    const Kind *kind = kindOf(typeName);
    if (!kind)
        kind = &kinds[0];
    return TsiteFiles::defaults(QLatin1String(kind->suffix), QLatin1String(kind->folder));
}

} // namespace ChartPages

QString TchartPages::tooltipNumber(const TtableauNode &node) const
{
    QString tip = QStringLiteral("(%1) %2").arg(node.GenNr).arg(node.Pnr);
    TtableauNode *first = nullptr;
    // Only a repeated person's box adds the first box's numbers, found in the dictionary under the
    // same individual. A box (3) 5 whose person first appears as (2) 2 gives "(3) 5=(2) 2"; the
    // first box itself shows its own numbers alone.
    if (node.dualTrace && m_tableau.nodeDictionary.Find(node.reference, first) && first != &node)
        tip += QStringLiteral("=(%1) %2").arg(first->GenNr).arg(first->Pnr);
    return tip;
}
