#include "model/family.h"

#include "gedcom/line_store.h"

void Tfamily::clear()
{
    children.clear();
    StartRef.reset();
    EndRef.reset();
}

Tindividual *Tfamily::getChild(int index) const
{
    return index >= 0 && index < children.count() ? children.objectAs<Tindividual>(index) : nullptr;
}

int Tfamily::indexOfChild(const Tindividual *person) const
{
    return person ? children.indexOfObject(person) : -1;
}

Tindividual *Tfamily::PartnerOf(const Tindividual *person) const
{
    return person && person == husbandREF ? wifeREF : husbandREF;
}

QString Tfamily::husbandID(const Tgedcom &store) const
{
    return store.getTag(GedcomIndex, u"HUSB").remove(QLatin1Char('@'));
}

QString Tfamily::wifeID(const Tgedcom &store) const
{
    return store.getTag(GedcomIndex, u"WIFE").remove(QLatin1Char('@'));
}
