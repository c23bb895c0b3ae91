#include "printing/chart_print.h"

#include "charts/genealogy_circle.h"
#include "charts/genealogy_timelines.h"
#include "charts/pedigree_circle.h"
#include "charts/show_all_tableau.h"
#include "foundation/html_escape.h"
#include "foundation/save_file.h"
#include "foundation/ui_text.h"
#include "foundation/version.h"
#include "model/family.h"
#include "model/individual.h"
#include "settings/globals.h"
#include "tableau/paint_area.h"
#include "tableau/tableau_area.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace ChartPrint {

namespace {

QColor qcolor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }

// A font of `points` on the paper itself, for what is placed in printer pixels (frames, footers,
// the index of names); not scaled with the drawing.
QFont paperFont(double points)
{
    QFont f(TextFonts::familyFor(QStringLiteral("Arial")));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

const QString lineBreak = QStringLiteral("&nbsp;<br>");

// Circles and timelines draw their persons their own way (segments, bars with names); their
// drawing goes on paper as it is, scaled. The other charts print boxes (printNode).
// So does the all-persons-in-context chart, whose facts panel and title are its own drawing.
bool drawsOwnPersons(const TpaintArea &area)
{
    return dynamic_cast<const TpedigreeCircle *>(&area) || dynamic_cast<const TgenealogyCircle *>(&area)
           || dynamic_cast<const TgenealogyTimelines *>(&area) || dynamic_cast<const TshowAllTableau *>(&area);
}

bool isCircle(const TpaintArea &area)
{
    return dynamic_cast<const TpedigreeCircle *>(&area) || dynamic_cast<const TgenealogyCircle *>(&area);
}

QStringList boxLines(const TtableauNode &node)
{
    return node.txt.contains(QLatin1String("<br>"), Qt::CaseInsensitive)
               ? node.txt.split(lineBreak, Qt::KeepEmptyParts, Qt::CaseInsensitive)
               : QStringList{node.txt};
}

QRect nodeRect(const TpaintArea &area, const TtableauNode &node)
{
    if (node.plotArea.width() > 1 && node.plotArea.height() > 1) { // a circle's segment, around the centre
        const QRect &p = node.plotArea;
        return QRect(QPoint(area.xC + p.left(), area.yC - p.bottom()), QPoint(area.xC + p.right(), area.yC - p.top()));
    }
    const int h = area.fBoxH * int(boxLines(node).size());
    return QRect(node.xP - area.fBoxW / 2, node.yP - h / 2, area.fBoxW, h);
}

// Where a plain text is drawn, as TpaintArea::drawAll places it.
QRectF plainTextRect(const TpaintArea &area, const TdrawPlainTxt &t)
{
    const double w = area.metrics().width(t.txt, area.boxFont());
    const double half = area.metrics().height(QStringLiteral("fg"), area.boxFont()) / 2;
    double left = t.xP;
    if (t.position == tpCenter)
        left -= w / 2;
    else if (t.position == tpRight)
        left -= w;
    return QRectF(left, t.yP - half, w + 1, 2 * half);
}

// What a plain text adds to the extent of a drawing: a rectangle at its point of one fifth of the
// text's width and height in the printer font (Arial 11 at the 600 dpi of the printed pages), moved
// left by half of that width when centred, all of it when right-aligned, and up by half its height.
QRectF printerTextExtent(const TdrawPlainTxt &t)
{
    QFont printerFont(TextFonts::familyFor(QStringLiteral("Arial")));
    printerFont.setStyleHint(QFont::SansSerif);
    printerFont.setPixelSize(int(std::lround(11 * 600 / 72.0)));
    const QFontMetricsF fm(printerFont);
    const double w = fm.horizontalAdvance(t.txt) / 5, h = fm.height() / 5;
    double left = t.xP;
    if (t.position == tpCenter)
        left -= w / 2;
    else if (t.position == tpRight)
        left -= w;
    return QRectF(left, t.yP - h / 2, w, h);
}

// A connection on paper: 2 printer pixels wide, black in black and white; highlight lines stay on screen.
void printConnection(QPainter &painter, const TdrawConnection &c, double scale, const Options &options,
                     double screenWidth = 0)
{
    if (c.connectType == ctHighlight)
        return;
    if (c.connectType == ctArea) {
        painter.fillRect(QRect(QPoint(c.xP, c.yP), QPoint(c.xP1, c.yP1)).normalized(), qcolor(c.color));
        return;
    }
    QPen pen(options.blackWhite ? QColor(Qt::black) : qcolor(c.color));
    pen.setStyle(TpaintArea::penStyle(c.style));
    pen.setWidthF(std::max(2 / scale, screenWidth));
    // Qt measures dots and dashes in pen widths: 2 printer pixels would make dots too fine to tell
    // from a solid line. They are as long on paper as the screen's are in the drawing (at least 6
    // printer pixels).
    const double unit = std::max(6.0, scale) / (pen.widthF() * scale);
    switch (pen.style()) {
    case Qt::DotLine: pen.setDashPattern({unit, unit}); break;
    case Qt::DashLine: pen.setDashPattern({3 * unit, unit}); break;
    case Qt::DashDotLine: pen.setDashPattern({3 * unit, unit, unit, unit}); break;
    case Qt::DashDotDotLine: pen.setDashPattern({3 * unit, unit, unit, unit, unit, unit}); break;
    default: break;
    }
    // Square caps would stretch each dot by a pen width: a dot as long as its gap (a line a screen
    // pixel wide, as charts drawing their own boxes print) closes the gaps into a solid line.
    if (pen.style() != Qt::SolidLine)
        pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (c.connectType) {
    case ctHorLine:
    case ctVertLine:
    case ctFreeLine: painter.drawLine(c.xP, c.yP, c.xP1, c.yP1); break;
    case ctLeftTable:
        painter.drawPolyline(QPolygon({QPoint(c.xP1, c.yP), QPoint(c.xP, c.yP), QPoint(c.xP, c.yP1), QPoint(c.xP1, c.yP1)}));
        break;
    case ctCorner: painter.drawPolyline(QPolygon({QPoint(c.xP, c.yP), QPoint(c.xP, c.yP1), QPoint(c.xP1, c.yP1)})); break;
    case ctArea:
    case ctHighlight: break;
    }
}

// The program's version as its window caption and its pages show it (not the build's number).
QString productLine() { return QStringLiteral("Tellavine - ") + ProgramVersion::current() + QStringLiteral("     "); }

} // namespace

Options Options::fromGlobals(const Tglobals &g, const QString &gedcomFile)
{
    Options o;
    o.generation = g.PrintGeneration;
    o.birthYear = g.PrintBirthYear;
    o.sex = g.PrintSex;
    o.pageNumber = g.PrintPageNumber;
    o.date = g.PrintDate;
    o.gedcomName = g.PrintGedcomName;
    o.blackWhite = g.PrintBW;
    o.scale = std::clamp(g.PrintScale, 0, 2);
    o.gedcomFile = gedcomFile;
    return o;
}

// --- pages ---

PageSink::PageSink(QPagedPaintDevice &device) : m_device(device) {}

PageSink::~PageSink() { finish(); }

QSize PageSink::pageSize(QPageLayout::Orientation orientation) const
{
    QPageLayout layout = m_device.pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRectPixels(int(std::lround(dpi()))).size();
}

bool PageSink::nextPage(QPageLayout::Orientation orientation)
{
    if (m_pages == 0) {
        m_device.setPageOrientation(orientation);
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_device)) {
            m_painter.reset();
            return false;
        }
    } else {
        if (!m_painter)
            return false;
        m_device.setPageOrientation(orientation);
        if (!m_device.newPage())
            return false;
    }
    ++m_pages;
    m_painter->resetTransform();
    return true;
}

QPainter &PageSink::painter() { return *m_painter; }

QSize PageSink::pageSize() const { return pageSize(m_device.pageLayout().orientation()); }

double PageSink::dpi() const { return m_device.logicalDpiY(); }

bool PageSink::finish()
{
    if (!m_painter)
        return true;
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended;
}

// --- layout ---

QRect drawingExtent(const TpaintArea &area)
{
    QRect all;
    for (const TtableauNode *n : area.Nodes)
        if (n->visible)
            all |= nodeRect(area, *n);
    for (const TdrawConnection *c : area.connections)
        if (c->connectType != ctHighlight)
            all |= c->extent().normalized();
    for (const TdrawPlainTxt *t : area.plainTxt)
        if (!t->txt.isEmpty())
            all |= printerTextExtent(*t).toAlignedRect();
    if (const auto *context = dynamic_cast<const TshowAllTableau *>(&area); context && !all.isNull()) {
        // Its facts panel, and its title above the boxes (centred over them, 30 pixels from the top).
        all |= context->factsRect();
        all |= QRect(all.left(), 20, all.width(), 1);
    }
    // Labels keep the bounds of their own fonts: measured in the printer font a label in a larger
    // font would run off the page.
    if (const auto *tableau = dynamic_cast<const TtableauArea *>(&area)) {
        all |= tableau->labelsExtent();
    } else {
        auto add = [&](const TdrawFormatTxt *label) {
            if (label && label->reveal && !label->txt.isEmpty())
                all |= area.labelBounds(*label).toAlignedRect();
        };
        add(area.title.get());
        for (const TdrawFormatTxt *label : area.formatTxt)
            add(label);
    }
    return all;
}

Pages pagesNeeded(QSize extent, int scale, QSize page)
{
    const int factor = 2 * scale + 3;
    return {int((qint64(extent.width()) + 1) * factor / std::max(1, page.width())) + 1,
            int((qint64(extent.height()) + 1) * factor / std::max(1, page.height())) + 1};
}

Pages circlePagesNeeded(int scale) { return {scale + 1, scale + 1}; }

PosterLayout posterLayout(QSize extent, int scale, QSize portraitPage, bool circle)
{
    auto layoutFor = [&](QPageLayout::Orientation o, QSize page) {
        PosterLayout l;
        l.orientation = o;
        l.pages = circle ? circlePagesNeeded(scale) : pagesNeeded(extent, scale, page);
        l.scale = std::min(double(page.width() - 300) * l.pages.across / (extent.width() + 1),
                           double(page.height() - 300) * l.pages.down / (extent.height() + 1));
        return l;
    };
    const PosterLayout portrait = layoutFor(QPageLayout::Portrait, portraitPage);
    const PosterLayout landscape = layoutFor(QPageLayout::Landscape, portraitPage.transposed());
    if (portrait.pages.count() < landscape.pages.count()
        || (portrait.pages.count() == landscape.pages.count() && portrait.scale > landscape.scale))
        return portrait;
    return landscape;
}

QList<PosterPage> posterPages(const QRect &e, const PosterLayout &layout, QSize page)
{
    QList<PosterPage> pages;
    const double s = layout.scale;
    const int across = layout.pages.across, down = layout.pages.down;
    // One row or column: the drawing is centred that way; otherwise it starts 150 pixels in.
    int marginY = down == 1 ? (page.height() - int(std::lround((e.top() + e.bottom()) * s))) / 2
                            : 150 - int(std::lround(e.top() * s));
    for (int row = 1; row <= down; ++row) {
        int marginX = across == 1 ? (page.width() - int(std::lround((e.left() + e.right()) * s))) / 2
                                  : 150 - int(std::lround(e.left() * s));
        for (int column = 1; column <= across; ++column) {
            PosterPage p;
            p.row = row;
            p.column = column;
            p.margin = QPoint(marginX, marginY);
            p.top = row == 1;
            p.left = column == 1;
            p.bottom = row == down;
            p.right = column == across;
            p.caption = row == down && column == 1;
            pages << p;
            marginX += 200 - page.width();
        }
        marginY += 200 - page.height();
    }
    return pages;
}

QString footerCaption(const Options &options)
{
    QString caption;
    if (options.date)
        caption += QLocale().toString(options.today, QLocale::ShortFormat) + QStringLiteral("     ");
    if (options.gedcomName)
        caption += QFileInfo(options.gedcomFile).fileName();
    return caption.isEmpty() ? caption : productLine() + caption;
}

// --- drawing ---

void printNode(TpaintArea &area, QPainter &painter, const TtableauNode &node, double s, double dpi, const Options &options)
{
    if (!node.visible)
        return;
    const TpaintArea::BoxLook look = area.boxLook(node);
    const QStringList &lines = look.lines;
    const QRect box(node.xP - area.fBoxW / 2, node.yP - area.fBoxH * int(lines.size()) / 2, area.fBoxW,
                    area.fBoxH * int(lines.size()));
    // A repeated person's box has a red border: dotted in black and white, red in colour.
    const bool marked = node.border != 0 && node.border != Colors::rgb(0, 0, 0);
    // Widths in printer pixels: a hairline of a 600-dpi page would hardly show.
    QPen pen(Qt::black);
    pen.setWidthF(2 / s);
    if (marked && options.blackWhite) {
        pen.setStyle(Qt::DotLine);
        pen.setWidthF(4 / s);
    } else if (marked) {
        pen.setColor(qcolor(node.border));
        pen.setWidthF(4 / s);
    }
    painter.setPen(pen);
    painter.setBrush(options.blackWhite ? QColor(Qt::white) : qcolor(look.fill));
    painter.drawRect(QRectF(box));
    if (area.fFontsize > 0) {
        painter.setFont(TextFonts::font(area.boxFont()));
        painter.setPen(look.grey ? QColor(Qt::gray) : QColor(Qt::black));
        for (int i = 0; i < lines.size(); ++i) {
            QString text = lines[i];
            text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
            if (area.textWidth(text) > area.fBoxW - 2)
                text = area.shortenName(text, area.fBoxW - 8);
            painter.drawText(QRect(box.left(), box.top() + i * area.fBoxH, area.fBoxW, area.fBoxH), Qt::AlignCenter, text);
        }
    }
    // A box whose name the drawing hides (a published drawing and the privacy rules) gives away
    // neither the birth year nor the sex below it.
    const bool nameHidden = !node.txt.isEmpty() && std::all_of(lines.begin(), lines.end(), [](const QString &l) {
        return l.isEmpty();
    });
    const Tindividual *person = nameHidden ? nullptr : node.reference;
    if (!options.generation && !(person && (options.sex || options.birthYear)))
        return;
    // Below the box, in printer pixels: the numbers at the left, the sex mark and the birth year at
    // the right, in 5 points (less for a smaller box font).
    const QRect onPaper = painter.transform().mapRect(box);
    const double boxPoints = area.fFontsize * s * 96 / dpi;
    const double points = std::min(5.0, boxPoints - 2);
    if (points < 1)
        return;
    painter.save();
    painter.resetTransform();
    const QFont small = paperFont(points);
    painter.setFont(small);
    const QFontMetricsF fm(small, painter.device());
    const double rowH = fm.height();
    const double top = onPaper.bottom() + 1;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    if (options.generation) {
        QString numbers;
        if (node.GenNr != 0)
            numbers = QString::number(node.GenNr) + u'.';
        if (node.Pnr > 0)
            numbers += QString::number(node.Pnr);
        if (!numbers.isEmpty()) {
            const QRectF r(onPaper.left(), top, fm.horizontalAdvance(numbers) + 2, rowH);
            painter.fillRect(r, Qt::white);
            painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, numbers);
        }
    }
    double right = onPaper.right() + 1;
    const bool sexShown = person && look.fill != area.bgColor; // the rules may hide the sex only
    if (sexShown && options.sex && (person->sex == QLatin1Char('M') || person->sex == QLatin1Char('F'))) {
        // The sign drawn with strokes (a font may lack it): a ring with an arrow up to the right
        // for a man, with a cross below for a woman.
        const double d = fm.xHeight();
        const QRectF ring(onPaper.right() - 2.2 * d, top + (person->sex == QLatin1Char('F') ? 3 : rowH - d - 3), d, d);
        painter.fillRect(QRectF(ring.left() - 4, top + 2, onPaper.right() + 1 - ring.left() + 4, rowH), Qt::white);
        QPen stroke(Qt::black);
        stroke.setWidthF(std::max(2.0, d / 8));
        painter.setPen(stroke);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        if (person->sex == QLatin1Char('M')) {
            const QPointF from = ring.center() + QPointF(d / 2 * 0.707, -d / 2 * 0.707);
            const QPointF tip = from + QPointF(d * 0.6, -d * 0.6);
            painter.drawLine(from, tip);
            painter.drawLine(tip, tip + QPointF(-d * 0.4, 0));
            painter.drawLine(tip, tip + QPointF(0, d * 0.4));
        } else {
            const QPointF from(ring.center().x(), ring.bottom());
            painter.drawLine(from, from + QPointF(0, d * 0.7));
            painter.drawLine(from + QPointF(-d * 0.3, d * 0.4), from + QPointF(d * 0.3, d * 0.4));
        }
        painter.setPen(Qt::black);
        right = ring.left() - 10;
    }
    if (person && options.birthYear && person->birthYr() != 0) {
        const QString year = QString::number(person->birthYr());
        const double w = fm.horizontalAdvance(year);
        const QRectF r(right - w, top, w, rowH);
        painter.fillRect(r, Qt::white);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, year);
    }
    painter.restore();
}

namespace {

// What of a drawing falls on one page (or near it).
struct PageContent {
    std::vector<const TdrawConnection *> connections;
    std::vector<const TdrawPlainTxt *> texts;
    std::vector<const TtableauNode *> nodes;
};

// The area a box takes on paper: the box and the row of numbers below it.
QRect printedNodeRect(const TpaintArea &area, const TtableauNode &node)
{
    return nodeRect(area, node).adjusted(0, 0, 0, area.fBoxH);
}

// Calls `add` with every element of the drawing (not the labels) and the part of the drawing it
// takes, in screen pixels.
template <typename Visit>
void forEachElement(const TpaintArea &area, Visit add)
{
    for (const TdrawConnection *c : area.connections)
        if (c->connectType != ctHighlight)
            add(c->extent().normalized().adjusted(-1, -1, 1, 1), [c](PageContent &pc) { pc.connections.push_back(c); });
    for (const TdrawPlainTxt *t : area.plainTxt)
        add(plainTextRect(area, *t).toAlignedRect(), [t](PageContent &pc) { pc.texts.push_back(t); });
    for (const TtableauNode *n : area.Nodes)
        if (n->visible)
            add(printedNodeRect(area, *n), [n](PageContent &pc) { pc.nodes.push_back(n); });
}

// While it lives the drawing is on white paper: the background white, and in black and white also
// the legend boxes and, for the charts that draw their persons themselves (circles, timelines),
// the fills white, the frames and lines black and the marriage bands light grey; the colours of
// the screen come back afterwards.
class PaperColours {
public:
    PaperColours(TpaintArea &area, bool blackWhite)
        : m_area(area), m_background(area.bgColor), m_male(area.maleColor), m_female(area.femaleColor)
    {
        const Colors::Color white = Colors::rgb(255, 255, 255);
        area.bgColor = white;
        if (!blackWhite)
            return;
        area.maleColor = area.femaleColor = white;
        if (!drawsOwnPersons(area))
            return;
        m_fills.reserve(size_t(area.Nodes.count()));
        const bool circle = isCircle(area);
        for (TtableauNode *n : area.Nodes) {
            m_fills.push_back(n->color);
            m_borders.push_back(n->border);
            n->color = white;
            // A repeated person's red frame: dotted on a circle's segment (drawn over it afterwards,
            // its own frame white), black on the timelines.
            const bool marked = n->border != 0 && n->border != Colors::rgb(0, 0, 0);
            if (circle && marked)
                dotted.push_back(n);
            n->border = circle && marked ? white : 0;
        }
        // Their lines in black, the timelines' marriage bands light grey, their own labels (the
        // timelines' year scale) in black.
        m_lines.reserve(size_t(area.connections.count()));
        for (TdrawConnection *c : area.connections) {
            m_lines.push_back(c->color);
            c->color = c->connectType == ctArea ? Colors::rgb(220, 220, 220) : 0;
        }
        m_labels.reserve(size_t(area.formatTxt.count()));
        for (TdrawFormatTxt *t : area.formatTxt) {
            m_labels.push_back(t->attributes.fontColor);
            t->attributes.fontColor = 0;
        }
    }
    ~PaperColours()
    {
        m_area.bgColor = m_background;
        m_area.maleColor = m_male;
        m_area.femaleColor = m_female;
        size_t i = 0;
        for (TtableauNode *n : m_area.Nodes)
            if (i < m_fills.size()) {
                n->border = m_borders[i];
                n->color = m_fills[i++];
            }
        i = 0;
        for (TdrawConnection *c : m_area.connections)
            if (i < m_lines.size())
                c->color = m_lines[i++];
        i = 0;
        for (TdrawFormatTxt *t : m_area.formatTxt)
            if (i < m_labels.size())
                t->attributes.fontColor = m_labels[i++];
    }
    PaperColours(const PaperColours &) = delete;
    PaperColours &operator=(const PaperColours &) = delete;

    std::vector<const TtableauNode *> dotted; // a circle's segments to frame with dots

private:
    TpaintArea &m_area;
    Colors::Color m_background, m_male, m_female;
    std::vector<Colors::Color> m_fills, m_borders, m_lines, m_labels;
};

constexpr double pi = 3.14159265358979323846;

// `text` in `font` (its points on paper), centred on the drawing's point `at` and turned by `angle`
// (radians, counter-clockwise).
void paperTextAt(QPainter &painter, QPointF at, double angle, const QString &text, const QFont &font, const QColor &colour)
{
    const QPointF onPaper = painter.transform().map(at);
    painter.save();
    painter.resetTransform();
    painter.translate(onPaper);
    painter.rotate(-angle * 180 / pi);
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF fm(font, painter.device());
    painter.drawText(QPointF(-fm.horizontalAdvance(text) / 2, (fm.ascent() - fm.descent()) / 2), text);
    painter.restore();
}

// The point at radius r and angle a of a circle's drawing (y up around the centre).
QPointF polar(const TpaintArea &area, double r, double a) { return {area.xC + r * std::cos(a), area.yC - r * std::sin(a)}; }

// What a circle adds on paper: in black and white a dotted frame around each repeated person's
// (white) segment; with the numbers chosen, the ancestor circle's ancestor numbers along the radius
// at the outer edge of each segment, the descendant circle's generation numbers before the first
// segment of each ring and each person's number along the outer edge from the segment's start.
void printCircleExtras(const TpaintArea &area, QPainter &painter, double s, double dpi, const Options &options,
                       const std::vector<const TtableauNode *> &dotted)
{
    const bool ancestors = dynamic_cast<const TpedigreeCircle *>(&area) != nullptr;
    if (!dotted.empty()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        pen.setWidthF(4 / s); // printer pixels, as a box's frame
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const TtableauNode *n : dotted) {
            if (!n->visible || n->GenNr <= 1 || n->Rout <= n->Rin)
                continue;
            QPolygonF outline = ancestors ? TpedigreeCircle::segmentOutline(*n) : TgenealogyCircle::segmentOutline(*n);
            for (QPointF &p : outline)
                p = QPointF(area.xC + p.x(), area.yC - p.y());
            painter.drawPolygon(outline);
        }
    }
    if (!options.generation)
        return;
    const auto published = [&](const TtableauNode &n) {
        const auto *tableau = dynamic_cast<const TtableauArea *>(&area);
        return !(tableau && tableau->publishedDrawing && n.suppress);
    };
    // Text along an arc, upright at the top and at the bottom: its tangent at `middle`.
    const auto tangent = [](double middle) { return std::sin(middle) >= 0 ? middle - pi / 2 : middle + pi / 2; };
    if (ancestors) {
        for (const TtableauNode *n : area.Nodes) {
            if (!n->visible || n->GenNr <= 1 || n->Rout <= n->Rin || n->Pnr <= 0)
                continue;
            // In the size of the next ring's names, converted to paper as the drawing's fonts are.
            const double points = std::clamp(14 - (n->GenNr + 1), 6, 12) * s * 96 / dpi;
            if (points < 1)
                continue;
            const QFont font = paperFont(points);
            const QFontMetricsF fm(font, painter.device());
            const QString text = QString::number(n->Pnr) + u' ';
            const double r = n->Rout - fm.horizontalAdvance(text) / s / 2;
            if (r <= n->Rin)
                continue;
            double g = fm.height() / s / r;
            if (n->aCenter > pi / 2)
                g = -g;
            const bool odd = n->Pnr % 2 == 1;
            const double a = (g > 0 && odd) || (g < 0 && !odd) ? n->aCenter - 0.1 * g : n->aCenter + 1.25 * g;
            paperTextAt(painter, polar(area, r, a), std::cos(a) >= 0 ? a : a - pi, text, font, Qt::black);
        }
        return;
    }
    const double lineHeight = area.metrics().height(QStringLiteral("fg"), area.boxFont());
    const QFont generationFont = paperFont(options.scale + 8), numberFont = paperFont(options.scale + 4);
    const QFontMetricsF generationMetrics(generationFont, painter.device()), numberMetrics(numberFont, painter.device());
    for (const TtableauNode *n : area.Nodes) {
        if (!n->visible || n->GenNr <= 1 || n->Rout <= n->Rin)
            continue;
        if (n->Pnr == 1) {
            const QString text = QString::number(n->GenNr);
            const double r = (n->Rin + n->Rout) / 2.0;
            const double middle = n->aOuter - 2 * pi / 180 - generationMetrics.horizontalAdvance(text) / s / 2 / r;
            paperTextAt(painter, polar(area, r, middle), tangent(middle), text, generationFont, Qt::gray);
        }
        if (n->Pnr <= 0 || !published(*n) || n->Rout - n->Rin - 2 < lineHeight)
            continue;
        // The marriage numbers of the children stand just inside their ring, where this would.
        int familiesWithChildren = 0;
        if (n->reference && !n->Leaves.isEmpty())
            for (int f = 0; f < n->reference->FAMSlist.count(); ++f)
                if (const Tfamily *family = n->reference->getFAMS(f); family && family->childCount() > 0)
                    ++familiesWithChildren;
        if (familiesWithChildren >= 2)
            continue;
        const QString text = QString::number(n->Pnr);
        const double r = n->Rout + 2 / s + numberMetrics.height() / s / 2;
        const double middle = n->aOuter + numberMetrics.horizontalAdvance(text) / s / 2 / r;
        paperTextAt(painter, polar(area, r, middle), tangent(middle), text, numberFont, Qt::gray);
    }
}

void drawContent(TpaintArea &area, QPainter &painter, QSize page, QPoint margin, double s, double dpi,
                 const Options &options, const PageContent *content)
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), page));
    painter.translate(margin);
    painter.scale(s, s);
    const TextFonts::DeviceScope fonts(dpi);
    // What of the drawing this page shows, in screen pixels; only that is drawn.
    const QRectF shown((0 - margin.x()) / s, (0 - margin.y()) / s, page.width() / s, page.height() / s);
    const QRect visible = shown.toAlignedRect().adjusted(-2, -2, 2, 2);
    const PaperColours paper(area, options.blackWhite);
    if (drawsOwnPersons(area)) {
        // The chart's own drawing on a white sheet (highlight lines stay on screen). Its dotted and
        // dashed lines follow with patterns that show on paper: at the screen's pen scaled to
        // printer pixels their dots would run together.
        std::vector<std::pair<TdrawConnection *, TpenStyle>> patterned;
        for (TdrawConnection *c : area.connections)
            if (c->style != psSolid && c->style != psClear && c->connectType != ctArea && c->connectType != ctHighlight) {
                patterned.emplace_back(c, c->style);
                c->style = psClear;
            }
        area.drawAll(painter, visible);
        for (const auto &[c, style] : patterned) {
            c->style = style;
            if (visible.intersects(c->extent().normalized().adjusted(-1, -1, 1, 1)))
                printConnection(painter, *c, s, options, 1);
        }
        // The persons again over those lines, as on the screen, where lines end under the boxes.
        if (!patterned.empty())
            for (const TtableauNode *n : area.Nodes)
                area.drawNode(painter, *n, visible);
        if (isCircle(area))
            printCircleExtras(area, painter, s, dpi, options, paper.dotted);
        painter.restore();
        return;
    }
    PageContent own;
    if (!content) {
        forEachElement(area, [&](const QRect &r, auto put) {
            if (visible.intersects(r))
                put(own);
        });
        content = &own;
    }
    for (const TdrawConnection *c : content->connections)
        printConnection(painter, *c, s, options);
    painter.setFont(TextFonts::font(area.boxFont()));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (const TdrawPlainTxt *t : content->texts)
        painter.drawText(plainTextRect(area, *t), Qt::AlignLeft | Qt::AlignVCenter, t->txt);
    for (const TtableauNode *n : content->nodes)
        printNode(area, painter, *n, s, dpi, options);
    painter.setBrush(Qt::NoBrush);
    area.DrawLabels(painter);
    painter.restore();
}

// Every element put on the pages it reaches, in one walk over the drawing (a poster of thousands
// of pages would otherwise look at every box for every page).
std::vector<PageContent> sortOntoPages(const TpaintArea &area, const QList<PosterPage> &pages, const PosterLayout &layout,
                                       QSize page)
{
    const int across = layout.pages.across, down = layout.pages.down;
    std::vector<PageContent> content(size_t(across) * size_t(down));
    if (pages.isEmpty() || drawsOwnPersons(area))
        return content;
    const double s = layout.scale;
    const QPoint first = pages.first().margin;
    const double stepX = page.width() - 200, stepY = page.height() - 200;
    auto range = [](double from, double to, double extent, double step, int count) {
        // Page k covers [k step, k step + extent] on paper.
        const int low = std::max(0, int(std::ceil((from - extent) / step)));
        const int high = std::min(count - 1, int(std::floor(to / step)));
        return std::pair<int, int>(low, high);
    };
    forEachElement(area, [&](const QRect &r, auto put) {
        const auto [c0, c1] = range(r.left() * s + first.x() - 2 * s, r.right() * s + first.x() + 2 * s, page.width(), stepX, across);
        const auto [r0, r1] = range(r.top() * s + first.y() - 2 * s, r.bottom() * s + first.y() + 2 * s, page.height(), stepY, down);
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column)
                put(content[size_t(row) * size_t(across) + size_t(column)]);
    });
    return content;
}

} // namespace

void drawPage(TpaintArea &area, QPainter &painter, QSize page, QPoint margin, double s, double dpi, const Options &options)
{
    drawContent(area, painter, page, margin, s, dpi, options, nullptr);
}

void drawFrame(QPainter &painter, QSize page, const PosterPage &edges, const QString &caption, const QString &pageText)
{
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 3)); // printer pixels: a line one pixel wide hardly shows
    const int l = 100, t = 100, r = page.width() - 100, b = page.height() - 100, tick = 25;
    auto edge = [&](bool whole, QPoint from, QPoint to, QPoint step) {
        if (whole) {
            painter.drawLine(from, to);
            return;
        }
        painter.drawLine(from, from + step * tick);
        painter.drawLine(to, to - step * tick);
    };
    edge(edges.top, QPoint(l, t), QPoint(r, t), QPoint(1, 0));
    edge(edges.bottom, QPoint(l, b), QPoint(r, b), QPoint(1, 0));
    edge(edges.left, QPoint(l, t), QPoint(l, b), QPoint(0, 1));
    edge(edges.right, QPoint(r, t), QPoint(r, b), QPoint(0, 1));
    const QFont footer = paperFont(6);
    painter.setFont(footer);
    const QFontMetricsF fm(footer, painter.device());
    const double y = page.height() - 98;
    if (!caption.isEmpty())
        painter.drawText(QPointF(100, y + fm.ascent()), caption);
    if (!pageText.isEmpty())
        painter.drawText(QPointF(page.width() - 100 - fm.horizontalAdvance(pageText), y + fm.ascent()), pageText);
    painter.restore();
}

Status printPoster(TpaintArea &area, PageSink &sink, const Options &options, const TUI &ui)
{
    const QRect extent = drawingExtent(area);
    if (extent.isNull())
        return Status::failure(ui.getValue(QStringLiteral("PrintNothing")));
    const PosterLayout layout = posterLayout(extent.size(), options.scale, sink.pageSize(QPageLayout::Portrait), isCircle(area));
    const QSize page = sink.pageSize(layout.orientation);
    const QString caption = footerCaption(options);
    const QList<PosterPage> pages = posterPages(extent, layout, page);
    const std::vector<PageContent> content = sortOntoPages(area, pages, layout, page);
    for (const PosterPage &p : pages) {
        if (!sink.nextPage(layout.orientation))
            return Status::failure(ui.getValue(QStringLiteral("PrintError")));
        QPainter &painter = sink.painter();
        const size_t index = size_t(p.row - 1) * size_t(layout.pages.across) + size_t(p.column - 1);
        drawContent(area, painter, page, p.margin, layout.scale, sink.dpi(), options,
                    drawsOwnPersons(area) ? nullptr : &content[index]);
        const QString pageText = options.pageNumber ? QStringLiteral("page %1-%2").arg(p.row).arg(p.column) : QString();
        drawFrame(painter, page, p, p.caption ? caption : QString(), pageText);
    }
    return Status();
}

Status printOnePage(TpaintArea &area, PageSink &sink, const QString &caption, const Options &options, const TUI &ui,
                    QPageLayout::Orientation orientation)
{
    const QRect e = drawingExtent(area);
    if (e.isNull())
        return Status::failure(ui.getValue(QStringLiteral("PrintNothing")));
    if (!sink.nextPage(orientation))
        return Status::failure(ui.getValue(QStringLiteral("PrintError")));
    QPainter &painter = sink.painter();
    const QSize page = sink.pageSize();
    // The caption block: paragraphs wrapped at blanks to eight tenths of the page.
    const QFont captionFont = paperFont(10);
    const QFontMetricsF fm(captionFont, painter.device());
    const int wrap = int(std::lround(0.8 * page.width()));
    QStringList rows;
    for (const QString &paragraph : QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n')) {
        QString row;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = row.isEmpty() ? word : row + u' ' + word;
            if (!row.isEmpty() && fm.horizontalAdvance(longer) > wrap) {
                rows << row;
                row = word;
            } else {
                row = longer;
            }
        }
        rows << row;
    }
    if (caption.isEmpty())
        rows.clear();
    const double step = fm.height() + 3;
    const int c = int(std::ceil(rows.size() * step));
    const double s = std::min(0.8 * page.width() / (e.width() + 1), (page.height() - c - 250) * 0.9 / (e.height() + 1));
    const int marginX = int(std::lround((page.width() - e.width() * s) / 2 - e.left() * s));
    int marginY = int(std::lround((page.height() - c - 250 - e.height() * s) / 2 - e.top() * s));
    if (page.height() < 5 * marginY)
        marginY = int(std::lround(0.2 * page.height()));
    drawPage(area, painter, page, QPoint(marginX, marginY), std::max(s, 0.01), sink.dpi(), options);
    drawFrame(painter, page, PosterPage{1, 1, {}, true, true, true, true, true}, footerCaption(options), QString());
    painter.save();
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    // The caption starts where the drawing's origin is put (printMarginX), kept on the paper: inside
    // the frame and with room for its lines to the right.
    double y = page.height() - c - 250;
    const int x = std::clamp(marginX, 150, std::max(150, page.width() - wrap - 100));
    for (const QString &row : rows) {
        painter.drawText(QPointF(x, y + fm.ascent()), row);
        y += step;
    }
    painter.restore();
    return Status();
}

QPageLayout::Orientation onePageOrientation(const TpaintArea &area)
{
    const QRect e = drawingExtent(area);
    return e.width() > e.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// --- index of names ---

QList<IndexPlace> indexPlaces(int entries, QSize page, int rowHeight)
{
    QList<IndexPlace> places;
    IndexPlace at{0, 0, 400};
    for (int i = 0; i < entries; ++i) {
        if (at.y > page.height() - 800) { // the column is full
            at.y = 400;
            if (++at.column == 3) {
                at.column = 0;
                ++at.page;
            }
        }
        places << at;
        at.y += rowHeight;
    }
    return places;
}

Status printNameIndex(QList<IndexEntry> entries, const QString &heading, PageSink &sink, const Options &options, const TUI &ui)
{
    if (entries.isEmpty())
        return Status::failure(ui.getValue(QStringLiteral("PrintNothing")));
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry &a, const IndexEntry &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    const QSize page = sink.pageSize(QPageLayout::Landscape);
    const QFont font = paperFont(11);
    qint64 largest = 0;
    for (const IndexEntry &e : entries)
        if (e.node)
            largest = std::max(largest, e.node->Pnr);
    // Measured on the device once the first page is begun.
    if (!sink.nextPage(QPageLayout::Landscape))
        return Status::failure(ui.getValue(QStringLiteral("PrintError")));
    QPainter *painter = &sink.painter();
    const QFontMetricsF fm(font, painter->device());
    const int rowHeight = int(std::lround(1.3 * fm.height()));
    const int columnWidth = (page.width() - 750) / 3;
    const int numberWidth = largest > 0 ? int(std::ceil(fm.horizontalAdvance(QString::number(largest)))) + 50 : 0;
    const QList<IndexPlace> places = indexPlaces(int(entries.size()), page, rowHeight);
    const QString gedcom = QFileInfo(options.gedcomFile).fileName();
    auto pageDecoration = [&](int number) {
        painter->save();
        painter->setPen(QPen(Qt::gray, 3));
        painter->drawLine(450, 300, page.width() - 500, 300);
        painter->drawLine(450, page.height() - 600, page.width() - 500, page.height() - 600);
        painter->setPen(Qt::black);
        painter->setFont(font);
        if (options.pageNumber) {
            const QString n = QString::number(number);
            painter->drawText(QPointF(page.width() - 500 - fm.horizontalAdvance(n), 300 - fm.descent() - 10), n);
        }
        QString footer;
        if (options.gedcomName) {
            footer = gedcom;
            if (!heading.isEmpty())
                footer += QStringLiteral("   (") + heading + u')';
        }
        if (options.date)
            footer += (footer.isEmpty() ? QString() : QStringLiteral("   ")) + QLocale().toString(options.today, QLocale::ShortFormat);
        if (!footer.isEmpty())
            painter->drawText(QPointF(500, page.height() - 600 + fm.ascent() + 10), footer);
        painter->restore();
    };
    pageDecoration(1);
    painter->setFont(font);
    painter->setPen(Qt::black);
    int currentPage = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const IndexPlace &at = places[i];
        if (at.page != currentPage) {
            if (!sink.nextPage(QPageLayout::Landscape))
                return Status::failure(ui.getValue(QStringLiteral("PrintError")));
            painter = &sink.painter();
            currentPage = at.page;
            pageDecoration(currentPage + 1);
            painter->setFont(font);
            painter->setPen(Qt::black);
        }
        const int x = 500 + at.column * columnWidth;
        const double baseline = at.y + fm.ascent();
        const IndexEntry &e = entries[i];
        if (e.node) {
            if (e.node->GenNr != 0) {
                const QString g = QString::number(e.node->GenNr) + u'.';
                painter->drawText(QPointF(x - 25 - fm.horizontalAdvance(g), baseline), g);
            }
            if (e.node->Pnr > 0) {
                const QString n = QString::number(e.node->Pnr);
                painter->drawText(QPointF(x + numberWidth - 50 - fm.horizontalAdvance(n), baseline), n);
            }
        }
        const int nameX = x + (e.node ? numberWidth + 100 - 50 : 0);
        const double free = columnWidth - (nameX - x) - 50;
        QString name = e.name;
        const double w = fm.horizontalAdvance(name);
        if (w > free && w > 0)
            name = name.left(int(std::lround(name.size() * free * 0.8 / w))) + QStringLiteral("...");
        painter->drawText(QPointF(nameX, baseline), name);
    }
    return Status();
}

// --- files ---

namespace {
// A file that takes the place of the old one only when every byte reached it. The PDF and SVG
// writers go on after a short write of their stream without a word, so each write is checked
// here; the pages stream to the temporary file instead of waiting in memory.
class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(const QString &path) : m_file(path) {}
    bool begin() { return m_file.open(QIODevice::WriteOnly) && open(QIODevice::WriteOnly); }
    // Puts the file in place; false (the old file kept) after any failed write.
    bool finish()
    {
        close();
        return !m_failed && SaveFile::commit(m_file);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failed || m_file.write(data, length) != length) {
            m_failed = true;
            return -1;
        }
        return length;
    }

private:
    QSaveFile m_file;
    bool m_failed = false;
};
} // namespace

Status writePdf(const QString &path, QPageSize::PageSizeId paper, const std::function<Status(PageSink &)> &print,
                const TUI &ui)
{
    const QString failed = TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(path));
    CheckedFile file(path);
    if (!file.begin())
        return Status::failure(failed);
    Status printed;
    bool ended = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Tellavine"));
        writer.setCreator(QStringLiteral("Tellavine " TELLAVINE_VERSION));
        PageSink sink(writer);
        printed = print(sink);
        ended = sink.finish();
    }
    if (!printed)
        return printed; // the old file stays: `file` is dropped unfinished
    if (!file.finish())
        return Status::failure(failed);
    if (!ended)
        return Status::failure(ui.getValue(QStringLiteral("PrintError")));
    return Status();
}

Status writeSvg(TpaintArea &area, const QString &path, const Options &options, const TUI &ui)
{
    const QRect e = drawingExtent(area);
    if (e.isNull())
        return Status::failure(ui.getValue(QStringLiteral("PrintNothing")));
    const QString failed = TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(path));
    CheckedFile file(path);
    if (!file.begin())
        return Status::failure(failed);
    const int border = 20;
    const QSize size(e.width() + 2 * border, e.height() + 2 * border);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(96); // the drawing's own pixels: fonts need no conversion
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Tellavine"));
        QPainter painter;
        if (!painter.begin(&svg))
            return Status::failure(ui.getValue(QStringLiteral("PrintError")));
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        drawPage(area, painter, size, QPoint(border - e.left(), border - e.top()), 1, 96, options);
        painter.end();
    }
    if (!file.finish())
        return Status::failure(failed);
    return Status();
}

} // namespace ChartPrint
