#pragma once
// The trees' part of their web sites: the chart page shows the lines and the tree colours as one
// JPEG picture (named as the chart page, with ".jpg") with the boxes placed over it as the
// ancestor or descendant chart places them. Trees have no outline page.
#include "site/genealogy_pages.h"
#include "site/pedigree_pages.h"

class TancestorTree;
class TdescendantTree;
class TsiteOutput;

// What both trees' pages share: the picture behind the boxes.
class TtreePicture {
public:
    explicit TtreePicture(TtableauArea &chart) : m_chart(chart) {}

    // The picture line followed by `boxes`; empty without nodes.
    QString chartBody(const TchartPage &page, const QString &boxes);
    // Writes the picture the body named.
    void writeFile(TsiteOutput &out, const TchartPage &page);

private:
    TtableauArea &m_chart;
    QString m_picture; // inside the output folder; empty when none is due
};

// The pages of a tree on those of its base chart: the picture, then the boxes and labels without
// the lines (they are in the picture).
template <class BasePages>
class TtreePagesOf : public BasePages {
public:
    template <class Chart>
    explicit TtreePagesOf(Chart &chart) : BasePages(chart), m_picture(chart)
    {
    }

    QString chartBody(TchartHtml &html, const TchartPage &page) override
    {
        return m_picture.chartBody(page, this->boxesAndLabels(html, page));
    }
    void writeExtraFiles(TsiteOutput &out, const TchartPage &page) override { m_picture.writeFile(out, page); }

private:
    TtreePicture m_picture;
};

class TancestorTreePages : public TtreePagesOf<TpedigreePages> {
public:
    explicit TancestorTreePages(TancestorTree &chart);
};

class TdescendantTreePages : public TtreePagesOf<TgenealogyPages> {
public:
    explicit TdescendantTreePages(TdescendantTree &chart);
};
