#pragma once
// The ancestor chart's part of its web site: the chart page with the proband's siblings box, the
// outline under the title, the text page of ancestors generation by generation, the ancestor
// numbers in tooltips and in the names index.
#include "site/chart_pages.h"
#include "site/pedigree_report.h"

#include <memory>

class Tfamily;
class TpedigreeTableau;

class TpedigreePages : public TchartPages {
public:
    explicit TpedigreePages(TpedigreeTableau &chart);

    TchartReport &makeReport(const ReportContext &context) override;
    QString chartBody(TchartHtml &html, const TchartPage &page) override;
    QString outlineBody(TchartHtml &html, const TchartPage &page) override;
    QString textBody(const TsiteFiles &files) override;
    QList<TnodeNumber> indexNumbers() const override;

protected:
    // The place "Start" scrolls the frame to, when the start label is shown; empty otherwise.
    QString probandBookmark(const TchartPage &page) const;
    // The chart page without its lines: the start bookmark, the boxes (the proband's siblings in
    // one box when chosen) and the labels; empty without nodes.
    QString boxesAndLabels(TchartHtml &html, const TchartPage &page) const;

private:
    // All children of the proband's parents in one box, each name linked to its text.
    QString siblingsBox(const TtableauNode &root, const Tfamily &parents, TchartHtml &html, const TchartPage &page) const;

    TpedigreeTableau &m_chart;
    std::unique_ptr<TpedigreeReport> m_report;
};
