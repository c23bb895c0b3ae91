/*
 * Adds, after a person's name in the descendant chart's report, the number of that person's first
 * box in the chart.
 */
#include "site/genealogy_report.h"

#include "site/html_page.h"
#include "site/person_links.h"

#include "charts/genealogy_tableau.h"
#include "foundation/html_escape.h"
#include "model/individual.h"
#include "settings/globals.h"

TgenealogyReport::TgenealogyReport(const ReportContext &context, TgenealogyTableau &chart)
    : TchartReport(context), m_chart(chart)
{
}

QString TgenealogyReport::tableauReference(const Tindividual *person) const
{
    const TtableauNode *node = m_chart.firstNodeOf(person);
    if (!node)
        return QString();
    const QString label = TgenealogyTableau::numberLabel(*node);
    // In plain-text style the number stands in parentheses without a link; in HTML style it links
    // to the person's bookmark and carries the RIN tooltip.
    if (!HTMLstyle())
        return QStringLiteral(" (") + label + u')';
    HtmlPage::Anchor a;
    a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, person->ID);
    a.title = RINtooltip(person);
    a.text = label;
    return QStringLiteral(" (") + HtmlEscape::text(globals().reference) + u' ' + HtmlPage::anchor(a) + u')';
}
