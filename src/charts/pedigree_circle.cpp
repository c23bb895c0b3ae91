/*
 * Draws an ancestor chart as nested rings: the proband is a central disc and each ancestor a ring
 * segment whose angle range is split between that person's father and mother. constructTableau
 * takes the persons from buildAncestors, sizes the disc, then calls place, which recursively sets
 * each node's radii (Rin, Rout) and angles (aCenter, aOuter). segmentOutline, the text routines
 * and drawMarriageYear read only those fields, so drawing needs constructTableau to have run
 * first. Names are fitted to the room first along the arc and then along the radius, and are
 * withheld when the privacy rules hide them.
 */
#include "charts/pedigree_circle.h"

#include "charts/circle_drawing.h"

#include "model/family.h"
#include "model/individual.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace CircleDrawing;

namespace {
const double step = rad(2); // the outline's arcs are walked in 2-degree steps

// The font size of a generation's text.
int fontSize(int generation)
{
    // Indexed by generation 0 to 7, so generation 3 gets 11 points; a negative generation is
    // clamped to index 0, and generation 8 or more gets 6.
    static const int sizes[] = {12, 12, 12, 11, 10, 9, 8, 7};
    return generation < 8 ? sizes[std::max(generation, 0)] : 6;
}

// Looks only at the first two parent links and returns the first one whose person has the given
// sex; null when neither matches or has no person.
Tindividual *parentOfSex(const TtableauNode &node, QChar sex)
{
    for (int i = 0; i < std::min(2, node.Leaves.count()); ++i)
        if (node.Leaves.at(i)->reference && node.Leaves.at(i)->reference->sex == sex)
            return node.Leaves.at(i)->reference;
    return nullptr;
}

// Turns a person back into its parent node among the first two links; a null person gives null, so
// a missing parent is simply not placed.
TtableauNode *leafOf(const TtableauNode &node, const Tindividual *person)
{
    for (int i = 0; person && i < std::min(2, node.Leaves.count()); ++i)
        if (node.Leaves.at(i)->reference == person)
            return node.Leaves.at(i);
    return nullptr;
}

// The bounding box is taken from the points of the outer arc, the two inner corners and a point
// past the outer edge at the middle angle, 0.4 ring widths out.
QRect plotAreaOf(const TtableauNode &n)
{
    Extremes e;
    QPolygonF outer;
    appendArc(outer, n.Rout, n.aCenter, n.aOuter, step);
    for (const QPointF &p : outer)
        e.addX(p.x()), e.addY(p.y());
    e.add(n.Rin, n.aCenter);
    e.add(n.Rin, n.aOuter);
    // Room for the pointed tip.
    e.add(n.Rout + 0.4 * (n.Rout - n.Rin), (n.aCenter + n.aOuter) / 2);
    return e.rect();
}
} // namespace

TpedigreeCircle::TpedigreeCircle(const TextMetrics &metrics)
    : TpedigreeTableau(QStringLiteral("TpedigreeCircle"), QStringLiteral("pedigreeCircle"), metrics)
{
}

// place hands its already widened width on to the parents, so these factors multiply along a line.
// With fBoxW 100, generations 4, 5 and 6 get rings 120, 144 and 209 wide.
int TpedigreeCircle::ringWidth(int generation, int width)
{
    if (generation == 4 || generation == 5 || generation == 7 || generation == 8)
        return int(std::lround(width * 1.2));
    if (generation == 6)
        return int(std::lround(width * 1.45));
    if (generation >= 10)
        return int(std::lround(width / 1.5));
    return width;
}

void TpedigreeCircle::constructTableau()
{
    // The persons and numbers of the ancestor chart, without its layout and lines.
    TtableauNode *built = buildAncestors();
    if (!built)
        return;
    TtableauNode &root = *built;
    root.Rin = 0;
    // The disc spans 240 degrees, from -30 to 210. The first ring starts 0.325 box widths outside
    // it, and its two halves leave 4.8 degrees free around the top. drawMarriageYear writes the
    // proband's parents' year into that space.
    root.Rout = int(std::lround(1.3 * fBoxW));
    root.aCenter = rad(-30);
    root.aOuter = rad(210);
    const int radius = int(std::lround(1.625 * fBoxW));
    if (TtableauNode *father = leafOf(root, parentOfSex(root, u'M')))
        place(*father, radius, fBoxW, rad(92.4), rad(210));
    if (TtableauNode *mother = leafOf(root, parentOfSex(root, u'F')))
        place(*mother, radius, fBoxW, rad(87.6), rad(-30));
    finish(*this, plotAreaOf);
}

// `c` becomes aCenter, the edge facing the partner's half, and `d` becomes aOuter, the far edge.
// The recursion stops where no parent node is found.
void TpedigreeCircle::place(TtableauNode &node, int radius, int width, double c, double d)
{
    width = ringWidth(node.GenNr, width);
    node.Rin = radius;
    node.Rout = radius + width;
    node.aCenter = c;
    node.aOuter = d;
    // The next ring starts after a gap of fHorizSpacing percent of this ring's width: radius 162,
    // width 100 and spacing 10 give 272.
    const int next = int(std::lround(radius + width * (1 + fHorizSpacing * 0.01)));
    // `gap` is 1 % of the signed angle on each side of the midpoint. For the root's father (92.4
    // to 210 degrees) it is -1.176 degrees. His father then gets 152.4 to 210 and his mother 150.0
    // down to 92.4.
    const double m = (c + d) / 2, delta = c - d, gap = delta * 0.02 / 2;
    // The father takes the half of larger angles, the mother the other; 2 % of the angle between.
    TtableauNode *father = leafOf(node, parentOfSex(node, u'M'));
    TtableauNode *mother = leafOf(node, parentOfSex(node, u'F'));
    if (delta > 0) {
        if (father)
            place(*father, next, width, m + gap, c);
        if (mother)
            place(*mother, next, width, m - gap, d);
    } else {
        if (father)
            place(*father, next, width, m - gap, d);
        if (mother)
            place(*mother, next, width, m + gap, c);
    }
}

QPolygonF TpedigreeCircle::segmentOutline(const TtableauNode &n)
{
    QPolygonF points;
    const double span = n.aOuter - n.aCenter;
    const double h = span >= 0 ? step : -step;
    // `l` lies a tenth of the span in from the partner's edge. Between `l` and aCenter the inner
    // edge is drawn 15 % of the ring width further out, which forms the notch.
    const double l = n.aCenter + 0.1 * span;
    const int w = n.Rout - n.Rin;
    // The inner arc is drawn only when the span is wider than the notch plus one step; otherwise a
    // single corner point stands for it.
    if (std::abs(span) > std::abs(0.1 * span + h))
        appendArc(points, n.Rin, n.aOuter, l + h, step);
    else
        points << QPointF(n.Rin * std::cos(n.aOuter), n.Rin * std::sin(n.aOuter));
    // The notch next to the partner's half.
    appendArc(points, n.Rin + std::lround(0.15 * w), l, n.aCenter, step);
    if (n.Leaves.isEmpty()) {
        appendArc(points, n.Rout, n.aCenter, n.aOuter, step);
        return points;
    }
    // A tip pointing outwards to the parents.
    const double m = (n.aCenter + n.aOuter) / 2;
    const double tip = n.Rout + std::lround(0.1 * w);
    // Spans of up to two steps (4 degrees) are too narrow for arcs on both sides of the tip, so
    // three straight points are used instead.
    if (std::abs(span) > 2 * step) {
        appendArc(points, n.Rout, n.aCenter, m - h, step);
        points << QPointF(tip * std::cos(m), tip * std::sin(m));
        appendArc(points, n.Rout, m + h, n.aOuter, step);
    } else {
        points << QPointF(n.Rout * std::cos(n.aCenter), n.Rout * std::sin(n.aCenter))
               << QPointF(tip * std::cos(m), tip * std::sin(m))
               << QPointF(n.Rout * std::cos(n.aOuter), n.Rout * std::sin(n.aOuter));
    }
    return points;
}

int TpedigreeCircle::PointsInBox(int x, int y) const { return hit(*this, x, y, -pi / 2); }

void TpedigreeCircle::drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint)
{
    if (!touches(*this, node, repaint))
        return;
    // Generation 1 is the central disc: it gets no filled segment, only its text and the parents'
    // marriage year.
    if (node.GenNr <= 1) {
        drawRootText(painter, node);
        drawMarriageYear(painter, node);
        return;
    }
    // A node that place never gave a ring width is not drawn.
    if (node.Rout <= node.Rin)
        return;
    const BoxLook look = boxLook(node);
    fillSegment(painter, *this, segmentOutline(node), look.fill, node.border);
    // The segment is filled even for a hidden person; only the writing is withheld.
    if (publishedDrawing) {
        if (!m_rulesRead)
            readRules();
        if (!Privacy::publishedName(node.suppress, m_privacy))
            return;
    }
    painter.setPen(look.grey ? QColor(Qt::gray) : QColor(Qt::black));
    if (node.GenNr > 5)
        drawMarriageYear(painter, node);
    drawText(painter, node);
    if (node.GenNr <= 5)
        drawMarriageYear(painter, node);
}

namespace {
// The given names as wide as `width` allows: all, else the first followed by the initials of the
// others; a first name that alone does not fit becomes its initial.
QString fitGiven(const QString &given, double width, const std::function<double(const QString &)> &measure)
{
    // For example, "Anna Maria Luise" becomes "Anna M L", or "Anna M" if that is all that fits.
    // Words that start with a bracket or slash give no initial and are skipped. Empty or all-blank
    // given names give an empty text.
    if (measure(given) <= width)
        return given;
    const QStringList words = given.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const auto initial = [](const QString &word) {
        return QStringLiteral("([/\\").contains(word[0]) ? QString() : QString(word[0]);
    };
    QString text = words[0];
    if (measure(text) > width)
        return initial(text).isEmpty() ? text : initial(text);
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString more = initial(words[i]);
        if (more.isEmpty())
            continue;
        if (measure(text + u' ' + more) > width)
            break;
        text += u' ' + more;
    }
    return text;
}
} // namespace

void TpedigreeCircle::drawText(QPainter &painter, const TtableauNode &node) const
{
    const Tindividual *person = node.reference;
    // Rings from generation 10 outwards carry no text.
    if (!person || node.GenNr >= 10)
        return;
    FontSpec font{fFontname, fontSize(node.GenNr)};
    FontSpec small{fFontname, font.pointSize - 1};
    const auto measure = [&](const QString &text) { return metrics().width(text, font); };
    const QString given = person->name.givenNames;
    QString family = person->name.prefixes();
    family += (family.isEmpty() ? QString() : QStringLiteral(" ")) + person->name.surname;
    // The full name fitted to a width: the family name part first, the given names in what is left.
    const auto fitted = [&](double width) {
        QString f = family;
        if (measure(f) > width)
            f = shortenName(f, width, font);
        const QString g = fitGiven(given, width - measure(QStringLiteral(" ") + f), measure);
        return g.isEmpty() ? f : f.isEmpty() ? g : g + u' ' + f;
    };
    bool birthShown = true;
    if (publishedDrawing && node.suppress)
        birthShown = m_privacy.RevealBirth();
    QString years = birthShown ? lifeYears(person) : QString();
    const QString general = person->GeneralName();
    const double span = std::abs(node.aOuter - node.aCenter);
    const double h = metrics().height(QStringLiteral("gf"), font);
    painter.setFont(TextFonts::font(font));

    if (node.GenNr <= 5) {
        // Along the ring, reading clockwise; below the horizontal counter-clockwise, mirrored about
        // the ring's middle, so that no text stands on its head and the lines keep their order.
        const double middle = (node.aCenter + node.aOuter) / 2;
        const bool below = std::sin(middle) < 0;
        const auto arc = [&](double r, const QString &text, const FontSpec &f) {
            drawOnArc(painter, metrics(), f, xC, yC, below ? node.Rin + node.Rout - r : r, middle, text, !below);
        };
        const int t = node.Rout - node.Rin;
        // `lines` is how many text lines of height h fit across the ring. With one line or fewer,
        // the years are dropped and the baseline moves half a line inwards.
        const int lines = int(t / h);
        double p = node.Rin + h + t / 2.0;
        if (lines <= 1) {
            years.clear();
            p -= h / 2;
        }
        // p * span is the arc length at radius p; 5 units are kept free as a margin.
        if (p * span - 5 > measure(general)) {
            arc(p, general, font);
        } else if (lines < 2) {
            arc(p, fitted(p * span - 5), font);
        } else {
            // Centres three lines (given names, family name, years) across the ring. With Rin 200,
            // t 60 and h 15 the baselines fall at 253.5, 238.5 and 223.5.
            p = t + node.Rin - (t - 3 * h) / 2 + 1;
            arc(p, fitGiven(given, p * span - 5, measure), font);
            p -= h;
            arc(p, measure(family) > p * span - 5 ? shortenName(family, p * span - 5, font) : family, font);
        }
        if (!years.isEmpty()) {
            p -= h;
            painter.setFont(TextFonts::font(small));
            // Life years that are too long for the arc are cut down to the birth year alone.
            if (metrics().width(years, small) > span * p)
                years = QString::number(person->birthYr());
            arc(p, years.trimmed(), small);
        }
        return;
    }

    // Generations 6 to 9: along the radius, reading outwards on the right half and inwards (turned
    // half a circle) on the left, so that no line stands on its head.
    const double f = (node.Rin + node.Rout) / 2.0;
    // In the radial branch the ring's thickness is the line length and the angle holds the lines.
    // `l` is one line height as an angle at the mid radius: h 12 at f 500 gives 0.024 rad.
    const double width = std::lround(0.9 * (node.Rout - node.Rin)) - 5;
    const double middle = (node.aCenter + node.aOuter) / 2;
    const bool right = middle <= pi / 2;
    const double l = (right ? 1 : -1) * h / f;
    const double turn = right ? middle : middle - pi;
    const auto line = [&](double offset, const QString &text) {
        const double a = middle + offset;
        drawRotated(painter, xC + f * std::cos(a), yC - f * std::sin(a), turn, text);
    };
    QStringList names;
    // A segment narrower than two lines gets one fitted line only.
    if (span < 2 * std::abs(l)) {
        line(0, fitted(width));
        return;
    }
    if (measure(general) <= width)
        names << general;
    else if (span > 3 * std::abs(l))
        names << fitGiven(given, width, measure) << (measure(family) > width ? shortenName(family, width, font) : family);
    else
        names << fitted(width);
    // The years are added only when one more line fits across the angle and the years fit the
    // length.
    if (!years.isEmpty() && span > (names.size() + 1) * std::abs(l) && metrics().width(years.trimmed(), small) <= width)
        names << years.trimmed();
    // Spreads the lines evenly about the middle angle: three lines sit at l, 0 and -l.
    double offset = (names.size() - 1) * l / 2;
    for (qsizetype i = 0; i < names.size(); ++i, offset -= l) {
        if (i == names.size() - 1 && names[i] == years.trimmed() && !years.isEmpty())
            painter.setFont(TextFonts::font(small));
        line(offset, names[i]);
    }
}

void TpedigreeCircle::drawRootText(QPainter &painter, const TtableauNode &node) const
{
    const Tindividual *person = node.reference;
    if (!person)
        return;
    if (publishedDrawing) {
        if (!m_rulesRead)
            readRules();
        if (!Privacy::publishedName(node.suppress, m_privacy))
            return;
    }
    const FontSpec bold{fFontname, 12, true};
    const FontSpec normal{fFontname, 11};
    // The disc's diameter is the room; any text wider than that is broken up into one word per
    // line.
    const double room = 2 * node.Rout;
    const double h = metrics().height(QStringLiteral("gf"), bold);
    const auto words = [&](const QString &text) {
        return metrics().width(text, bold) <= room ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts);
    };
    QStringList lines = words(person->name.givenNames);
    const QString prefixes = person->name.prefixes(), surname = person->name.surname;
    const QString family = prefixes.isEmpty() ? surname : prefixes + u' ' + surname;
    if (metrics().width(family, bold) <= room)
        lines << family;
    else
        lines << (prefixes.isEmpty() ? QStringList() : QStringList{prefixes}) << words(surname);
    // Drops empty entries, such as missing given names, so that no blank lines are drawn.
    lines.removeAll(QString());
    // Lines start two line heights above the centre; the years follow half a line below the last
    // one.
    double y = yC - 2 * h;
    painter.setPen(Qt::black);
    painter.setFont(TextFonts::font(bold));
    for (const QString &line : lines) {
        drawRotated(painter, xC, y, 0, line);
        y += h;
    }
    const bool birthShown = !publishedDrawing || !node.suppress || m_privacy.RevealBirth();
    const QString years = birthShown ? lifeYears(person).trimmed() : QString();
    if (!years.isEmpty()) {
        painter.setFont(TextFonts::font(normal));
        drawRotated(painter, xC, y + h / 2, 0, years);
    }
}

void TpedigreeCircle::drawMarriageYear(QPainter &painter, const TtableauNode &node) const
{
    // Written only for nodes with exactly two parent links, up to generation 7, and only for a
    // known year above 0.
    if (node.Leaves.count() != 2 || !node.reference || !node.reference->BirthFamily() || node.GenNr > 7)
        return;
    const int year = node.reference->BirthFamily()->StartedInYear();
    if (year <= 0)
        return;
    // The father's node is used only for its radii; place gives both parents the same Rin and
    // Rout.
    const TtableauNode &father = *node.Leaves.at(0);
    // A published picture shows no date of a couple the privacy rules hide (only a revealed
    // birth year is shown of a hidden person; a marriage year never is).
    if (publishedDrawing && (father.suppress || node.Leaves.at(1)->suppress))
        return;
    // Nor anything in the disc of a proband whose name is not published.
    if (publishedDrawing && node.GenNr <= 1 && !Privacy::publishedName(node.suppress, m_privacy))
        return;
    const FontSpec font{fFontname, node.GenNr <= 1 ? 12 : fontSize(node.GenNr) - 1};
    const double h = metrics().height(QStringLiteral("gf"), font);
    const double outer = node.GenNr <= 1 ? node.Rout : node.Rout + 0.1 * (node.Rout - node.Rin);
    // The year sits midway between this node's tip (or the disc's edge) and the notched inner edge
    // of the parents' ring, drawn a quarter line inwards.
    const double r = (std::lround(outer) + std::lround(father.Rin + 0.15 * (father.Rout - father.Rin)) + h) / 2 - h / 4;
    painter.setFont(TextFonts::font(font));
    painter.setPen(Qt::black);
    // Below the horizontal read counter-clockwise, the digits then standing inwards of the baseline.
    const double middle = node.GenNr <= 1 ? pi / 2 : (node.aCenter + node.aOuter) / 2;
    const bool below = std::sin(middle) < 0;
    // Text read counter-clockwise has its digits inwards of the baseline, so the radius is raised
    // by 0.8 line heights to keep it in the same band.
    drawOnArc(painter, metrics(), font, xC, yC, below ? r + 0.8 * h : r, middle, QString::number(year), !below);
}
