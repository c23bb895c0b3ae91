#include "checks/link_checks.h"

#include "checks/check_report.h"
#include "checks/error_list.h"
#include "checks/html_append.h"
#include "checks/life_span.h"
#include "checks/page_body.h"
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

// 1 and 2: child links to missing families, and to families that do not list the person.
void childLinks(LinkCheckContext &c)
{
    TerrorList missing(c.report.folder()), wrong(c.report.folder());
    const QByteArray disregard = LinkCheckContext::noteColumn(c.text("DisregardFAMClink"));
    c.start(1);
    for (Tindividual *person : c.p.model.persons)
        for (int i = person->FAMClist.count() - 1; i >= 0; --i)
            if (!person->FAMClist.getItem(i)->familyREF) {
                QByteArray cells;
                c.personTable(cells, *person);
                missing.addUtf8Row(c.tick(person->ID), cells);
                person->FAMClist.deleteItem(i);
            }
    c.flush(missing, 7, "FAMCmissing");
    c.start(2);
    // Whether a family lists the ID among its children. A small family is walked, which costs no
    // memory; a large one has its children's IDs gathered once, so that a family of many thousand
    // children is not walked again for each of them.
    constexpr int walkedUpTo = 16;
    QHash<const Tfamily *, QSet<QString>> childIDs;
    const auto lists = [&childIDs](const Tfamily *family, const QString &id) {
        if (family->childCount() <= walkedUpTo) {
            for (int k = 0; k < family->childCount(); ++k)
                if (family->children.at(k) == id)
                    return true;
            return false;
        }
        auto it = childIDs.find(family);
        if (it == childIDs.end()) {
            QSet<QString> ids;
            ids.reserve(family->childCount());
            for (int k = 0; k < family->childCount(); ++k)
                ids.insert(family->children.at(k));
            it = childIDs.insert(family, ids);
        }
        return it->contains(id);
    };
    for (Tindividual *person : c.p.model.persons)
        for (int i = person->FAMClist.count() - 1; i >= 0; --i) {
            const Tfamily *family = person->FAMClist.getItem(i)->familyREF;
            if (!family || lists(family, person->ID))
                continue;
            QByteArray cells;
            c.personTable(cells, *person);
            c.familyTable(cells, *family);
            cells += disregard;
            wrong.addUtf8Row(c.tick(person->ID), cells);
            // Father and mother follow the remaining first link, so neither still points through
            // the dropped one.
            person->FAMClist.deleteItem(i);
        }
    c.flush(wrong, 7, "FAMClinkError");
}

// 3, 4 and 5: family entries of missing families, of families without the person as a partner,
// and repeated ones.
void partnerLinks(LinkCheckContext &c)
{
    TerrorList missing(c.report.folder()), wrong(c.report.folder()), twice(c.report.folder());
    const QByteArray disregard = LinkCheckContext::noteColumn(c.text("DisregardFAMSlink"));
    c.start(3);
    for (Tindividual *person : c.p.model.persons)
        for (int i = person->FAMSlist.count() - 1; i >= 0; --i)
            if (!person->getFAMS(i)) {
                QByteArray cells = "<td><table><tr>";
                c.personTable(cells, *person);
                cells += "</td></tr></table>";
                cells += disregard;
                missing.addUtf8Row(c.tick(person->ID), cells);
                person->FAMSlist.removeAt(i);
            }
    c.flush(missing, 7, "FAMSmissing");
    c.start(4);
    for (Tindividual *person : c.p.model.persons)
        for (int i = person->FAMSlist.count() - 1; i >= 0; --i) {
            const Tfamily *family = person->getFAMS(i);
            if (!family || family->husbandREF == person || family->wifeREF == person)
                continue;
            QByteArray cells;
            c.personTable(cells, *person);
            c.familyTable(cells, *family);
            cells += disregard;
            wrong.addUtf8Row(c.tick(person->ID), cells);
            person->FAMSlist.removeAt(i);
        }
    c.flush(wrong, 7, "FAMSlinkError");
    c.start(5);
    for (Tindividual *person : c.p.model.persons)
        for (int i = person->FAMSlist.count() - 1; i > 0; --i) {
            const QString &id = person->FAMSlist.at(i);
            bool earlier = false;
            for (int j = 0; j < i && !earlier; ++j)
                earlier = person->FAMSlist.at(j) == id;
            if (!earlier)
                continue;
            const Tfamily *family = person->getFAMS(i);
            QByteArray cells;
            c.personTable(cells, *person);
            if (family) {
                c.familyTable(cells, *family);
            } else {
                cells += "<td>";
                CheckPages::appendUtf8(cells, CheckHtml::familyLink(id));
            }
            cells += disregard;
            twice.addUtf8Row(c.tick(person->ID), cells);
            person->FAMSlist.removeAt(i);
        }
    c.flush(twice, 7, "FAMSdouble");
}

// 6: partners whose sex is neither M nor F take it from their place in a family.
void sexes(LinkCheckContext &c)
{
    TerrorList rows(c.report.folder());
    c.start(6);
    for (Tindividual *person : c.p.model.persons) {
        if (person->sex == male || person->sex == female || person->FAMSlist.isEmpty())
            continue;
        QByteArray cells;
        HtmlAppend::personCell(cells, *person, c.p.model.gedcom);
        rows.addUtf8Row(c.tick(person->ID), cells);
        bool decided = false;
        for (int i = 0; i < person->FAMSlist.count() && !decided; ++i) {
            const Tfamily *family = person->getFAMS(i);
            if (!family)
                continue;
            if (family->husbandREF == person) {
                person->sex = male;
                decided = true;
            } else if (family->wifeREF == person) {
                person->sex = female;
                decided = true;
            }
        }
        if (!decided)
            c.exclude(person);
    }
    c.flush(rows, 20, "SexError");
}

// 7 and 8: children that do not exist, and children without a child link to the family.
void children(LinkCheckContext &c)
{
    TerrorList missing(c.report.folder()), wrong(c.report.folder());
    c.start(7);
    for (Tfamily *family : c.p.model.families)
        for (int i = family->childCount() - 1; i >= 0; --i)
            if (!family->getChild(i)) {
                QByteArray cells;
                c.familyTable(cells, *family);
                missing.addUtf8Row(c.tick(family->ID), cells);
                family->children.removeAt(i);
            }
    c.flush(missing, 7, "CHILmissing");
    c.start(8);
    for (Tfamily *family : c.p.model.families)
        for (int i = family->childCount() - 1; i >= 0; --i) {
            const Tindividual *child = family->getChild(i);
            if (!child)
                continue;
            bool linked = false;
            for (const Tchild *link : child->FAMClist)
                linked = linked || link->familyREF == family;
            if (linked)
                continue;
            c.addFamilyAndPerson(wrong, family->ID, *family, *child);
            family->children.removeAt(i);
        }
    c.flush(wrong, 7, "CHILlinkError");
}

// 9 and 10: partners named by the family that do not exist, or whose family list lacks it.
void partners(LinkCheckContext &c)
{
    const Tgedcom &store = c.p.model.gedcom;
    TerrorList husbands(c.report.folder()), wives(c.report.folder());
    c.start(9);
    // A partner an earlier run (or check 12) dropped is no longer named by the family: only a
    // partner line that has never been repaired can point to a person who does not exist.
    for (Tfamily *family : c.p.model.families) {
        if (!family->husbandREF && family->namesHusband(store)) {
            QByteArray cells;
            c.familyTable(cells, *family);
            husbands.addUtf8Row(c.tick(family->ID), cells);
            family->DeleteHUSB();
        }
        if (!family->wifeREF && family->namesWife(store)) {
            QByteArray cells;
            c.familyTable(cells, *family);
            wives.addUtf8Row(c.tick(family->ID), cells);
            family->DeleteWIFE();
        }
    }
    c.flush(husbands, 7, "HUSBmissing");
    c.flush(wives, 7, "WIFEmissing");
    c.start(10);
    for (Tfamily *family : c.p.model.families) {
        bool changed = false;
        if (Tindividual *husband = family->husbandREF; husband && !husband->FAMSlist.contains(family->ID)) {
            c.addFamilyAndPerson(husbands, family->ID, *family, *husband);
            family->DeleteHUSB();
            changed = true;
        }
        if (Tindividual *wife = family->wifeREF; wife && !wife->FAMSlist.contains(family->ID)) {
            c.addFamilyAndPerson(wives, family->ID, *family, *wife);
            family->DeleteWIFE();
            changed = true;
        }
        // The children's father and mother are the partners of their first family.
        if (changed)
            recomputeChildren(*family);
    }
    c.flush(husbands, 7, "HUSBwrong");
    c.flush(wives, 7, "WIFEwrong");
}

// 11: a husband recorded as female or a wife as male; the partners stay, but their dates are left
// out of the date checks.
void partnerSexes(LinkCheckContext &c)
{
    TerrorList husbands(c.report.folder()), wives(c.report.folder());
    c.start(11);
    for (Tfamily *family : c.p.model.families) {
        Tindividual *husband = family->husbandREF;
        Tindividual *wife = family->wifeREF;
        const bool husbandWrong = husband && husband->sex == female;
        const bool wifeWrong = wife && wife->sex == male;
        if (husbandWrong)
            c.addFamilyAndPerson(husbands, family->ID, *family, *husband);
        if (wifeWrong)
            c.addFamilyAndPerson(wives, family->ID, *family, *wife);
        if (husbandWrong || wifeWrong) {
            c.exclude(husband);
            c.exclude(wife);
        }
    }
    c.flush(husbands, 7, "HUSBwrongSex");
    c.flush(wives, 7, "WIFEwrongSex");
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

void LinkCheckContext::addFamilyAndPerson(TerrorList &rows, const QString &id, const Tfamily &family,
                                          const Tindividual &person)
{
    rows.writeRow(tick(id), [&](ByteWriter &w) {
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
    const Tglobals &g = p.globals;
    if (g.checkFAMC)
        childLinks(c);
    if (g.checkFAMS)
        partnerLinks(c);
    if (g.checkSEX)
        sexes(c);
    if (g.checkCHIL)
        children(c);
    if (g.checkHUSBWIFE)
        partners(c);
    if (g.checkHUSBWIFEsex)
        partnerSexes(c);
    adoptionsByCouples(c);
    birthFamilies(c);
    removed.sweep();
    return c.found;
}

} // namespace LinkChecks
