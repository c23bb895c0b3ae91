#pragma once
// The timelines' part of their web site: the chart page with the bars, the partners' rows, the
// marriage bands, the diagonal lines as pictures and the year scale; the outline with the same
// lines at its small scale; the text page, tooltips and names index as the descendant chart has
// them. The diagonal lines' pictures are written after the pages.
#include "site/genealogy_pages.h"

#include <QStringList>

class TgenealogyTimelines;

class TtimelinesPages : public TgenealogyPages {
public:
    explicit TtimelinesPages(TgenealogyTimelines &chart);

    QString chartStyle(const TchartHtml &html, const TchartPage &page) const override;
    QString extraStyles(const TchartHtml &html) const override;
    QString chartBody(TchartHtml &html, const TchartPage &page) override;
    QString outlineBody(TchartHtml &html, const TchartPage &page) override;
    // Deletes the line pictures of an earlier writing and writes those the pages use.
    void writeExtraFiles(TsiteOutput &out, const TchartPage &page) override;

private:
    TgenealogyTimelines &m_timelines;
    QStringList m_gifImages; // sorted, each once
    void collect(const QStringList &images);
};
