// Printing a drawing: the poster's layout, the pages of a PDF at 600 dpi, the boxes as they look on
// paper (pages rendered from the PDF and sampled), the index of names, and the files kept on failure.
#include "foundation/version.h"
#include "printing/chart_print.h"

#include "file_size_limit.h"
#include "test_paths.h"

#include "foundation/ui_text.h"
#include "platform/text_metrics.h"
#include "tableau/paint_area.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ChartPrint;

const TUI &englishUi()
{
    static TUI ui = [] {
        TUI u;
        u.LoadFromFile(QStringLiteral(TELLAVINE_DATA_DIR "/languages/english/UID.EN"));
        return u;
    }();
    return ui;
}

// A drawing laid out in screen pixels: boxes at the given centres.
struct Drawing {
    QtTextMetrics metrics;
    TpaintArea area{metrics};
    Drawing()
    {
        area.Xscale = area.Yscale = 1;
        area.fBoxW = 120;
        area.fBoxH = 20;
    }
    TtableauNode *box(int x, int y, const QString &text)
    {
        TtableauNode *n = area.newNode(float(x), float(y), Colors::rgb(221, 238, 255), text, nullptr, nullptr);
        area.scaleElements();
        return n;
    }
};

int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "));
}

// The PDF of a job on A4 at 600 dpi.
QByteArray pdfOf(const std::function<Status(PageSink &)> &print, Status *status = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        PageSink sink(writer);
        const Status s = print(sink);
        if (status)
            *status = s;
    }
    return bytes;
}

// A part of the first page rendered from the PDF at 600 dpi (the page's own pixels); a null image
// without the renderer.
QImage rendered(const QString &pdf, QRect part)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QImage();
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QString::number(part.x()),
                   QStringLiteral("-y"), QString::number(part.y()), QStringLiteral("-W"), QString::number(part.width()),
                   QStringLiteral("-H"), QString::number(part.height()), QStringLiteral("-png"), pdf});
    p.waitForFinished(60000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

} // namespace

TEST(ChartPrint, PosterLayoutChoosesOrientationByPagesThenScale)
{
    // 1000 x 600 at regular scale: upright 2 x 1 pages at 9.0, sideways 1 x 1 at 6.5: fewer pages win.
    const PosterLayout chosen = posterLayout(QSize(1000, 600), 1, QSize(4805, 6807));
    EXPECT_EQ(chosen.orientation, QPageLayout::Landscape);
    EXPECT_EQ(chosen.pages.across, 1);
    EXPECT_EQ(chosen.pages.down, 1);
    EXPECT_NEAR(chosen.scale, 6.5, 0.01);
    const Pages upright = pagesNeeded(QSize(1000, 600), 1, QSize(4805, 6807));
    EXPECT_EQ(upright.across, 2);
    EXPECT_EQ(upright.down, 1);
    EXPECT_NEAR(std::min(4505.0 * 2 / 1001, 6507.0 / 601), 9.0, 0.01);

    const struct {
        QSize extent, page;
        QPageLayout::Orientation expected;
    } ties[] = {
        {QSize(300, 500), QSize(5000, 7000), QPageLayout::Portrait}, // one page each, upright larger
        {QSize(500, 500), QSize(5000, 5000), QPageLayout::Landscape}, // alike in all: sideways
        {QSize(500, 300), QSize(5000, 7000), QPageLayout::Landscape}, // one page each, sideways larger
    };
    for (const auto &t : ties)
        EXPECT_EQ(posterLayout(t.extent, 0, t.page).orientation, t.expected) << t.extent.width() << "x" << t.extent.height();
    // A circle takes n + 1 pages each way.
    EXPECT_EQ(posterLayout(QSize(2000, 2000), 2, QSize(4805, 6807), true).pages.count(), 9);
}

TEST(ChartPrint, PosterPagesOverlapAndASmallDrawingIsCentred)
{
    const QSize page(4000, 6000);
    // One page: the drawing's middle on the page's middle.
    const QRect small(100, 50, 400, 200);
    PosterLayout one{QPageLayout::Portrait, {1, 1}, 4.0};
    const QList<PosterPage> single = posterPages(small, one, page);
    ASSERT_EQ(single.size(), 1);
    const QPointF middle = QPointF(small.center()) * 4.0 + single[0].margin;
    EXPECT_NEAR(middle.x(), page.width() / 2.0, 4);
    EXPECT_NEAR(middle.y(), page.height() / 2.0, 4);
    EXPECT_TRUE(single[0].top && single[0].left && single[0].bottom && single[0].right && single[0].caption);

    // 3 x 2 pages: 150 pixels in from the drawing's corner, each next page 200 pixels back.
    const QRect big(10, 20, 3000, 2000);
    PosterLayout many{QPageLayout::Portrait, {3, 2}, 3.0};
    const QList<PosterPage> pages = posterPages(big, many, page);
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages[0].margin, QPoint(150 - 30, 150 - 60));
    EXPECT_EQ(pages[1].margin.x() - pages[0].margin.x(), 200 - page.width());
    EXPECT_EQ(pages[3].margin.y() - pages[0].margin.y(), 200 - page.height());
    EXPECT_TRUE(pages[0].top && pages[0].left && !pages[0].bottom && !pages[0].right && !pages[0].caption);
    EXPECT_TRUE(pages[5].bottom && pages[5].right && !pages[5].top && !pages[5].left);
    EXPECT_TRUE(pages[3].caption); // the first page of the last row
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [](const PosterPage &p) { return p.caption; }), 1);
}

TEST(ChartPrint, FooterCaptionHoldsWhatIsChosen)
{
    Options o;
    o.gedcomFile = QStringLiteral("/home/me/trees/family.ged");
    o.today = QDate(2026, 3, 4);
    EXPECT_EQ(footerCaption(o), QString()); // neither: no product line either
    o.gedcomName = true;
    // The program's version, as its window caption shows it.
    EXPECT_EQ(footerCaption(o), QStringLiteral("Tellavine - ") + ProgramVersion::current() + QStringLiteral("     family.ged"));
    o.date = true;
    const QString caption = footerCaption(o);
    EXPECT_TRUE(caption.endsWith(QStringLiteral("     family.ged")));
    EXPECT_TRUE(caption.contains(QLocale().toString(o.today, QLocale::ShortFormat)));
}

TEST(ChartPrint, ThePdfHoldsAsManyPagesAsThePosterNeeds)
{
    Drawing d;
    for (int i = 0; i < 40; ++i)
        d.box(100 + 150 * i, 100 + 40 * (i % 7), QStringLiteral("Person %1").arg(i));
    Options o;
    o.scale = 2;
    PosterLayout layout;
    Status status;
    const QByteArray pdf = pdfOf([&](PageSink &sink) {
        layout = posterLayout(drawingExtent(d.area).size(), o.scale, sink.pageSize(QPageLayout::Portrait));
        return printPoster(d.area, sink, o, englishUi());
    }, &status);
    ASSERT_TRUE(status.ok()) << status.error().toStdString();
    EXPECT_GT(layout.pages.count(), 1);
    EXPECT_EQ(pdfPages(pdf), layout.pages.count());
    // The names stay text in the PDF, and every box is on some page (each page draws the boxes
    // sorted onto it beforehand).
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the pages";
    QTemporaryDir dir;
    ASSERT_TRUE(TestPaths::putFile(dir.filePath(QStringLiteral("poster.pdf")), pdf));
    QProcess p;
    p.start(tool, {dir.filePath(QStringLiteral("poster.pdf")), QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Person %1\n").arg(i))) << i;
}

TEST(ChartPrint, ThePageIsThePrintableAreaNotThePaper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    PageSink sink(writer);
    const QSize printable = writer.pageLayout().paintRectPixels(600).size();
    EXPECT_EQ(sink.pageSize(QPageLayout::Portrait), printable);
    EXPECT_LT(printable.width(), writer.pageLayout().fullRectPixels(600).width());
    EXPECT_EQ(sink.pageSize(QPageLayout::Landscape), printable.transposed());
}

TEST(ChartPrint, AnEmptyDrawingIsNothingToPrint)
{
    Drawing d;
    EXPECT_TRUE(drawingExtent(d.area).isNull());
    Status status;
    const QByteArray pdf = pdfOf([&](PageSink &sink) { return printPoster(d.area, sink, Options(), englishUi()); }, &status);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), englishUi().getValue(QStringLiteral("PrintNothing")));
    // The layout of an empty extent never yields negative page counts either.
    EXPECT_GE(pagesNeeded(QSize(0, 0), 0, QSize(4000, 6000)).count(), 1);
}

// A plain text reaches into the extent by a fifth of its size in the printer font, whatever the
// boxes' font: a small rectangle at its point, to the right of a left-aligned one, around a centred
// one, to the left of a right-aligned one.
TEST(ChartPrint, APlainTextAddsAFifthOfItsPrinterSizeAtItsPoint)
{
    QRect extents[3][2];
    for (const int fontSize : {8, 30}) {
        for (const TtextPosition position : {tpLeft, tpCenter, tpRight}) {
            Drawing d;
            d.area.fFontsize = fontSize;
            d.area.newPlainTxt(1000, 500, position, QStringLiteral("Generation 12"));
            d.area.scaleElements();
            extents[position == tpLeft ? 0 : position == tpCenter ? 1 : 2][fontSize == 30] = drawingExtent(d.area);
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(extents[i][0], extents[i][1]) << "the printer font, not the boxes' one";
        EXPECT_NEAR(extents[i][0].center().y(), 500, 1);
        EXPECT_GT(extents[i][0].width(), 10);
        EXPECT_LT(extents[i][0].height(), 30);
    }
    EXPECT_NEAR(extents[0][0].left(), 1000, 1);
    EXPECT_NEAR(extents[1][0].center().x(), 1000, 1);
    EXPECT_NEAR(extents[2][0].right(), 1000, 1);
}

// On one page the caption block begins where the drawing does (its origin at printMarginX), not at
// a fixed tenth of the page: a drawing higher than wide is narrower than the page allows.
TEST(ChartPrint, TheOnePageCaptionLinesUpWithTheDrawing)
{
    Drawing d;
    d.box(60, 10, QStringLiteral("Top"));
    d.box(530, 990, QStringLiteral("Bottom"));
    ASSERT_EQ(drawingExtent(d.area).left(), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QSize page;
    ASSERT_TRUE(writePdf(path, QPageSize::A4, [&](PageSink &sink) {
        page = sink.pageSize(QPageLayout::Portrait);
        return printOnePage(d.area, sink, QStringLiteral("Wide caption text"), Options(), englishUi());
    }, englishUi()).ok());
    const int sheet = int(std::lround(10 / 25.4 * 600));
    // Left of the frame's inner side: rows of the drawing's top box and rows of the caption.
    const auto leftmostInk = [&](int top, int height) {
        const QImage part = rendered(path, QRect(sheet + 120, sheet + top, page.width() - 240, height));
        for (int x = 0; x < part.width(); ++x)
            for (int y = 0; y < part.height(); ++y)
                if (part.pixelColor(x, y).lightness() < 128)
                    return x;
        return -1;
    };
    const int box = leftmostInk(130, page.height() / 3); // below the frame's top line
    if (box < 0 && rendered(path, QRect(0, 0, 10, 10)).isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
    const int caption = leftmostInk(page.height() - 500, 240);
    ASSERT_GT(box, 0);
    ASSERT_GT(caption, 0);
    EXPECT_GT(box + 120, int(0.1 * page.width()) + 50) << "the drawing is centred, narrower than eight tenths";
    EXPECT_NEAR(caption, box, 12);
}

TEST(ChartPrint, AFailedWriteKeepsTheOlderFileAndNamesIt)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf")), svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(TestPaths::putFile(pdf, "old pdf"));
    ASSERT_TRUE(TestPaths::putFile(svg, "old svg"));
    Drawing d;
    for (int i = 0; i < 30; ++i)
        d.box(100 + 150 * i, 100, QStringLiteral("Person %1").arg(i));
    {
        FileSizeLimit limit(2000); // as a full disk: the files cannot be written whole
        const Status pdfWritten = writePdf(pdf, QPageSize::A4, [&](PageSink &sink) {
            return printPoster(d.area, sink, Options(), englishUi());
        }, englishUi());
        const Status svgWritten = writeSvg(d.area, svg, Options(), englishUi());
        ASSERT_FALSE(pdfWritten.ok());
        ASSERT_FALSE(svgWritten.ok());
        EXPECT_TRUE(pdfWritten.error().contains(QStringLiteral("chart.pdf"))) << pdfWritten.error().toStdString();
        EXPECT_TRUE(svgWritten.error().contains(QStringLiteral("chart.svg"))) << svgWritten.error().toStdString();
    }
    EXPECT_EQ(TestPaths::fileBytes(pdf), QByteArray("old pdf"));
    EXPECT_EQ(TestPaths::fileBytes(svg), QByteArray("old svg"));
    // An empty drawing writes nothing either.
    TpaintArea empty(d.metrics);
    EXPECT_FALSE(writePdf(pdf, QPageSize::A4, [&](PageSink &sink) { return printPoster(empty, sink, Options(), englishUi()); },
                          englishUi()).ok());
    EXPECT_EQ(TestPaths::fileBytes(pdf), QByteArray("old pdf"));
    // Without the limit both are written, the SVG with its names as text.
    ASSERT_TRUE(writePdf(pdf, QPageSize::Letter, [&](PageSink &sink) { return printPoster(d.area, sink, Options(), englishUi()); },
                         englishUi()).ok());
    EXPECT_TRUE(TestPaths::fileBytes(pdf).startsWith("%PDF"));
    ASSERT_TRUE(writeSvg(d.area, svg, Options(), englishUi()).ok());
    EXPECT_TRUE(TestPaths::fileBytes(svg).contains(">Person 7<"));
}

TEST(ChartPrint, ARepeatedBoxIsDottedInBlackAndWhiteAndRedInColourAndHighlightsStayOffPaper)
{
    QTemporaryDir dir;
    for (const bool blackWhite : {true, false}) {
        Drawing d;
        TtableauNode *repeated = d.box(300, 200, QStringLiteral("Repeated"));
        repeated->border = Colors::rgb(255, 0, 0);
        d.box(300, 100, QStringLiteral("Other"));
        TdrawConnection *trace = d.area.newLine(100, 150, 500, 150);
        trace->connectType = ctHighlight;
        trace->color = Colors::rgb(0, 200, 0);
        d.area.scaleElements();
        Options o;
        o.blackWhite = blackWhite;
        o.scale = 0;
        const QString path = dir.filePath(blackWhite ? QStringLiteral("bw.pdf") : QStringLiteral("colour.pdf"));
        QRect boxOnPaper, traceOnPaper;
        ASSERT_TRUE(writePdf(path, QPageSize::A4, [&](PageSink &sink) {
            const QRect e = drawingExtent(d.area);
            const PosterLayout layout = posterLayout(e.size(), o.scale, sink.pageSize(QPageLayout::Portrait));
            const PosterPage first = posterPages(e, layout, sink.pageSize(layout.orientation)).first();
            auto onPaper = [&](QRect r) {
                return QRect(QPoint(int(r.left() * layout.scale), int(r.top() * layout.scale)) + first.margin,
                             QPoint(int(r.right() * layout.scale), int(r.bottom() * layout.scale)) + first.margin);
            };
            boxOnPaper = onPaper(QRect(240, 190, 120, 20));
            traceOnPaper = onPaper(QRect(100, 150, 400, 1));
            return printPoster(d.area, sink, o, englishUi());
        }, englishUi()).ok());
        // The printable area starts 10 mm into the sheet.
        const QPoint sheet(int(std::lround(10 / 25.4 * 600)), int(std::lround(10 / 25.4 * 600)));
        const QImage top = rendered(path, QRect(boxOnPaper.topLeft() + sheet + QPoint(40, -12), QSize(boxOnPaper.width() - 80, 24)));
        if (top.isNull())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
        int dark = 0, light = 0, red = 0;
        for (int x = 0; x < top.width(); ++x) {
            bool inked = false, redHere = false;
            for (int y = 0; y < top.height(); ++y) {
                const QColor c = top.pixelColor(x, y);
                inked |= c.lightness() < 128;
                redHere |= c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
            (inked ? dark : light) += 1;
            red += redHere;
        }
        if (blackWhite) {
            EXPECT_EQ(red, 0);
            EXPECT_GT(dark, top.width() / 5) << "the dots";
            EXPECT_GT(light, top.width() / 5) << "the gaps between them";
        } else {
            EXPECT_GT(red, top.width() * 9 / 10) << "a solid red frame";
        }
        // The traced line crosses the page between the boxes and is not printed.
        const QImage across = rendered(path, QRect(traceOnPaper.topLeft() + sheet + QPoint(0, -40), QSize(traceOnPaper.width(), 80)));
        int green = 0;
        for (int x = 0; x < across.width(); ++x)
            for (int y = 0; y < across.height(); ++y)
                green += across.pixelColor(x, y).green() > 150 && across.pixelColor(x, y).red() < 100;
        EXPECT_EQ(green, 0);
    }
}

// A dotted line keeps its dots on paper: each dot and gap at least 6 printer pixels (a quarter of a
// millimetre), not Qt's dots of one pen width, which on a line 2 printer pixels wide run together
// into a grey line when printed.
TEST(ChartPrint, ADottedLinePrintsDotted)
{
    Drawing d;
    d.box(100, 100, QStringLiteral("Left"));
    d.box(500, 100, QStringLiteral("Right"));
    d.area.newLine(100, 160, 500, 160)->style = psDot;
    d.area.scaleElements();
    Options o;
    o.scale = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dotted.pdf"));
    QRect lineOnPaper;
    ASSERT_TRUE(writePdf(path, QPageSize::A4, [&](PageSink &sink) {
        const QRect e = drawingExtent(d.area);
        const PosterLayout layout = posterLayout(e.size(), o.scale, sink.pageSize(QPageLayout::Portrait));
        const QPoint margin = posterPages(e, layout, sink.pageSize(layout.orientation)).first().margin;
        lineOnPaper = QRect(QPoint(int(150 * layout.scale), int(160 * layout.scale)) + margin, QSize(int(300 * layout.scale), 1));
        return printPoster(d.area, sink, o, englishUi());
    }, englishUi()).ok());
    const int sheet = int(std::lround(10 / 25.4 * 600));
    const QImage line = rendered(path, QRect(lineOnPaper.topLeft() + QPoint(sheet, sheet - 8), QSize(lineOnPaper.width(), 16)));
    if (line.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
    // The dark runs along the line: how many and how long.
    int runs = 0, inked = 0;
    bool inRun = false;
    for (int x = 0; x < line.width(); ++x) {
        int darkest = 255;
        for (int y = 0; y < line.height(); ++y)
            darkest = std::min(darkest, line.pixelColor(x, y).lightness());
        const bool dark = darkest < 128;
        inked += dark;
        runs += dark && !inRun;
        inRun = dark;
    }
    ASSERT_GT(runs, 10) << "dots, not a solid line";
    EXPECT_GE(double(inked) / runs, 5.0) << "dots long enough to see";
    EXPECT_LT(inked, line.width() * 3 / 4) << "gaps between them";
}

TEST(ChartPrint, TheIndexOfNamesFillsThreeColumnsThenTurnsThePage)
{
    const QSize page(7000, 4800);
    const int rowHeight = 100; // rows at 400, 500, ... while y stays within the page less 800
    const int perColumn = (page.height() - 800 - 400) / rowHeight + 1;
    const QList<IndexPlace> places = indexPlaces(3 * perColumn + 2, page, rowHeight);
    EXPECT_EQ(places[0].y, 400);
    EXPECT_EQ(places[perColumn - 1].column, 0);
    EXPECT_EQ(places[perColumn].column, 1);
    EXPECT_EQ(places[perColumn].y, 400);
    EXPECT_EQ(places[3 * perColumn - 1].page, 0);
    EXPECT_EQ(places[3 * perColumn - 1].column, 2);
    EXPECT_EQ(places[3 * perColumn].page, 1);
    EXPECT_EQ(places[3 * perColumn].column, 0);
    EXPECT_EQ(places[3 * perColumn].y, 400);

    // On paper: two landscape pages for that many names.
    QList<IndexEntry> entries;
    for (int i = 0; i < 200; ++i)
        entries << IndexEntry{QStringLiteral("Surname%1, Given").arg(199 - i, 3, 10, QLatin1Char('0')), nullptr};
    Status status;
    const QByteArray pdf = pdfOf([&](PageSink &sink) { return printNameIndex(entries, QStringLiteral("Ann"), sink, Options(), englishUi()); },
                                 &status);
    ASSERT_TRUE(status.ok());
    EXPECT_GE(pdfPages(pdf), 2);
}
