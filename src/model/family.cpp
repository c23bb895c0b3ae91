#include "model/family.h"

#include "gedcom/gedcom_line.h"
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

namespace {

// A partner's ID from the value of its pointer line; GEDCOM 7's pointer to nothing names no one.
QString partnerID(QString value)
{
    return GedcomLine::isVoidPointer(value) ? QString() : value.remove(QLatin1Char('@'));
}

} // namespace

QString Tfamily::husbandID(const Tgedcom &store) const { return partnerID(store.getTag(GedcomIndex, u"HUSB")); }

QString Tfamily::wifeID(const Tgedcom &store) const { return partnerID(store.getTag(GedcomIndex, u"WIFE")); }

void Tfamily::partnerIDs(const Tgedcom &store, QString &husband, QString &wife) const
{
    static constexpr QStringView tags[] = {u"HUSB", u"WIFE"};
    int lines[2];
    store.locateFirstTags(GedcomIndex, tags, lines);
    husband = lines[0] < 0 ? QString() : partnerID(store.valueAfterTag(lines[0], tags[0]));
    wife = lines[1] < 0 ? QString() : partnerID(store.valueAfterTag(lines[1], tags[1]));
}
