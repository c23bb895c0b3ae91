#include "checks/link_checks.h"

#include "checks/check_report.h"
#include "checks/error_list.h"
#include "checks/html_append.h"
#include "checks/life_span.h"
#include "checks/link_check_context.h"
#include "checks/removed_families.h"

#include "checks/check_context.h"

#include <QHash>
#include <QSet>

namespace {

const QChar male(QLatin1Char('M'));
const QChar female(QLatin1Char('F'));

void recomputeChildren(const Tfamily &family)
{
    for (int i = 0; i < family.childCount(); ++i)
        if (Tindividual *child = family.getChild(i))
            child->recomputeParents();
}

// Whether a family lists an ID among its children. A small family is walked, which costs no
// memory; a large one has its children's IDs gathered once, so that a family of many thousand
// children is not walked again for each of them.
class ChildListing {
public:
    bool lists(const Tfamily *family, const QString &id)
    {
        if (family->childCount() <= walkedUpTo) {
            for (int k = 0; k < family->childCount(); ++k)
                if (family->children.at(k) == id)
                    return true;
            return false;
        }
        auto it = m_childIDs.find(family);
        if (it == m_childIDs.end()) {
            QSet<QString> ids;
            ids.reserve(family->childCount());
            for (int k = 0; k < family->childCount(); ++k)
                ids.insert(family->children.at(k));
            it = m_childIDs.insert(family, ids);
        }
        return it->contains(id);
    }

private:
    static constexpr int walkedUpTo = 16;
    QHash<const Tfamily *, QSet<QString>> m_childIDs;
};

// The rows of one check and its tick boxes, counted over all its rows; a check that reports
// husbands and wives apart fills two lists from one count.
struct CheckRows {
    CheckRows(const LinkCheckContext &c, int number) : check(number), rows(c.report.folder()) {}
    int check;
    TerrorList rows;
    int serial = 0;
    TickBox tick(const QString &id) { return TickBox{id, check, serial++}; }
};

struct PartnerRows {
    PartnerRows(const LinkCheckContext &c, int check) : husbands(c, check), wives(c, check) {}
    CheckRows husbands;
    CheckRows wives;
    TickBox tick(const QString &id) { return husbands.tick(id); } // one count for both lists
};

// The checks below each look at one person or one family, and change only its own links (and,
// for a family, its children's father and mother): a walk takes every person or family through
// all of them in turn, which finds what one walk per check would, and reads each person and family
// once instead of once a check.

// 1: child links to missing families.
void missingBirthFamilies(LinkCheckContext &c, CheckRows &missing, Tindividual *person)
{
    for (int i = person->FAMClist.count() - 1; i >= 0; --i)
        if (!person->FAMClist.getItem(i)->familyREF) {
            missing.rows.writeRow(missing.tick(person->ID), [&](ByteWriter &w) { c.personTable(w, *person); });
            person->FAMClist.deleteItem(i);
        }
}

// 2: child links to families that do not list the person.
void unlistedChildLinks(LinkCheckContext &c, CheckRows &wrong, ChildListing &listing, QByteArrayView disregard,
                        Tindividual *person)
{
    for (int i = person->FAMClist.count() - 1; i >= 0; --i) {
        const Tfamily *family = person->FAMClist.getItem(i)->familyREF;
        if (!family || listing.lists(family, person->ID))
            continue;
        wrong.rows.writeRow(wrong.tick(person->ID), [&](ByteWriter &w) {
            c.personTable(w, *person);
            c.familyTable(w, *family);
            w.put(disregard);
        });
        // Father and mother follow the remaining first link, so neither still points through
        // the dropped one.
        person->FAMClist.deleteItem(i);
    }
}

// 3: family entries of missing families.
void missingPartnerFamilies(LinkCheckContext &c, CheckRows &missing, QByteArrayView disregard, Tindividual *person)
{
    for (int i = person->FAMSlist.count() - 1; i >= 0; --i)
        if (!person->getFAMS(i)) {
            missing.rows.writeRow(missing.tick(person->ID), [&](ByteWriter &w) {
                w.put("<td><table><tr>");
                c.personTable(w, *person);
                w.put("</td></tr></table>");
                w.put(disregard);
            });
            person->FAMSlist.removeAt(i);
        }
}

// 4: family entries of families without the person as a partner.
void unpartneredFamilyEntries(LinkCheckContext &c, CheckRows &wrong, QByteArrayView disregard, Tindividual *person)
{
    for (int i = person->FAMSlist.count() - 1; i >= 0; --i) {
        const Tfamily *family = person->getFAMS(i);
        if (!family || family->husbandREF == person || family->wifeREF == person)
            continue;
        wrong.rows.writeRow(wrong.tick(person->ID), [&](ByteWriter &w) {
            c.personTable(w, *person);
            c.familyTable(w, *family);
            w.put(disregard);
        });
        person->FAMSlist.removeAt(i);
    }
}

// 5: repeated family entries.
void repeatedFamilyEntries(LinkCheckContext &c, CheckRows &twice, QByteArrayView disregard, Tindividual *person)
{
    // An entry is a repetition when its ID stands at an earlier place; taking out later entries
    // does not change that, so the first places are found once (a person may have thousands).
    const int n = person->FAMSlist.count();
    QHash<QString, int> first;
    if (n > 16) {
        first.reserve(n);
        for (int i = n - 1; i >= 0; --i)
            first.insert(person->FAMSlist.at(i), i);
    }
    for (int i = n - 1; i > 0; --i) {
        const QString id = person->FAMSlist.at(i);
        bool earlier = n > 16 && first.value(id) < i;
        for (int j = 0; j < i && !earlier && n <= 16; ++j)
            earlier = person->FAMSlist.at(j) == id;
        if (!earlier)
            continue;
        const Tfamily *family = person->getFAMS(i);
        twice.rows.writeRow(twice.tick(person->ID), [&](ByteWriter &w) {
            c.personTable(w, *person);
            if (family) {
                c.familyTable(w, *family);
            } else {
                w.put("<td>");
                w.putUtf8(QStringView(CheckHtml::familyLink(id)));
            }
            w.put(disregard);
        });
        person->FAMSlist.removeAt(i);
    }
}

// 6: partners whose sex is neither M nor F take it from their place in a family.
void partnerSex(LinkCheckContext &c, CheckRows &rows, Tindividual *person)
{
    if (person->sex == male || person->sex == female || person->FAMSlist.isEmpty())
        return;
    rows.rows.writeRow(rows.tick(person->ID),
                       [&](ByteWriter &w) { HtmlAppend::personCell(w, *person, c.p.model.gedcom); });
    for (int i = 0; i < person->FAMSlist.count(); ++i) {
        const Tfamily *family = person->getFAMS(i);
        if (!family)
            continue;
        if (family->husbandREF == person) {
            person->sex = male;
            return;
        }
        if (family->wifeREF == person) {
            person->sex = female;
            return;
        }
    }
    c.exclude(person);
}

// 1 to 6, those switched on, in one walk over the persons.
void personLinks(LinkCheckContext &c)
{
    const Tglobals &g = c.p.globals;
    if (!g.checkFAMC && !g.checkFAMS && !g.checkSEX)
        return;
    CheckRows missingFAMC(c, 1), wrongFAMC(c, 2), missingFAMS(c, 3), wrongFAMS(c, 4), twiceFAMS(c, 5), sexes(c, 6);
    const QByteArray disregardFAMC = LinkCheckContext::noteColumn(c.text("DisregardFAMClink"));
    const QByteArray disregardFAMS = LinkCheckContext::noteColumn(c.text("DisregardFAMSlink"));
    ChildListing listing;
    for (Tindividual *person : c.p.model.persons) {
        if (g.checkFAMC) {
            missingBirthFamilies(c, missingFAMC, person);
            unlistedChildLinks(c, wrongFAMC, listing, disregardFAMC, person);
        }
        if (g.checkFAMS) {
            missingPartnerFamilies(c, missingFAMS, disregardFAMS, person);
            unpartneredFamilyEntries(c, wrongFAMS, disregardFAMS, person);
            repeatedFamilyEntries(c, twiceFAMS, disregardFAMS, person);
        }
        if (g.checkSEX)
            partnerSex(c, sexes, person);
        if (person->FAMClist.count() >= 2)
            c.severalChildLinks.push_back(person);
    }
    c.severalChildLinksNoted = true;
    c.flush(missingFAMC.rows, 7, "FAMCmissing");
    c.flush(wrongFAMC.rows, 7, "FAMClinkError");
    c.flush(missingFAMS.rows, 7, "FAMSmissing");
    c.flush(wrongFAMS.rows, 7, "FAMSlinkError");
    c.flush(twiceFAMS.rows, 7, "FAMSdouble");
    c.flush(sexes.rows, 20, "SexError");
}

// 7: children that do not exist.
void missingChildren(LinkCheckContext &c, CheckRows &missing, Tfamily *family)
{
    for (int i = family->childCount() - 1; i >= 0; --i)
        if (!family->getChild(i)) {
            missing.rows.writeRow(missing.tick(family->ID), [&](ByteWriter &w) { c.familyTable(w, *family); });
            family->children.removeAt(i);
        }
}

// 8: children without a child link to the family.
void unlinkedChildren(LinkCheckContext &c, CheckRows &wrong, Tfamily *family)
{
    for (int i = family->childCount() - 1; i >= 0; --i) {
        const Tindividual *child = family->getChild(i);
        if (!child)
            continue;
        bool linked = false;
        for (const Tchild *link : child->FAMClist)
            linked = linked || link->familyREF == family;
        if (linked)
            continue;
        c.addFamilyAndPerson(wrong.rows, wrong.tick(family->ID), *family, *child);
        family->children.removeAt(i);
    }
}

// 9: partners named by the family that do not exist. A partner an earlier run (or check 12)
// dropped is no longer named by the family: only a partner line that has never been repaired can
// point to a person who does not exist.
void missingPartners(LinkCheckContext &c, PartnerRows &missing, Tfamily *family)
{
    const Tgedcom &store = c.p.model.gedcom;
    if (!family->husbandREF && family->namesHusband(store)) {
        missing.husbands.rows.writeRow(missing.tick(family->ID), [&](ByteWriter &w) { c.familyTable(w, *family); });
        family->DeleteHUSB();
    }
    if (!family->wifeREF && family->namesWife(store)) {
        missing.wives.rows.writeRow(missing.tick(family->ID), [&](ByteWriter &w) { c.familyTable(w, *family); });
        family->DeleteWIFE();
    }
}

// 10: partners whose family list lacks the family.
void unlistedPartners(LinkCheckContext &c, PartnerRows &wrong, Tfamily *family)
{
    bool changed = false;
    if (Tindividual *husband = family->husbandREF; husband && !husband->FAMSlist.contains(family->ID)) {
        c.addFamilyAndPerson(wrong.husbands.rows, wrong.tick(family->ID), *family, *husband);
        family->DeleteHUSB();
        changed = true;
    }
    if (Tindividual *wife = family->wifeREF; wife && !wife->FAMSlist.contains(family->ID)) {
        c.addFamilyAndPerson(wrong.wives.rows, wrong.tick(family->ID), *family, *wife);
        family->DeleteWIFE();
        changed = true;
    }
    // The children's father and mother are the partners of their first family.
    if (changed)
        recomputeChildren(*family);
}

// 11: a husband recorded as female or a wife as male; the partners stay, but their dates are left
// out of the date checks.
void partnersOfTheWrongSex(LinkCheckContext &c, PartnerRows &wrong, Tfamily *family)
{
    Tindividual *husband = family->husbandREF;
    Tindividual *wife = family->wifeREF;
    const bool husbandWrong = husband && husband->sex == female;
    const bool wifeWrong = wife && wife->sex == male;
    if (husbandWrong)
        c.addFamilyAndPerson(wrong.husbands.rows, wrong.tick(family->ID), *family, *husband);
    if (wifeWrong)
        c.addFamilyAndPerson(wrong.wives.rows, wrong.tick(family->ID), *family, *wife);
    if (husbandWrong || wifeWrong) {
        c.exclude(husband);
        c.exclude(wife);
    }
}

// 7 to 11, those switched on, in one walk over the families (after the persons' walk: check 10
// reads the family lists it repaired, check 11 the sexes it set).
void familyLinks(LinkCheckContext &c)
{
    const Tglobals &g = c.p.globals;
    if (!g.checkCHIL && !g.checkHUSBWIFE && !g.checkHUSBWIFEsex)
        return;
    CheckRows missingCHIL(c, 7), wrongCHIL(c, 8);
    PartnerRows missing(c, 9), unlisted(c, 10), wrongSex(c, 11);
    for (Tfamily *family : c.p.model.families) {
        if (g.checkCHIL) {
            missingChildren(c, missingCHIL, family);
            unlinkedChildren(c, wrongCHIL, family);
        }
        if (g.checkHUSBWIFE) {
            missingPartners(c, missing, family);
            unlistedPartners(c, unlisted, family);
        }
        if (g.checkHUSBWIFEsex)
            partnersOfTheWrongSex(c, wrongSex, family);
    }
    c.flush(missingCHIL.rows, 7, "CHILmissing");
    c.flush(wrongCHIL.rows, 7, "CHILlinkError");
    c.flush(missing.husbands.rows, 7, "HUSBmissing");
    c.flush(missing.wives.rows, 7, "WIFEmissing");
    c.flush(unlisted.husbands.rows, 7, "HUSBwrong");
    c.flush(unlisted.wives.rows, 7, "WIFEwrong");
    c.flush(wrongSex.husbands.rows, 7, "HUSBwrongSex");
    c.flush(wrongSex.wives.rows, 7, "WIFEwrongSex");
}

} // namespace

void LinkCheckContext::start(int number)
{
    check = number;
    serial = 0;
    report.lastCheck = number;
}

TickBox LinkCheckContext::tick(const QString &id) { return TickBox{id, check, serial++}; }

QString LinkCheckContext::text(const char *key) const { return p.uiText(QLatin1String(key)); }

QString LinkCheckContext::personCell(const Tindividual &person) const
{
    return CheckHtml::personCell(person, p.model.gedcom);
}

void LinkCheckContext::personTable(ByteWriter &cells, const Tindividual &person) const
{
    cells.put("<td><table><tr><td>INDI</td>");
    HtmlAppend::personCell(cells, person, p.model.gedcom);
    cells.put("</tr></table>");
}

void LinkCheckContext::personTable(QByteArray &cells, const Tindividual &person) const
{
    ByteWriter w(cells);
    personTable(w, person);
}

void LinkCheckContext::familyTable(ByteWriter &cells, const Tfamily &family) const
{
    cells.put("<td><table><tr><td>FAM</td>");
    HtmlAppend::familyCell(cells, family);
    cells.put("</tr></table>");
}

void LinkCheckContext::familyTable(QByteArray &cells, const Tfamily &family) const
{
    ByteWriter w(cells);
    familyTable(w, family);
}

void LinkCheckContext::addFamilyAndPerson(TerrorList &rows, const TickBox &tick, const Tfamily &family,
                                          const Tindividual &person)
{
    rows.writeRow(tick, [&](ByteWriter &w) {
        familyTable(w, family);
        personTable(w, person);
    });
}

QByteArray LinkCheckContext::noteColumn(const QString &text) { return "<td>" + CheckHtml::note(text).toUtf8(); }

void LinkCheckContext::exclude(const Tindividual *person)
{
    if (person)
        spans.skip(person);
}

const std::vector<Tindividual *> &LinkCheckContext::withSeveralChildLinks()
{
    if (!severalChildLinksNoted) {
        for (Tindividual *person : p.model.persons)
            if (person->FAMClist.count() >= 2)
                severalChildLinks.push_back(person);
        severalChildLinksNoted = true;
    }
    return severalChildLinks;
}

void LinkCheckContext::flush(TerrorList &rows, int limit, const char *titleKey)
{
    if (!rows.isEmpty())
        found += report.flush(true, rows, limit, text(titleKey));
}

namespace LinkChecks {

int run(const CheckContext &p, TcheckReport &report, TlifeSpanList &spans, TremovedFamilies &removed)
{
    LinkCheckContext c{p, report, spans, removed};
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("LINKS")));
    personLinks(c);
    familyLinks(c);
    adoptionsByCouples(c);
    birthFamilies(c);
    removed.sweep();
    return c.found;
}

} // namespace LinkChecks
