#pragma once
// The descendant chart's part of its web site: the chart page (lines, every box, the proband
// bookmark at the left edge), the outline, the text page of descendants generation by generation,
// and the "g.n" numbers in tooltips and in the names index.
#include "site/chart_pages.h"
#include "site/genealogy_report.h"

#include <memory>

class TgenealogyTableau;

class TgenealogyPages : public TchartPages {
public:
    explicit TgenealogyPages(TgenealogyTableau &chart);

    TchartReport &makeReport(const ReportContext &context) override;
    QString chartBody(TchartHtml &html, const TchartPage &page) override;
    QString outlineBody(TchartHtml &html, const TchartPage &page) override;
    QString textBody(const TsiteFiles &files) override;
    // Each person's number is that of the first box, whose entry the index links to.
    QList<TnodeNumber> indexNumbers() const override;

protected:
    TgenealogyTableau &chart() const { return m_chart; }
    // The place "Start" scrolls the frame to, when the start label is shown: the proband's row a
    // little below the frame's top, at the left edge. Empty otherwise.
    QString probandBookmark(const TchartPage &page) const;
    // The chart page without its lines: the bookmark, every box and the labels; empty without nodes.
    QString boxesAndLabels(TchartHtml &html, const TchartPage &page) const;

private:
    TgenealogyTableau &m_chart;
    std::unique_ptr<TgenealogyReport> m_report;
};
