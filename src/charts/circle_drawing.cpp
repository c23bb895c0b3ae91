/*
 * Holds the polar geometry the ring charts share. Segment outlines, extents and plot areas are
 * measured in pixels around the centre with y pointing up. screenArea and fillSegment map them to
 * paint-box pixels as (xC + x, yC - y). finish must run once radii and angles are set: it caps the
 * radii, fills each plot area and label point, places the centre, and sizes the paint box. hit and
 * touches then read those plot areas, radii and the centre. The text helpers draw rotated text,
 * and words or single letters along an arc.
 */
#include "charts/circle_drawing.h"

#include "model/individual.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace CircleDrawing {

void appendArc(QPolygonF &points, double r, double a, double b, double step)
{
    // The final step is clamped to b, so b is always the last point. Example: a = 0, b = 1, step =
    // 0.4 gives the angles 0, 0.4, 0.8 and 1. When a equals b, only one point results.
    const double direction = b >= a ? 1 : -1;
    double angle = a;
    while (true) {
        points << QPointF(r * std::cos(angle), r * std::sin(angle));
        if (std::abs(b - angle) < 1e-6)
            break;
        angle += direction * step;
        if ((b - angle) * direction < 1e-6)
            angle = b;
    }
}

void Extremes::add(double r, double a)
{
    addX(r * std::cos(a));
    addY(r * std::sin(a));
}

QRect Extremes::rect() const
{
    QRect area;
    // Floor on the low side and ceil on the high side make the rect enclose every point. Passing
    // bottom as y1 makes top() the lowest y.
    area.setCoords(int(std::floor(left)), int(std::floor(bottom)), int(std::ceil(right)), int(std::ceil(top)));
    return area;
}

void finish(TtableauArea &area, const std::function<QRect(const TtableauNode &)> &plotAreaOf)
{
    if (area.Nodes.isEmpty())
        return;
    int outermost = 0;
    for (const TtableauNode *n : area.Nodes)
        outermost = std::max(outermost, n->Rout);
    // Many generations, or very wide boxes: every radius shrinks alike, so that the picture stays
    // within a few tens of millions of pixels (the rings too narrow for text then carry none).
    if (outermost > maxRadius) {
        // All radii shrink by one factor, so the rings keep their proportions. Example: outermost
        // 4500 gives f = 2/3, and a ring of 1500 to 1800 becomes 1000 to 1200.
        const double f = double(maxRadius) / outermost;
        for (TtableauNode *n : area.Nodes) {
            n->Rin = int(std::lround(n->Rin * f));
            n->Rout = int(std::lround(n->Rout * f));
        }
    }
    TtableauNode &root = *area.Nodes.at(0);
    // The root's disc belongs to the extent: a proband without ancestors or descendants is drawn whole.
    int left = -root.Rout, right = root.Rout, bottom = -root.Rout, top = root.Rout;
    root.plotArea.setCoords(-root.Rout, -root.Rout, root.Rout, root.Rout);
    root.xx = 0;
    root.yy = 0;
    for (int i = 1; i < area.Nodes.count(); ++i) {
        TtableauNode &n = *area.Nodes.at(i);
        n.plotArea = plotAreaOf(n);
        left = std::min(left, n.plotArea.left());
        right = std::max(right, n.plotArea.right());
        bottom = std::min(bottom, n.plotArea.top());
        top = std::max(top, n.plotArea.bottom());
        // The label point is the segment's middle in radius and angle, and y is negated here.
        // Example: Rin 100, Rout 200, angles 0 and pi give d = 150 and m = pi/2, so xx = 0 and yy
        // = -150.
        const double d = (n.Rin + n.Rout) / 2.0, m = (n.aCenter + n.aOuter) / 2;
        n.xx = float(d * std::cos(m));
        n.yy = float(-d * std::sin(m));
    }
    // The leftmost extent lands on the left margin. The highest y lands on the top margin, since
    // screen y is yC - y.
    area.xC = area.fLeftMargin - left;
    area.yC = area.fTopMargin + top;
    area.Xscale = area.Yscale = 1;
    const QRect labels = area.labelsExtent();
    const int labelsWidth = labels.isEmpty() ? 0 : labels.right() + TtableauArea::labelBorder;
    const int labelsHeight = labels.isEmpty() ? 0 : labels.bottom() + TtableauArea::labelBorder;
    // The paint size is at least the parent's size, the extent plus a margin, and the labels plus
    // their border.
    area.paintSize = QSize(std::max({area.parentSize.width(), area.xC + right + area.fLeftMargin, labelsWidth}),
                           std::max({area.parentSize.height(), area.yC - bottom + area.fLeftMargin, labelsHeight}));
    area.scaleElements();
}

int hit(const TpaintArea &area, int x, int y, double lowest)
{
    if (area.Nodes.isEmpty())
        return -1;
    const double dx = x - area.xC, dy = area.yC - y;
    const int r = int(std::lround(std::sqrt(dx * dx + dy * dy)));
    // atan2 gives angles in (-pi, pi]. Adding 2 pi below `lowest` puts the point's angle in the
    // same range as segments whose angles run past pi.
    double a = std::atan2(dy, dx);
    if (a < lowest)
        a += 2 * pi;
    // Any radius inside the root's disc returns 0, whatever the angle.
    if (r < area.Nodes.at(0)->Rout)
        return 0;
    for (int i = 1; i < area.Nodes.count(); ++i) {
        const TtableauNode &n = *area.Nodes.at(i);
        // The product is negative only when a lies strictly between aCenter and aOuter, whichever
        // of the two is larger.
        if (n.visible && n.Rin < r && r < n.Rout && (n.aCenter - a) * (n.aOuter - a) < 0)
            return i;
    }
    return -1;
}

QRect screenArea(const TpaintArea &area, const TtableauNode &node)
{
    const QRect &p = node.plotArea;
    // bottom() is the highest y, so it gives the smallest screen y.
    return QRect(QPoint(area.xC + p.left(), area.yC - p.bottom()), QPoint(area.xC + p.right(), area.yC - p.top()));
}

bool touches(const TpaintArea &area, const TtableauNode &node, const QRect &repaint)
{
    // Plot areas one pixel wide or tall count as empty. An invalid repaint rect means everything
    // is repainted.
    if (!node.visible || node.plotArea.width() <= 1 || node.plotArea.height() <= 1)
        return false;
    return !repaint.isValid() || repaint.intersects(screenArea(area, node));
}

void fillSegment(QPainter &painter, const TpaintArea &area, QPolygonF outline, Colors::Color fill, Colors::Color border)
{
    // The outline is taken by value, so the mapping changes only this copy.
    for (QPointF &p : outline)
        p = QPointF(area.xC + p.x(), area.yC - p.y());
    painter.setBrush(QColor(Colors::red(fill), Colors::green(fill), Colors::blue(fill)));
    painter.setPen(QPen(QColor(Colors::red(border), Colors::green(border), Colors::blue(border))));
    painter.drawPolygon(outline);
    // The brush is cleared so that later drawing with this painter is not filled.
    painter.setBrush(Qt::NoBrush);
}

void drawRotated(QPainter &painter, double x, double y, double angle, const QString &text)
{
    painter.save();
    painter.translate(x, y);
    // Qt turns clockwise in degrees with y down, so the counter-clockwise radians are negated.
    painter.rotate(-angle * 180 / pi);
    const QFontMetricsF fm(painter.font());
    // Half of ascent minus descent below the point centres the glyphs vertically on it.
    painter.drawText(QPointF(-fm.horizontalAdvance(text) / 2, (fm.ascent() - fm.descent()) / 2), text);
    painter.restore();
}

void drawOnArc(QPainter &painter, const TextMetrics &metrics, const FontSpec &font, int xC, int yC, double r,
               double middle, const QString &text, bool clockwise)
{
    if (r <= 0 || text.isEmpty())
        return;
    const double sign = clockwise ? -1 : 1;
    // Half the text width, taken as arc length, is divided by r to give an angle. Example: width
    // 100 and r 200, counter-clockwise around 0, start at -0.25 rad. Clockwise starts at +0.25 rad
    // and runs toward smaller angles.
    const double start = middle - sign * metrics.width(text, font) / 2 / r;
    // `length` characters from `from` as one text item, its baseline the chord's tangent at the
    // middle of its arc: a word stays one word in a PDF or SVG (found by a search, copied whole).
    const auto put = [&](qsizetype from, qsizetype length) {
        const QString part = text.mid(from, length);
        const double before = metrics.width(text.left(from), font), width = metrics.width(part, font);
        const double a = start + sign * (before + width / 2) / r;
        painter.save();
        painter.translate(xC + r * std::cos(a), yC - r * std::sin(a));
        // The turn puts the baseline along the tangent, with the letter tops pointing away from
        // the centre when clockwise.
        painter.rotate((clockwise ? 90 : 270) - a * 180 / pi);
        painter.drawText(QPointF(-width / 2, 0), part);
        painter.restore();
    };
    // A straight word leaves the arc at its ends by width² / 8r: a word stays whole while that is
    // within a quarter of the line height; a longer one on a tight ring is set letter by letter.
    const double tolerance = std::max(0.5, 0.25 * metrics.height(QStringLiteral("fg"), font));
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            // Spaces are never drawn. Each word's position comes from the width of all the text
            // before it, so the gaps stay.
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const double width = metrics.width(text.mid(i, end - i), font);
        // Example with a line height of 16, so the tolerance is 4: a word 40 wide on r 100 sags
        // 1600 / 800 = 2 and is drawn whole. On r 40 it sags 5 and is set letter by letter.
        if (width * width / (8 * r) <= tolerance) {
            put(i, end - i);
        } else {
            for (qsizetype c = i; c < end; ++c)
                put(c, 1);
        }
        i = end;
    }
}

QString lifeYears(const Tindividual *person)
{
    if (!person)
        return QString();
    const int born = person->birthYr(), died = person->deathYr();
    // A year of 0 counts as unknown, so only the known years are shown.
    if (born && died)
        return QStringLiteral("%1 - %2").arg(born).arg(died);
    if (born)
        return QStringLiteral("%1 - ").arg(born) + QString(8, u' ');
    if (died)
        return QString(9, u' ') + QStringLiteral("- %1").arg(died);
    return QString();
}

} // namespace CircleDrawing
