// Checks 12 and 13: adoptions and birth families. A person keeps one birth family, as the first
// child link; every other link is an adoption (or a legitimation where it shares a parent with the
// birth family).
#include "checks/check_report.h"
#include "checks/error_list.h"
#include "checks/link_check_context.h"
#include "checks/removed_families.h"

#include "checks/check_context.h"

namespace {

const QString birth = QStringLiteral("BIRT");
const QString adopted = QStringLiteral("ADOP");
const QString legitimated = QStringLiteral("LEGI");

void removeChild(Tfamily *family, const Tindividual *person)
{
    if (!family)
        return;
    const int at = family->indexOfChild(person);
    if (at >= 0)
        family->children.removeAt(at);
}

void removeFamilyEntry(Tindividual *partner, const Tfamily *family)
{
    if (!partner)
        return;
    const int at = partner->FAMSlist.indexOfObject(family);
    if (at >= 0)
        partner->FAMSlist.removeAt(at);
}

int linkIndex(const Tindividual &person, const Tchild *link)
{
    for (int i = 0; i < person.FAMClist.count(); ++i)
        if (person.FAMClist.getItem(i) == link)
            return i;
    return -1;
}

bool partOfCouple(const Tindividual *father, const Tindividual *mother, Tfamily *&couple)
{
    for (int i = 0; i < father->FAMSlist.count(); ++i) {
        Tfamily *family = father->getFAMS(i);
        if (family && family->husbandREF == father && family->wifeREF == mother) {
            couple = family;
            return true;
        }
    }
    return false;
}

// Step 1 of check 13: links that are neither birth nor adoption are dropped; a family left without
// children and without one of its partners goes altogether. A legitimation is an adoption that
// shares a parent with the birth family, as an earlier run of this check marked it: dropping it
// would make every re-check remove a family the first run kept.
void dropOtherLinks(LinkCheckContext &c, Tindividual *person)
{
    for (int i = person->FAMClist.count() - 1; i >= 0; --i) {
        const Tchild *link = person->FAMClist.getItem(i);
        if (link->linkageType == birth || link->linkageType == adopted || link->linkageType == legitimated)
            continue;
        Tfamily *family = link->familyREF;
        if (family) {
            removeChild(family, person);
            c.p.model.gedcomRead.droppedLinks.push_back(
                {family->husbandREF ? family->husbandREF : family->wifeREF, person});
        }
        person->FAMClist.deleteItem(i);
        if (family && family->childCount() == 0 && (!family->husbandREF || !family->wifeREF))
            c.removed.remove(family);
    }
}

// Step 2: of several birth links the one to the earliest started family with a husband goes first.
void chooseBirthFamily(Tindividual *person)
{
    const Tchild *chosen = nullptr;
    int year = 0;
    int births = 0;
    // A family without partners (a child's record listed under an empty family) says nothing about
    // the parents: it never takes the place of a birth family that has them, which would cut the
    // person off from the ancestors.
    const auto partnered = [](const Tfamily *family) { return family && (family->husbandREF || family->wifeREF); };
    for (const Tchild *link : person->FAMClist) {
        if (link->linkageType != birth)
            continue;
        ++births;
        const Tfamily *family = link->familyREF;
        if (!chosen || (partnered(family) && !partnered(chosen->familyREF))) {
            chosen = link;
            year = family ? family->StartedInYear() : 0;
        } else if (!partnered(family) && partnered(chosen->familyREF)) {
            continue;
        } else if (family && (!family->startData() || !family->husbandREF)) {
            chosen = link;
        } else if (family && family->StartedInYear() <= year) {
            chosen = link;
            year = family->StartedInYear();
        }
    }
    if (births > 1 && chosen && person->FAMClist.getItem(0) != chosen)
        person->FAMClist.sortStable([chosen](const Tchild *a, const Tchild *b) { return a == chosen && b != chosen; });
}

QString familiesTable(LinkCheckContext &c, const Tindividual &person)
{
    QString rows = CheckHtml::row(CheckHtml::cell(QStringLiteral("INDI")) + c.personCell(person));
    for (const Tchild *link : person.FAMClist)
        rows += CheckHtml::row(CheckHtml::cell(QStringLiteral("FAM"))
                               + (link->familyREF ? CheckHtml::familyCell(*link->familyREF)
                                                  : CheckHtml::cell(CheckHtml::familyLink(link->familyID))));
    return CheckHtml::smallTable(rows);
}

} // namespace

namespace LinkChecks {

void adoptionsByCouples(LinkCheckContext &c)
{
    TerrorList rows(c.report.folder());
    c.start(12);
    for (Tindividual *person : c.withSeveralChildLinks()) {
        if (person->FAMClist.count() < 2)
            continue;
        const Tchild *byMother = nullptr, *byFather = nullptr;
        for (const Tchild *link : person->FAMClist) {
            const Tfamily *family = link->familyREF;
            if (link->linkageType != adopted || !family)
                continue;
            if (!family->husbandREF && family->wifeREF)
                byMother = link;
            if (!family->wifeREF && family->husbandREF)
                byFather = link;
        }
        if (!byMother || !byFather)
            continue;
        Tfamily *motherFamily = byMother->familyREF;
        Tfamily *fatherFamily = byFather->familyREF;
        Tindividual *adoptiveMother = motherFamily->wifeREF;
        Tindividual *adoptiveFather = fatherFamily->husbandREF;
        Tfamily *couple = nullptr;
        if (!partOfCouple(adoptiveFather, adoptiveMother, couple))
            continue;
        QByteArray cells;
        c.personTable(cells, *person);
        cells += LinkCheckContext::noteColumn(c.text("CorrectADOPlinks"));
        rows.addUtf8Row(c.tick(person->ID), cells);
        removeChild(motherFamily, person);
        removeChild(fatherFamily, person);
        removeFamilyEntry(adoptiveFather, fatherFamily);
        fatherFamily->DeleteHUSB();
        removeFamilyEntry(adoptiveMother, motherFamily);
        motherFamily->DeleteWIFE();
        // The later link goes first, so that removing it does not move the other.
        const int motherLink = linkIndex(*person, byMother), fatherLink = linkIndex(*person, byFather);
        person->FAMClist.deleteItem(qMax(motherLink, fatherLink));
        person->FAMClist.deleteItem(qMin(motherLink, fatherLink));
        // The couple's family may list the person already; one child entry and one link are enough.
        if (couple->indexOfChild(person) < 0)
            couple->children.add(person->ID, person);
        bool linked = false;
        for (Tchild *link : person->FAMClist)
            if (link->familyREF == couple) {
                link->linkageType = adopted;
                linked = true;
            }
        if (!linked)
            person->FAMClist.add(Tchild{couple->ID, couple, adopted});
        if (!person->father)
            person->father = adoptiveFather;
        if (!person->mother)
            person->mother = adoptiveMother;
    }
    c.flush(rows, 4, "ADOPambiguous");
}

void birthFamilies(LinkCheckContext &c)
{
    TerrorList doubles(c.report.folder()), extras(c.report.folder());
    const bool rowsWanted = c.p.globals.checkADOP;
    c.start(13);
    for (Tindividual *person : c.withSeveralChildLinks()) {
        if (person->FAMClist.count() < 2)
            continue;
        dropOtherLinks(c, person);
        chooseBirthFamily(person);
        bool removedAny = false;
        for (int i = person->FAMClist.count() - 1; i > 0; --i) {
            const QString id = person->FAMClist.getItem(i)->familyID;
            bool earlier = false;
            for (int j = 0; j < i && !earlier; ++j)
                earlier = person->FAMClist.getItem(j)->familyID == id;
            if (!earlier)
                continue;
            if (rowsWanted) {
                QByteArray cells;
                c.personTable(cells, *person);
                cells += LinkCheckContext::noteColumn(TUI::Format1(c.text("DisregardBIRT"), id));
                doubles.addUtf8Row(c.tick(person->ID), cells);
            }
            person->FAMClist.deleteItem(i);
            removedAny = true;
        }
        bool extra = false;
        for (int i = 1; i < person->FAMClist.count(); ++i)
            extra = extra
                || (person->FAMClist.getItem(i)->linkageType != adopted
                    && person->FAMClist.getItem(i)->linkageType != legitimated);
        if (rowsWanted && extra && !removedAny)
            extras.addRow(c.tick(person->ID), {familiesTable(c, *person),
                                               CheckHtml::note(TUI::Format1(c.text("DisregardBIRT"), person->FAMClist.getItem(0)->familyID))});
        for (int i = 1; i < person->FAMClist.count(); ++i)
            person->FAMClist.getItem(i)->linkageType = adopted;
    }
    for (Tindividual *person : c.withSeveralChildLinks()) {
        if (person->FAMClist.count() < 2)
            continue;
        const Tfamily *first = person->BirthFamily();
        if (!first)
            continue;
        for (int i = 1; i < person->FAMClist.count(); ++i) {
            Tchild *link = person->FAMClist.getItem(i);
            const Tfamily *family = link->familyREF;
            if (link->linkageType != adopted || !family)
                continue;
            if ((family->wifeREF && family->wifeREF == first->wifeREF)
                || (family->husbandREF && family->husbandREF == first->husbandREF))
                link->linkageType = legitimated;
        }
    }
    c.flush(doubles, 4, "BIRTdouble");
    c.flush(extras, 3, "BIRTextraFile");
}

} // namespace LinkChecks
