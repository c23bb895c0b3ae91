#include "model/family.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/line_store.h"
#include "gedcom/store_text.h"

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

// What partnerID gives for the value of the partner line at `index`, written into `id` over its
// earlier text: the room of the string is reused, so filling it again and again allocates nothing.
void fillPartnerID(const Tgedcom &store, int index, QStringView tag, QString &id)
{
    // The value as Tgedcom::valueAfterTag reads it, as a view into the store.
    const StoreLineView value = StoreText::valueAfterTag(store.view(index), tag.size());
    id.resize(value.size());
    qsizetype length = 0;
    if (!GedcomLine::isVoidPointer(value)) {
        QChar *out = id.data();
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char16_t c = value.at(i);
            if (c != u'@')
                out[length++] = QChar(c);
        }
    }
    id.truncate(length);
}

} // namespace

QString Tfamily::husbandID(const Tgedcom &store) const { return partnerID(store.getTag(GedcomIndex, u"HUSB")); }

QString Tfamily::wifeID(const Tgedcom &store) const { return partnerID(store.getTag(GedcomIndex, u"WIFE")); }

void Tfamily::partnerIDs(const Tgedcom &store, QString &husband, QString &wife) const
{
    static constexpr QStringView tags[] = {u"HUSB", u"WIFE"};
    int lines[2];
    store.locateFirstTags(GedcomIndex, tags, lines);
    QString *ids[] = {&husband, &wife};
    for (int i = 0; i < 2; ++i) {
        if (lines[i] < 0)
            ids[i]->truncate(0);
        else
            fillPartnerID(store, lines[i], tags[i], *ids[i]);
    }
}
