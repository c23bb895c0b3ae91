#pragma once
// The web site of the intermarriage, pedigree-loss and relationship charts: the chart page shows
// the lines as one picture (named as the chart page, with ".jpg") with the boxes over it; the
// person texts are in the boxes' tooltips. With the kinship table switched on, the text page is
// the kinship page: every person of the chart with the parents and children in it, and the kinship
// statement. Switched off, an older kinship page is deleted.
#include "site/pedigree_pages.h"
#include "site/tree_pages.h"

class TintermarriageTableau;

class TintermarriagePages : public TpedigreePages {
public:
    explicit TintermarriagePages(TintermarriageTableau &chart);

    QString chartBody(TchartHtml &html, const TchartPage &page) override;
    void writeExtraFiles(TsiteOutput &out, const TchartPage &page) override;

    // The rows of the people table (header first), top of the chart down; links to a box go to
    // `chartName` (as seen from the kinship page; no links when empty).
    QString peopleTable(const TchartPage &page, const QString &chartName) const;

private:
    // The name of the kinship page inside the output folder; empty when it cannot be written there.
    QString kinshipName(const TchartPage &page) const;
    void writeKinshipPage(TsiteOutput &out, const TchartPage &page, const QString &name);

    TintermarriageTableau &m_chart;
    TtreePicture m_picture;
};
