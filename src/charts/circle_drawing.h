#pragma once
// What the ancestor and descendant circles share: the polar geometry of a ring segment (its
// outline points, its plot area, the hit test by radius and angle), the common finish of a build
// (centre, paint size, the cap on the radius) and the text primitives (rotated text and text
// along an arc).
#include "tableau/tableau_area.h"

#include <QPolygonF>

#include <cmath>

class QPainter;

namespace CircleDrawing {

constexpr double pi = 3.14159265358979323846;
inline double rad(double degrees) { return degrees * pi / 180; }

// The outer radius the rings may reach, in pixels: a circle of many generations (or of very wide
// boxes) is shrunk to it, so that its picture stays near 6000 pixels square (36 million pixels,
// well within the cap of every picture), while 9 generations of wide boxes keep their sizes.
constexpr int maxRadius = 3000;

// The points of an arc of radius r (centre 0, y up) from angle a to angle b in steps of `step`
// (radians, positive), b always included.
void appendArc(QPolygonF &points, double r, double a, double b, double step);

// The extremes of x and y (y pointing up) over points given by radius and angle, or by x or y
// alone. As a QRect: x from left to right, top() the lowest y and bottom() the highest.
struct Extremes {
    double left = 1e300, right = -1e300, top = -1e300, bottom = 1e300;
    void add(double r, double a);
    void addX(double x) { left = std::min(left, x), right = std::max(right, x); }
    void addY(double y) { bottom = std::min(bottom, y), top = std::max(top, y); }
    QRect rect() const;
};

// The common finish of a build: the root's disc, the centre, the paint size (at least the visible
// part) and the scale. Shrinks all radii first when the outermost ring passes maxRadius.
// `plotAreaOf` recomputes a node's plot area from its radii and angles.
void finish(TtableauArea &area, const std::function<QRect(const TtableauNode &)> &plotAreaOf);

// The segment hit at (x, y), by radius and angle: 0 inside the root's disc, else the first node
// from index 1 strictly within its radii and angles; -1 when none. `lowest` is the angle below which
// 2 pi is added to the angle of the point.
int hit(const TpaintArea &area, int x, int y, double lowest);

// The plot area moved to paint-box pixels.
QRect screenArea(const TpaintArea &area, const TtableauNode &node);

// Whether a node is drawn when `repaint` is repainted (all of it when invalid): not when it is
// hidden or its plot area is empty.
bool touches(const TpaintArea &area, const TtableauNode &node, const QRect &repaint);
// Fills the outline (pixels around the centre, y up) in `fill` and frames it in `border`.
void fillSegment(QPainter &painter, const TpaintArea &area, QPolygonF outline, Colors::Color fill, Colors::Color border);

// Text centred on the point (x, y), turned by `angle` (radians, counter-clockwise).
void drawRotated(QPainter &painter, double x, double y, double angle, const QString &text);
// Text along the arc of radius r around (xC, yC), centred on angle `middle`; clockwise reads
// upright at the top, counter-clockwise at the bottom. r is the baseline radius.
void drawOnArc(QPainter &painter, const TextMetrics &metrics, const FontSpec &font, int xC, int yC, double r,
               double middle, const QString &text, bool clockwise);

// The life years of a person: "1850 - 1920", "1850 - " and eight blanks, nine blanks and
// "- 1920", or empty.
QString lifeYears(const Tindividual *person);

} // namespace CircleDrawing
