#pragma once
// What a chart type gives the web site that every tree chart shares. The shared writer
// (PedigreeSite::write) makes the frames page, the page frames of the chart, outline and text
// pages, the report frameset with the names index and GENDEX file, "KQ.css", the thumbnails and the
// refusals; a chart type gives only what differs: the chart and outline bodies, the text page rows,
// the numbers in a box's tooltip and in the names index, its report variant, and optionally more
// styles and files of its own.
#include "site/pedigree_site.h"

#include "model/name_list.h"

#include <QList>
#include <QString>

#include <memory>

class TchartHtml;
class TchartReport;
class TsiteOutput;
class TtableauArea;
class TtableauNode;

// What the shared writer hands a chart type while it writes one page.
struct TchartPage {
    const ReportContext &context;
    const TsiteRequest &request;
    const TsiteFiles &files; // the site's names as links from the page being written
    const Privacy::Rules &privacy;
    QString title;             // the tableau title, escaped
    bool textWritten = false;  // the text page is written, so boxes and labels may link to it
    bool outlineWritten = false;

    QString ui(const char *key) const;
};

class TchartPages {
public:
    explicit TchartPages(TtableauArea &tableau) : m_tableau(tableau) {}
    virtual ~TchartPages() = default;
    TchartPages(const TchartPages &) = delete;
    TchartPages &operator=(const TchartPages &) = delete;

    TtableauArea &tableau() const { return m_tableau; }

    // The report the text page and the names index are written with: made once per writing of the
    // site and kept until the next.
    virtual TchartReport &makeReport(const ReportContext &context) = 0;
    // The chart page's content: lines, boxes, labels.
    virtual QString chartBody(TchartHtml &html, const TchartPage &page) = 0;
    // The outline page's content; `html` is scaled to the outline already.
    virtual QString outlineBody(TchartHtml &html, const TchartPage &page) = 0;
    // The rows of the text page's table, written with the report made last.
    virtual QString textBody(const TsiteFiles &files) = 0;
    // The numbers a box's tooltip begins with: "(generation) number", and for a repeated person
    // "=(generation) number" of the first box.
    virtual QString tooltipNumber(const TtableauNode &node) const;
    // The numbers the names index shows for the persons of the chart.
    virtual QList<TnodeNumber> indexNumbers() const = 0;
    // The box and line styles of the chart page and the outline: the shared ones here; a chart
    // type that draws no boxes gives its own.
    virtual QString chartStyle(const TchartHtml &html, const TchartPage &page) const;
    // Style rules the chart page and the outline need beyond the shared ones.
    virtual QString extraStyles(const TchartHtml &html) const
    {
        (void)html;
        return QString();
    }
    // Files of the chart type's own (pictures, say), written after the pages into `out`.
    virtual void writeExtraFiles(TsiteOutput &out, const TchartPage &page)
    {
        (void)out;
        (void)page;
    }

protected:
    // The fixed labels, a line break and the user's labels, as every chart page ends.
    QString labelsHTML(const TchartHtml &html, const TchartPage &page) const;
    // Every visible node as an empty box in its class, at the outline's scale.
    QString outlineBoxes(const TchartHtml &html) const;
    // Three blank lines and the link back to the chart page, as every outline ends.
    QString outlineFoot(const TchartPage &page) const;

private:
    TtableauArea &m_tableau;
};

// While it lives, the chart draws as a published picture does (see
// TtableauArea::publishedDrawing); the own screen's view is back afterwards.
class PublishedDrawing {
public:
    explicit PublishedDrawing(TtableauArea &chart);
    ~PublishedDrawing();
    PublishedDrawing(const PublishedDrawing &) = delete;
    PublishedDrawing &operator=(const PublishedDrawing &) = delete;

private:
    TtableauArea &m_chart;
    bool m_was;
};

namespace ChartPages {

// The pages of the tableau's chart type; none for a chart type without a web site yet.
std::unique_ptr<TchartPages> of(TtableauArea &tableau);
// The default page names and output folder of a chart type ("KQframesPC.htm" ... and
// "KQancestorChart/" for the ancestor chart); the ancestor chart's for a type without a site.
TsiteFiles defaultFiles(const QString &typeName);

} // namespace ChartPages
