/*
 * Finds partners by person, gives a node its initial timeline contour, and on scaling converts
 * each partner's start year to pixels through the owner's exported scale.
 */
#include "tableau/tableau_node.h"

int TpartnerList::present(const Tindividual *person) const
{
    // Compares pointers, so the first entry for `person` wins.
    for (int i = 0; i < count(); ++i)
        if (at(i)->indi == person)
            return i;
    return -1;
}

TtimeStructure *TtimeStructure::createFor(TtableauNode &node)
{
    auto structure = std::make_unique<TtimeStructure>();
    // For birth 1850 and death 1900, both contours become 1847 to 1903 at height 0; assigning to
    // node.structure frees any earlier structure.
    const Rboundary stretch{node.birthYr - 3, node.deathYr + 3, 0};
    structure->top = {stretch};
    structure->bottom = {stretch};
    node.structure = std::move(structure);
    return node.structure.get();
}

TtableauNode::TtableauNode(float x, float y, Colors::Color boxColor, const QString &text, Tindividual *person,
                           TtableauNode *stem, TelementOwner *owner_)
    : TdrawElement(x, y, owner_), color(boxColor), txt(text), reference(person), Stem(stem)
{
}

void TtableauNode::scale()
{
    TdrawElement::scale();
    const ScaleParams s = owner ? owner->exportedScale() : ScaleParams{};
    for (Tpartner *p : partners)
        p->XminP = toPixel(float(p->Xmin), s.Xscale, s.xC);
}
