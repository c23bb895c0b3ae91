#pragma once
// Printing a drawing (a tableau or the nearby family) on paper, into a PDF or into an SVG: one page
// with a caption below it, or a poster spread over as many pages as the print scale asks, with
// 200 printer pixels of overlap between neighbouring pages, frames, corner ticks and a footer.
// The drawing is the paint area's own, scaled from 96-dpi screen pixels to the device's pixels;
// every length given here in printer pixels is one of the device's (a 600-dpi page in the PDFs
// the program writes). No window is involved: the print dialog and the preview sit over this.
#include "foundation/result.h"

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class Tglobals;
class TpaintArea;
class TtableauNode;
class TUI;

namespace ChartPrint {

// What goes on paper besides the drawing (the "PRINT options" of the settings).
struct Options {
    bool generation = false, birthYear = false, sex = false;  // with each box
    bool pageNumber = false, date = false, gedcomName = false; // with each page
    bool blackWhite = true;
    int scale = 1;      // 0 small, 1 regular, 2 large
    QString gedcomFile; // the footer shows its name without the folder
    QDate today = QDate::currentDate();
    static Options fromGlobals(const Tglobals &globals, const QString &gedcomFile);
};

// The pages of a job, begun on a paged device (a printer or a PDF writer). The page size is the
// printable area of the paper in device pixels, never the whole sheet.
class PageSink {
public:
    explicit PageSink(QPagedPaintDevice &device);
    ~PageSink();
    PageSink(const PageSink &) = delete;
    PageSink &operator=(const PageSink &) = delete;
    // The printable area of a page in `orientation`, in device pixels.
    QSize pageSize(QPageLayout::Orientation orientation) const;
    // Starts the next page (the first begins the painter); false when the device cannot be painted.
    bool nextPage(QPageLayout::Orientation orientation);
    QPainter &painter();
    QSize pageSize() const; // of the current page
    double dpi() const;
    int pages() const { return m_pages; }
    // Ends the job; false when the device reported a failure.
    bool finish();

private:
    QPagedPaintDevice &m_device;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
};

// The part of the drawing that goes on paper, in screen pixels: every visible box (a circle's
// segment by its plot area), connection line, plain text, and the title, labels and legend boxes
// shown. Null when there is nothing: then there is nothing to print.
QRect drawingExtent(const TpaintArea &area);

struct Pages {
    int across = 0, down = 0;
    int count() const { return across * down; }
};
// The pages a poster of `extent` needs at print scale n on pages of `page` printer pixels.
Pages pagesNeeded(QSize extent, int scale, QSize page);
// A circle spreads over n + 1 pages each way, whatever its size.
Pages circlePagesNeeded(int scale);

struct PosterLayout {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    Pages pages;
    double scale = 0; // printer pixels per screen pixel
};
// Portrait when it needs fewer pages, or as many at a larger scale; otherwise landscape (also
// when both are alike). `portraitPage` is the printable area upright.
PosterLayout posterLayout(QSize extent, int scale, QSize portraitPage, bool circle = false);

// One page of a poster: where the drawing lies on it and which edges of the frame are outer ones.
struct PosterPage {
    int row = 0, column = 0; // from 1
    QPoint margin;           // printer pixels from the page's corner to the drawing's origin
    bool top = false, left = false, bottom = false, right = false;
    bool caption = false; // the footer caption stands on the first page of the last row
};
QList<PosterPage> posterPages(const QRect &extent, const PosterLayout &layout, QSize page);

// The footer's caption: the date and the GEDCOM file's name, as chosen, after the program's name
// and version; empty when neither is chosen.
QString footerCaption(const Options &options);

// Draws what of `area` falls on a page of `page` printer pixels, the drawing's screen pixels
// scaled by `scale` and moved by `margin`. Boxes print as on paper (algorithm of printNode:
// no highlight lines, black lines and white boxes in black and white, a repeated person's box
// dotted there and red in colour, the chosen numbers, birth year and sex mark below each box).
void drawPage(TpaintArea &area, QPainter &painter, QSize page, QPoint margin, double scale, double dpi,
              const Options &options);
// One box as it goes on paper, with the painter scaled to screen pixels.
void printNode(TpaintArea &area, QPainter &painter, const TtableauNode &node, double scale, double dpi,
               const Options &options);
// The frame 100 printer pixels inside the page edges (an outer edge whole, an inner one as corner
// ticks) and the footer: the caption at the left, the page text at the right.
void drawFrame(QPainter &painter, QSize page, const PosterPage &edges, const QString &caption, const QString &pageText);

// The poster of `area` at the options' scale. Fails with "PrintNothing" when the drawing is empty
// and "PrintError" when the device cannot be painted on.
Status printPoster(TpaintArea &area, PageSink &sink, const Options &options, const TUI &ui);
// The drawing on one page (upright unless asked otherwise) with `caption` (paragraphs split at
// line breaks) below it.
Status printOnePage(TpaintArea &area, PageSink &sink, const QString &caption, const Options &options, const TUI &ui,
                    QPageLayout::Orientation orientation = QPageLayout::Portrait);
// The orientation that shows a drawing larger on one page: sideways for one wider than high.
QPageLayout::Orientation onePageOrientation(const TpaintArea &area);

// An entry of the index of names: the sort name and, for a chart's box, its numbers.
struct IndexEntry {
    QString name;
    const TtableauNode *node = nullptr;
};
// Where each entry of a sorted index goes: page (from 0), column (0 to 2) and the row's top.
struct IndexPlace {
    int page = 0, column = 0, y = 0;
};
QList<IndexPlace> indexPlaces(int entries, QSize page, int rowHeight);
// The index of names on landscape pages: sorted, in three columns, with `heading` in the footer.
Status printNameIndex(QList<IndexEntry> entries, const QString &heading, PageSink &sink, const Options &options,
                      const TUI &ui);

// The job written into the PDF file `path` on `paper` (A4 or Letter) at 600 dpi, in place of an
// older file only when complete; a failure keeps the old file and names the file.
Status writePdf(const QString &path, QPageSize::PageSizeId paper, const std::function<Status(PageSink &)> &print,
                const TUI &ui);
// The whole drawing at screen size into the SVG file `path` (text stays text), as writePdf keeps
// an older file.
Status writeSvg(TpaintArea &area, const QString &path, const Options &options, const TUI &ui);

} // namespace ChartPrint
