/*
 * Builds the family browser's nearby-family chart. It places boxes for the focus person, parents
 * and four grandparents, and for each partnership the partner and the children. Lines join the
 * boxes, and row captions and IDs stand on the left. Positions are given in grid units around the
 * origin; scaleElements turns them into pixels using Xscale and Yscale (unitX, unitY) and the
 * centre xC, yC. Each construction empties the hint cache, which hintFor then fills on demand.
 * With published rules set, the rules mark each node as suppressed or not, and boxLook draws
 * suppressed nodes with the published look.
 */
#include "tableau/family_paint_area.h"

#include "model/family.h"
#include "model/individual.h"

#include "foundation/ui_text.h"

#include <cmath>

// Looks up the six catalogue keys once; the results are kept in `labels` for the next
// construction.
FamilyLabels FamilyLabels::fromCatalogue(const TUI &ui)
{
    return {ui.getValue(QStringLiteral("Child")),   ui.getValue(QStringLiteral("Parents")),
            ui.getValue(QStringLiteral("Grandparents")), ui.getValue(QStringLiteral("Partner")),
            ui.getValue(QStringLiteral("Focus")),   ui.getValue(QStringLiteral("legitimated"))};
}

TfamilyPaintArea::TfamilyPaintArea(const TextMetrics &metrics) : TpaintArea(metrics)
{
    fFontname = QStringLiteral("MS Sans Serif");
    fFontsize = 9;
    // 96 rather than 80 pixels: most given name and surname pairs then fit whole, and boxes one
    // grid unit apart (52.5 pixels) still keep a gap between them.
    fBoxW = 96;
    fBoxH = 18;
    // Each grid unit is 52.5 pixels wide and 32 high.
    Xscale = unitX;
    Yscale = unitY;
    xC = int(centreX);
    yC = int(centreY);
}

// A null person, or a name that is empty after its whitespace is collapsed, shows as "?".
QString TfamilyPaintArea::boxName(const Tindividual *person)
{
    if (!person)
        return QStringLiteral("?");
    const QString name = person->GeneralName().simplified();
    return name.isEmpty() ? QStringLiteral("?") : name;
}

// Each call starts over: the hints are dropped and the title is emptied, so a null focus leaves a
// drawing with no title.
void TfamilyPaintArea::ConstructFamily(Tindividual *focus, QSize parentSize)
{
    prepare();
    m_hints.clear();
    title->txt.clear();
    paintSize = parentSize;
    if (!focus)
        return;

    const Colors::Color male = sexColor(QLatin1Char('M')), female = sexColor(QLatin1Char('F'));
    auto box = [&](float x, float y, Tindividual *person, Colors::Color color, TtableauNode *stem) {
        // A missing person still gets a box, in the background colour and with "?" as its text.
        // The node joins its stem's Leaves, so removing the stem also removes it.
        TtableauNode *node = newNode(x, y, person ? color : bgColor, boxName(person), stem, person);
        node->suppress = published && person && Privacy::SuppressPerson(person, *published);
        if (stem)
            stem->Leaves.add(node);
        return node;
    };
    // Lines from the lower box up to the row of the upper one, then across to it.
    auto link = [&](float x0, float y0, float x1, float y1, TpenStyle style = psSolid) {
        TdrawConnection *c = newLine(x0, y0, x1, y1);
        // A link between different columns is drawn with a corner; a link within one column stays
        // straight.
        if (x0 != x1)
            c->connectType = ctCorner;
        c->style = style;
    };
    auto leftText = [&](float x, float y, const QString &text) { newPlainTxt(x, y, tpLeft, text); };

    // Row 0 holds the focus. Parents sit one row up at x -2 and 2, and grandparents two rows up at
    // -3, -1, 1 and 3. Row captions go at x -7 and IDs at -5.8.
    TtableauNode *focusNode = box(0, 0, focus, sexColor(focus->sex), nullptr);
    Tindividual *father = focus->father, *mother = focus->mother;
    TtableauNode *fatherNode = box(-2, -1, father, male, focusNode);
    TtableauNode *motherNode = box(2, -1, mother, female, focusNode);
    link(0, 0, -2, -1);
    link(0, 0, 2, -1);
    box(-3, -2, father ? father->father : nullptr, male, fatherNode);
    box(-1, -2, father ? father->mother : nullptr, female, fatherNode);
    link(-2, -1, -3, -2);
    link(-2, -1, -1, -2);
    box(1, -2, mother ? mother->father : nullptr, male, motherNode);
    box(3, -2, mother ? mother->mother : nullptr, female, motherNode);
    link(2, -1, 1, -2);
    link(2, -1, 3, -2);
    leftText(-7, -2, labels.grandparents);
    leftText(-7, -1, labels.parents);
    leftText(-7, 0, labels.focus);
    leftText(-5.8f, 0, focus->ID);

    title->txt = boxName(focus);
    // When the published rules hide the focus person's name, the title shows the rules' phrase
    // instead of the name.
    if (published && !Privacy::publishedName(focusNode->suppress, *published))
        title->txt = Privacy::suppressedNamePhrase(*focus, *published);
    title->position = tpCenter;
    title->xP = int(centreX);
    title->yP = 15;
    title->attributes.fontName = fFontname;
    title->attributes.fontSize = fFontsize + 4;
    title->attributes.fontStyle = fsBold;

    float y = 0;
    int childNumber = 0;
    // Each partnership moves one row down. The partner goes at x 3 in the female colour when the
    // focus is the husband, otherwise at -3 in the male colour.
    for (int f = 0; f < focus->FAMSlist.count(); ++f) {
        Tfamily *family = focus->getFAMS(f);
        if (!family)
            continue;
        y += 1;
        const bool partnerRight = family->husbandREF == focus;
        Tindividual *partner = family->PartnerOf(focus);
        const float px = partnerRight ? 3 : -3;
        box(px, y, partner, partnerRight ? female : male, focusNode);
        link(0, 0, 0, y, psDot);
        link(0, y, px, y, psDot);
        leftText(-7, y, labels.partner);
        if (partner)
            leftText(-5.8f, y, partner->ID);
        // The family ID sits beside the focus column on the partner's side, padded by two spaces.
        if (partnerRight)
            newPlainTxt(0, y, tpRight, family->ID + QStringLiteral("  "));
        else
            newPlainTxt(0, y, tpLeft, QStringLiteral("  ") + family->ID);

        const float cx = partnerRight ? 1 : -1;
        const float familyY = y;
        for (int c = 0; c < family->childCount(); ++c) {
            Tindividual *child = family->getChild(c);
            if (!child)
                continue;
            // Children step 0.75 row apart in column 1 or -1, and the numbering continues across
            // all families. Example: a first family at row 1 with two children puts them at 1.75
            // and 2.5, and the next family at 3.5.
            y += 0.75f;
            TtableauNode *node = box(cx, y, child, sexColor(child->sex), focusNode);
            QString id = child->ID;
            // A legitimated child gets the word after its ID and a grey border.
            if (child->TypeOfFamilyLink(family) == QLatin1String("LEGI")) {
                id += QStringLiteral("   (") + labels.legitimated + QLatin1Char(')');
                node->border = Colors::rgb(128, 128, 128);
            }
            leftText(-7, y, labels.child + QLatin1Char(' ') + QString::number(++childNumber));
            leftText(-5.8f, y, id);
        }
        // The dotted child line is drawn only when the family had at least one child shown.
        if (y > familyY)
            link(cx, familyY, cx, y, psDot);
    }

    scaleElements();
    // Wide enough for the outer grandparent boxes, high enough for the last row.
    const int width = int(std::ceil(3 * unitX + centreX)) + fBoxW / 2 + 10;
    const int height = int(std::ceil((y + 1.5f) * unitY + centreY));
    // A parentSize larger than the drawing is kept.
    paintSize = paintSize.expandedTo(QSize(width, height));
}

TpaintArea::BoxLook TfamilyPaintArea::boxLook(const TtableauNode &node) const
{
    const BoxLook look = TpaintArea::boxLook(node);
    return published ? publishedLook(look, node.suppress, *published, bgColor) : look;
}

Tindividual *TfamilyPaintArea::personAt(int x, int y) const
{
    // A negative index means no box holds the point.
    const int index = PointsInBox(x, y);
    return index < 0 ? nullptr : Nodes.at(index)->reference;
}

QString TfamilyPaintArea::hintFor(const Tindividual *person)
{
    if (!person)
        return QString();
    auto it = m_hints.constFind(person);
    if (it != m_hints.constEnd())
        return *it;
    // The personTooltip hook wins when set. Otherwise the hint is the box name, the birth-year
    // text, a line break and the ID. Either way it is cached until the next ConstructFamily.
    const QString hint = personTooltip ? personTooltip(*person)
                                       : boxName(person) + person->birthyrIndication() + QLatin1Char('\n') + person->ID;
    m_hints.insert(person, hint);
    return hint;
}
