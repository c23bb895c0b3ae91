#pragma once
// The circles' part of their web sites. The chart page is the drawn circle as one picture with an
// image map over it: a square hot spot in each segment leads to the person's text. The outline page
// is the bare segments in small, as a picture of its own. Both pictures carry the build's run stamp
// in their names; the older pictures of the same names are deleted when the new ones are written.
// The text page, the tooltips and the names index are those of the ancestor or descendant chart.
#include "site/genealogy_pages.h"
#include "site/pedigree_pages.h"

#include <QPolygonF>

#include <functional>
#include <utility>

class TgenealogyCircle;
class TpedigreeCircle;
class TsiteOutput;

// What both circles' pages share: the hot spots and the two pictures.
class TcirclePictures {
public:
    struct Kind {
        QString backgroundStem; // "PedigreeCircle"
        QString outlineStem;    // "OutlinePedCircle"
        int lastHotSpotGeneration; // persons of later generations have no hot spot; 0: no limit
        std::function<QPolygonF(const TtableauNode &)> segmentOutline;
    };
    TcirclePictures(TtableauArea &chart, Kind kind) : m_chart(chart), m_kind(std::move(kind)) {}

    // The picture line, the image map and then `rest` (the labels); empty without nodes.
    QString chartBody(const TchartHtml &html, const TchartPage &page, const QString &rest);
    // The outline picture line, the title and the link back to the chart.
    QString outlineBody(const TchartHtml &html, const TchartPage &page);
    // Writes the pictures the bodies named, deleting the older ones of the same names first.
    void writeFiles(TsiteOutput &out, const TchartPage &page);

    // One hot spot: the square around a segment's middle ("x1,y1,x2,y2"); empty for a node
    // that has none.
    QString hotSpotCoordinates(const TtableauNode &node) const;

private:
    // The square around a segment's middle (the root: around the centre); null for a node
    // without a segment.
    QRect spotSquare(const TtableauNode &node) const;
    QString hotSpots(const TchartHtml &html, const TchartPage &page) const;
    QString personAnchors() const;

    TtableauArea &m_chart;
    Kind m_kind;
    // The pictures the last bodies named, as files inside the output folder; empty when none.
    QString m_background, m_outline;
    double m_outlineScale = 1;
};

// The pages of a circle on those of its base chart: the picture with its hot spots in place of the
// boxes and lines, then the start bookmark and the labels; the outline as a picture.
template <class BasePages>
class TcirclePagesOf : public BasePages {
public:
    template <class Chart>
    TcirclePagesOf(Chart &chart, TcirclePictures::Kind kind) : BasePages(chart), m_pictures(chart, std::move(kind))
    {
    }

    QString chartBody(TchartHtml &html, const TchartPage &page) override
    {
        return m_pictures.chartBody(html, page, this->probandBookmark(page) + this->labelsHTML(html, page));
    }
    QString outlineBody(TchartHtml &html, const TchartPage &page) override { return m_pictures.outlineBody(html, page); }
    void writeExtraFiles(TsiteOutput &out, const TchartPage &page) override { m_pictures.writeFiles(out, page); }

private:
    TcirclePictures m_pictures;
};

class TpedigreeCirclePages : public TcirclePagesOf<TpedigreePages> {
public:
    explicit TpedigreeCirclePages(TpedigreeCircle &chart);
};

class TgenealogyCirclePages : public TcirclePagesOf<TgenealogyPages> {
public:
    explicit TgenealogyCirclePages(TgenealogyCircle &chart);
};
