/*
 * Draws the descendant chart as nested ring sectors. constructTableau builds the descendant nodes,
 * counts the end points below each node bottom-up, fixes the root's disc and hands it to divide.
 * divide gives each child a share of its parent's angle in proportion to its end points, and
 * places the next ring further out. drawNode fills each segment's outline and writes text into it,
 * choosing radial or tangential lines by the segment's shape. segmentLines, fitGivenNames and
 * fitPartnerName cut names down to the measured width, and the privacy helpers decide which names
 * appear on a published drawing.
 */
#include "charts/genealogy_circle.h"

#include "charts/circle_drawing.h"

#include "model/family.h"
#include "model/individual.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace CircleDrawing;

namespace {
const double step = rad(4); // the outline's arcs are walked in 4-degree steps

// The rectangle round the sampled outline points of a node's segment, handed to finish as that
// node's plot area.
QRect plotAreaOf(const TtableauNode &n)
{
    Extremes e;
    QPolygonF points = TgenealogyCircle::segmentOutline(n);
    for (const QPointF &p : points)
        e.addX(p.x()), e.addY(p.y());
    return e.rect();
}

// Whether the family has a child.
bool hasChildren(const Tfamily *family) { return family && family->childCount() > 0; }

// The families of the person that have children.
QList<const Tfamily *> familiesWithChildren(const Tindividual &person)
{
    QList<const Tfamily *> found;
    for (int f = 0; f < person.FAMSlist.count(); ++f)
        if (hasChildren(person.getFAMS(f)))
            found << person.getFAMS(f);
    return found;
}

// The partner of `person` in `family`; nullptr when none.
const Tindividual *partnerIn(const Tindividual &person, const Tfamily *family)
{
    // Only the first FAMS entry equal to the family counts, and the partner is looked up by that
    // index.
    for (int f = 0; f < person.FAMSlist.count(); ++f)
        if (person.getFAMS(f) == family)
            return person.partner(f);
    return nullptr;
}
} // namespace

TgenealogyCircle::TgenealogyCircle(const TextMetrics &metrics)
    : TgenealogyTableau(QStringLiteral("TgenealogyCircle"), QStringLiteral("genealogyCircle"), metrics)
{
}

void TgenealogyCircle::constructTableau()
{
    TtableauNode *root = buildDescendants();
    if (!root)
        return;
    // End points below each node, bottom-up: Nodes lists the chart generation by generation.
    for (int i = Nodes.count() - 1; i >= 0; --i) {
        TtableauNode &n = *Nodes.at(i);
        n.endNodes = 0;
        for (const TtableauNode *leaf : n.Leaves)
            n.endNodes += leaf->endNodes;
        // A childless node counts as one end point, so each node gets some angle. A parent whose
        // three children have 1, 3 and 1 end points gets 5.
        n.endNodes = std::max(n.endNodes, 1);
    }
    // The root is a full disc of 1.3 box widths. Its angle runs from 120 to 420 degrees, 300
    // degrees counter-clockwise with y up, which leaves the 60 degrees between 60 and 120 open at
    // the top.
    root->Rin = 0;
    root->Rout = int(std::lround(1.3 * fBoxW));
    root->aOuter = rad(120);
    root->aCenter = rad(420);
    // The first ring starts 0.325 box widths beyond the disc (1.625 − 1.3), and each ring is one
    // box width deep.
    divide(*root, int(std::lround(1.625 * fBoxW)), fBoxW);
    finish(*this, plotAreaOf);
}

void TgenealogyCircle::divide(TtableauNode &node, int radius, int width)
{
    // Each end point gets u radians and each of the k+1 gaps a tenth of u. With 300 degrees, 5 end
    // points and 3 children, u = 300/(5+0.4) ≈ 55.6 degrees and each gap ≈ 5.6 degrees, which sums
    // back to 300.
    const int k = node.Leaves.count();
    if (k == 0)
        return;
    // A tenth of a unit before the first child, between the children and after the last.
    const double u = (node.aCenter - node.aOuter) / (node.endNodes + (k + 1) * 0.1);
    double position = node.aOuter + 0.1 * u;
    // The next ring begins past this one's width plus fHorizSpacing percent of it. With radius
    // 200, width 100 and spacing 20, the children span 200..300 and the grandchildren start at
    // 320.
    const int next = int(std::lround(radius + width * (1 + fHorizSpacing * 0.01)));
    for (TtableauNode *leaf : node.Leaves) {
        // aOuter holds the child's first angle and aCenter its last; segmentOutline and the text
        // code read them that way.
        leaf->aOuter = position;
        position += leaf->endNodes * u;
        leaf->aCenter = position;
        leaf->Rin = radius;
        leaf->Rout = radius + width;
        // The recursion splits this child's own angle range among its children, one ring further
        // out.
        divide(*leaf, next, width);
        position += 0.1 * u;
    }
}

QPolygonF TgenealogyCircle::segmentOutline(const TtableauNode &n)
{
    QPolygonF points;
    // The inner arc runs forward and the outer arc back, so the points go once round the sector as
    // a closed polygon.
    appendArc(points, n.Rin, n.aOuter, n.aCenter, step);
    appendArc(points, n.Rout, n.aCenter, n.aOuter, step);
    return points;
}

int TgenealogyCircle::PointsInBox(int x, int y) const { return hit(*this, x, y, pi / 2); }

bool TgenealogyCircle::nameShown(const TtableauNode &node) const
{
    // Privacy applies only to published drawings. The rules are read on first need, so m_privacy
    // holds them only after readRules.
    if (!publishedDrawing)
        return true;
    if (!m_rulesRead)
        readRules();
    return Privacy::publishedName(node.suppress, m_privacy);
}

bool TgenealogyCircle::partnerShown(const Tindividual *partner) const
{
    if (!publishedDrawing)
        return true;
    if (!m_rulesRead)
        readRules();
    return Privacy::publishedName(suppressed(partner), m_privacy);
}

void TgenealogyCircle::drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint)
{
    if (!touches(*this, node, repaint))
        return;
    // Generation 1, the proband, is the centre disc: it gets centred text and marriage numbers but
    // no filled segment.
    if (node.GenNr <= 1) {
        drawRootText(painter, node);
        drawMarriageNumbers(painter, node);
        return;
    }
    // A segment with no depth is skipped, text and numbers included.
    if (node.Rout <= node.Rin)
        return;
    const BoxLook look = boxLook(node);
    fillSegment(painter, *this, segmentOutline(node), look.fill, node.border);
    // A suppressed name on a published drawing leaves its segment filled but empty, without
    // marriage numbers.
    if (!nameShown(node))
        return;
    painter.setPen(look.grey ? QColor(Qt::gray) : QColor(Qt::black));
    drawSegmentText(painter, node);
    drawMarriageNumbers(painter, node);
}

namespace {
// The initial a given name gives: its first letter ("IJ" for "Ij..."), none for a word in brackets.
QString initialOf(const QString &word)
{
    // The cases are checked in order. An empty or bracketed word gives nothing, "Ij"/"IJ" gives
    // "IJ", and otherwise the first letter anywhere in the word counts, so "-Anna" gives "A". A
    // word without letters gives nothing.
    if (word.isEmpty() || word[0] == u'(')
        return QString();
    if (word.size() > 1 && word[0] == u'I' && (word[1] == u'j' || word[1] == u'J'))
        return QStringLiteral("IJ");
    for (const QChar c : word)
        if (c.isLetter())
            return QString(c);
    return QString();
}

// The initials of `words` from `from` on, each followed by a blank.
QString initialsOf(const QStringList &words, qsizetype from)
{
    // Words "Jan Pieter Klaas" from index 1 give "P K ", with the trailing blank.
    QString s;
    for (qsizetype i = from; i < words.size(); ++i)
        if (const QString initial = initialOf(words[i]); !initial.isEmpty())
            s += initial + u' ';
    return s;
}
} // namespace

QString TgenealogyCircle::fitGivenNames(const QString &given, double width, const FontSpec &font) const
{
    const auto measure = [&](const QString &text) { return metrics().width(text, font); };
    if (measure(given) <= width)
        return given;
    const QStringList words = given.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    // A first name too wide on its own is shortened, and the other names are dropped.
    if (measure(words[0]) > width)
        return shortenName(words[0], width, font);
    // The first name with the initials of all the others, or with none.
    const QString withInitials = (words[0] + u' ' + initialsOf(words, 1)).trimmed();
    return measure(withInitials) <= width ? withInitials : words[0];
}

QString TgenealogyCircle::fitPartnerName(const Tindividual &partner, double width, const FontSpec &font) const
{
    const auto measure = [&](const QString &text) { return metrics().width(text, font); };
    QString family = partner.name.prefixes();
    // Prefixes and surname are joined by one blank only when there are prefixes, then trimmed.
    family += (family.isEmpty() ? QString() : QStringLiteral(" ")) + partner.name.surname;
    family = family.trimmed();
    const QString given = partner.name.givenNames.trimmed();
    // With no family name, the given names are shortened as a whole.
    if (family.isEmpty())
        return shortenName(given, width, font);
    // The surname is kept whole as long as it fits: the given names give way first.
    if (measure(family) > width)
        return shortenName(family, width, font);
    if (given.isEmpty())
        return family;
    // The room for the given names is what the family name and one blank leave.
    const double room = width - measure(family) - measure(QStringLiteral(" "));
    if (measure(given) <= room)
        return given + u' ' + family;
    const QStringList words = given.split(u' ', Qt::SkipEmptyParts);
    const QString first = words.value(0);
    // Even the first given name does not fit beside the family name. The fallbacks are all
    // initials before it ("J P Dijk"), then the first initial alone ("J Dijk"), then the family
    // name alone.
    if (measure(first) > room) {
        if (const QString all = initialsOf(words, 0) + family; measure(all) <= width)
            return all;
        if (const QString one = initialOf(first) + u' ' + family; !initialOf(first).isEmpty() && measure(one) <= width)
            return one;
        return family;
    }
    const QString others = initialsOf(words, 1);
    // The others' initials go between the first name and the family name only if they fit in what
    // the first name and a blank leave. others ends with its own blank, giving "Jan P K Dijk".
    if (!others.isEmpty() && measure(others) <= room - measure(QStringLiteral(" ")) - measure(first))
        return first + u' ' + others + family;
    return first + u' ' + family;
}

QStringList TgenealogyCircle::segmentLines(const Tindividual &person, int lines, double width, const FontSpec &font) const
{
    const auto measure = [&](const QString &text) { return metrics().width(text, font); };
    // The name takes at most two lines. It is the general name if that fits. Otherwise, with one
    // line, it is the box name with its line breaks turned to blanks and shortened; with more
    // lines, the fitted given names on one line and the shortened family name on the next.
    const auto name = [&](int count) {
        const QString general = person.GeneralName();
        if (measure(general) <= width)
            return QStringList{general};
        if (count <= 1)
            return QStringList{shortenName(boxName(&person).replace(QLatin1String("&nbsp;<br>"), QLatin1String(" ")), width, font)};
        QString family = person.name.prefixes();
        family += (family.isEmpty() ? QString() : QStringLiteral(" ")) + person.name.surname;
        return QStringList{fitGivenNames(person.name.givenNames, width, font), shortenName(family, width, font)};
    };
    const QList<const Tfamily *> families = familiesWithChildren(person);
    const int k = int(families.size());
    if (lines <= 1 || k == 0)
        return name(lines);
    // The partners of the families with children, numbered when there are several.
    const auto partnerText = [&](int index, double room) {
        const Tindividual *partner = partnerIn(person, families[index]);
        return partner && partnerShown(partner) ? fitPartnerName(*partner, room, font) : QString();
    };
    QStringList result;
    // With fewer lines than the partners plus one, the name takes the first lines and the last
    // line holds every partner side by side. Each partner gets an equal share of the width, less
    // the width of a numbered "x(3)  " prefix. Here lines is at least 2, so the name keeps a line.
    if (lines < k + 1) {
        result = name(lines - 1).mid(0, lines - 1);
        QString joined;
        for (int i = 0; i < k; ++i) {
            const QString prefix = k == 1 ? QStringLiteral("x ") : QStringLiteral("x(%1) ").arg(i + 1);
            const QString partner = partnerText(i, width / k - measure(QStringLiteral("x(3)  ")));
            if (!partner.isEmpty())
                joined += prefix + partner + u' ';
        }
        result << joined.trimmed();
        return result;
    }
    // With at least k+2 lines, an "x" line of its own separates name and partners; with exactly
    // k+1, each partner line starts with "x ". For k=2 and 5 lines: two name lines, "x", "(1) …",
    // "(2) …". For k=2 and 3 lines: one name line, "x (1) …", "x (2) …".
    const bool ownLine = lines >= k + 2;
    result = name(ownLine ? lines - k - 1 : lines - k).mid(0, ownLine ? lines - k - 1 : lines - k);
    if (ownLine)
        result << QStringLiteral("x");
    for (int i = 0; i < k; ++i) {
        QString prefix = ownLine ? QString() : QStringLiteral("x ");
        if (k > 1)
            prefix += QStringLiteral("(%1) ").arg(i + 1);
        const QString partner = partnerText(i, width - measure(prefix));
        // A partner whose name is not published leaves the line without a name.
        result << (partner.isEmpty() ? prefix.trimmed() : prefix + partner);
    }
    return result;
}

void TgenealogyCircle::drawSegmentText(QPainter &painter, const TtableauNode &node) const
{
    if (!node.reference)
        return;
    // t is the segment's depth and a the length of its inner arc (Rin times the angle), each less
    // a 2-pixel margin.
    const int t = node.Rout - node.Rin - 2;
    const int a = std::max(int(node.Rin * (node.aCenter - node.aOuter)) - 2, 0);
    FontSpec font{fFontname, fFontsize};
    int h = int(std::ceil(metrics().height(QStringLiteral("fg"), font)));
    if (h <= 0 || fFontsize <= 0)
        return;
    // Text runs along the longer direction: radially when the inner arc is shorter than the depth.
    const bool radial = a < t;
    int lines = 0;
    double width = 0;
    if (radial) {
        if (a < h) {
            // A radial segment narrower than one line gets a single line in a font scaled by a/h.
            // A 6-pixel arc with h 12 and size 10 gives size 5; a size of 0 draws nothing.
            font.pointSize = a * fFontsize / h;
            if (font.pointSize <= 0)
                return;
            h = int(std::ceil(metrics().height(QStringLiteral("fg"), font)));
            lines = 1;
        } else {
            lines = a / h;
        }
        width = t;
    } else {
        // Along the ring the lines stack across the depth, and each may be as long as the inner
        // arc.
        lines = t / h;
        width = a;
    }
    if (lines <= 0)
        return;
    const QStringList text = segmentLines(*node.reference, lines, width, font);
    painter.setFont(TextFonts::font(font));
    const double middle = (node.aCenter + node.aOuter) / 2;
    const int n = int(text.size());
    if (!radial) {
        // Along the ring, reading counter-clockwise: upright at the bottom. Above the horizontal
        // clockwise, mirrored about the ring's middle, so that no text stands on its head.
        const bool above = std::sin(middle) > 0;
        const double ascent = metrics().height(QStringLiteral("A"), font) * 0.8;
        // The block is centred between Rin and Rout. With Rin 200, Rout 300, h 12 and 3 lines,
        // base = round((500 − 36)/2) = 232, and the first baseline lies at 232 plus the ascent.
        const double base = std::lround(((node.Rin + node.Rout) - double(h) * n) * 0.5);
        for (int k = 0; k < n; ++k) {
            const double r = base + h * k + ascent;
            // Mirroring the radius above the horizontal keeps the first line on top on both
            // halves: innermost at the bottom, outermost above.
            drawOnArc(painter, metrics(), font, xC, yC, above ? node.Rin + node.Rout - r : r, middle, text[k], above);
        }
        return;
    }
    // Along the radius: reading outwards on the right half, inwards on the left.
    const double mid = std::lround((node.Rin + node.Rout) * 0.5);
    // The angle is reduced first because the root's range reaches 420 degrees. The left half is
    // then between 90 and 270 degrees.
    const double normalized = std::fmod(middle, 2 * pi);
    const bool left = normalized > pi / 2 && normalized < 3 * pi / 2;
    // Neighbouring lines are one line height apart, measured along the arc at Rin (h/Rin radians).
    // The step is mirrored on the left, and Rin is taken as at least 1 so the centre never divides
    // by zero.
    const double lineStep = double(h) / std::max(node.Rin, 1) * (left ? -1 : 1);
    for (int k = 0; k < n; ++k) {
        const double angle = middle + ((n - 1) / 2.0 - k) * lineStep;
        // Text on the left half is turned half a turn so it does not stand on its head.
        drawRotated(painter, xC + mid * std::cos(angle), yC - mid * std::sin(angle), left ? middle - pi : middle, text[k]);
    }
}

void TgenealogyCircle::drawRootText(QPainter &painter, const TtableauNode &node) const
{
    const Tindividual *person = node.reference;
    if (!person || !nameShown(node))
        return;
    const FontSpec bold{fFontname, fFontsize + 2, true};
    // This is integer arithmetic: Rout 130 gives 227 pixels.
    const double room = node.Rout * 7 / 4;
    // A text that fits stays on one line; otherwise each word gets its own line.
    const auto words = [&](const QString &text) {
        return metrics().width(text, bold) <= room ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts);
    };
    struct Line {
        QString text;
        FontSpec font;
    };
    QList<Line> lines;
    for (const QString &w : words(person->name.givenNames))
        lines << Line{w, bold};
    const QString prefixes = person->name.prefixes(), surname = person->name.surname;
    const QString family = prefixes.isEmpty() ? surname : prefixes + u' ' + surname;
    // The family name goes on one line if it fits. Otherwise the prefixes take a line of their own
    // and the surname is split into words.
    if (metrics().width(family, bold) <= room) {
        lines << Line{family, bold};
    } else {
        if (!prefixes.isEmpty())
            lines << Line{prefixes, bold};
        for (const QString &w : words(surname))
            lines << Line{w, bold};
    }
    const FontSpec small{fFontname, fFontsize - 2}, middle{fFontname, fFontsize - 1};
    // nameShown above has already read the privacy rules, so m_privacy is current here.
    const bool birthShown = !publishedDrawing || !node.suppress || m_privacy.RevealBirth();
    if (const QString years = lifeYears(person).trimmed(); birthShown && !years.isEmpty())
        lines << Line{years, small};
    const QList<const Tfamily *> families = familiesWithChildren(*person);
    if (!families.isEmpty())
        lines << Line{QStringLiteral("x"), middle};
    // The count covers all families, not only those with children, so the numbers match the FAMS
    // index used by drawMarriageNumbers.
    const bool several = person->FAMSlist.count() > 1;
    for (int f = 0; f < person->FAMSlist.count(); ++f) {
        const Tindividual *partner = person->partner(f);
        if (!hasChildren(person->getFAMS(f)) || !partner || !partnerShown(partner))
            continue;
        const QString prefix = several ? QStringLiteral("(%1) ").arg(f + 1) : QString();
        const double w = room - (several ? metrics().width(QStringLiteral("(3) "), small) : 0);
        lines << Line{prefix + fitPartnerName(*partner, w, small), small};
    }
    const double h = metrics().height(QStringLiteral("fg"), bold);
    // The lines are centred on the centre and all spaced by the bold line height, including the
    // smaller ones. Five lines start two heights above yC.
    double y = yC - (lines.size() - 1) * h / 2;
    painter.setPen(Qt::black);
    for (const Line &line : lines) {
        painter.setFont(TextFonts::font(line.font));
        drawRotated(painter, xC, y, 0, line.text);
        y += h;
    }
}

void TgenealogyCircle::drawMarriageNumbers(QPainter &painter, const TtableauNode &node) const
{
    const Tindividual *person = node.reference;
    // Numbers appear only for a person with two or more families with children.
    if (!person || node.Leaves.isEmpty() || familiesWithChildren(*person).size() < 2 || !nameShown(node))
        return;
    const FontSpec font{fFontname, 8};
    // Read counter-clockwise, the digits stand inwards of their baseline: just inside the children's ring.
    const double r = node.Leaves.at(0)->Rin - 2;
    painter.setFont(TextFonts::font(font));
    painter.setPen(Qt::gray);
    // Each child's segment carries the number of the first of the person's families it belongs to.
    for (const TtableauNode *leaf : node.Leaves) {
        // A child is numbered by the FAMS index + 1 of the first family that lists it.
        for (int f = 0; f < person->FAMSlist.count(); ++f) {
            const Tfamily *family = person->getFAMS(f);
            bool found = false;
            for (int c = 0; family && c < family->childCount() && !found; ++c)
                found = family->getChild(c) == leaf->reference;
            if (found) {
                drawOnArc(painter, metrics(), font, xC, yC, r, (leaf->aCenter + leaf->aOuter) / 2, QString::number(f + 1),
                          false);
                break;
            }
        }
    }
}
