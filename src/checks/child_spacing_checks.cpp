// Spacing checks of the DUBS group: a mother's children born too close together, a man's children
// so far apart that a wife may be missing, and one child's baptism delay unlike its siblings'.
#include "checks/date_cells.h"
#include "checks/dubs_check_parts.h"
#include "checks/html_append.h"
#include "checks/proper_name.h"

#include "model/date_limits.h"
#include "model/event_data.h"

#include <vector>

namespace DubsChecks {

namespace {

using CheckHtml::cell;
using CheckHtml::row;
using DateCells::dateOf;
using DateCells::yearOf;
using DateLimits::canBeAtLeast;
using DateLimits::canBeWithin;

// Births this close are twins.
constexpr qint64 twinDays = 3;
// A still-born child may follow its sibling this soon.
constexpr qint64 stillBornDays = 180;
// Children further apart than this (25 years) can hardly have the same mother.
constexpr qint64 sameMotherDays = 9125;
// A child who died this soon after its baptism was baptised in haste.
constexpr qint64 emergencyDays = 10;

bool hasText(const ReventData *event) { return event && !event->date.original.isEmpty(); }

// The least number of days between this child and the one born before it.
qint64 spacingLimit(const CheckContext &p, const Tindividual &child)
{
    if (child.LstillBorn)
        return stillBornDays;
    const int year = child.birthYr();
    return p.globals.minDaysBetwChildren.limit(year > 0 ? year : 2000);
}

// Neither twin of the previous child nor far enough from it.
bool tooClose(const ReventData *previous, const ReventData *start, qint64 limit)
{
    return !canBeWithin(dateOf(previous), dateOf(start), twinDays) && !canBeAtLeast(dateOf(previous), dateOf(start), limit);
}

DateText startText(const Tindividual &child)
{
    if (hasText(child.birthData()))
        return {"BIRT: ", child.birthData()};
    if (hasText(child.baptiseData()))
        return {"BAPT: ", child.baptiseData()};
    return {"", nullptr};
}

} // namespace

void birthsTooClose(DubsRun &run, FindingList &rows, Tindividual *mother)
{
    std::vector<MotherChild> &children = run.children;
    children.clear();
    for (int f = 0; f < mother->FAMSlist.count(); ++f) {
        const Tfamily *family = mother->getFAMS(f);
        if (!family || family->wifeREF != mother)
            continue;
        for (int i = 0; i < family->childCount(); ++i)
            if (Tindividual *child = family->getChild(i))
                children.push_back({family, child});
    }
    if (children.size() < 2)
        return;
    // Each dated child that is not adopted is compared with the one before it; the mother is
    // reported when one of them (still-born, or with a proper name) came too soon.
    const ReventData *previous = nullptr;
    bool found = false;
    for (MotherChild &c : children) {
        const ReventData *start = c.child->startData();
        if (c.child->TypeOfFamilyLink(c.family) == QLatin1String("ADOP") || yearOf(start) <= 0)
            continue;
        c.tooSoon = previous && tooClose(previous, start, spacingLimit(run.p, *c.child));
        found = found || (c.tooSoon && (c.child->LstillBorn || ProperName::isProper(c.child->name.sortName())));
        previous = start;
    }
    if (!found)
        return;
    // The mother and her children in one cell.
    rows.write(mother->ID, [&](ByteWriter &w) {
        w.put("<td>");
        w.put(run.notes.birthsTooClose);
        w.put("<table>");
        appendPersonRow(w, run.p, "INDI", mother);
        for (const MotherChild &c : children) {
            const DateText text = startText(*c.child);
            appendPersonRow(w, run.p, "CHIL", c.child, &text, c.tooSoon);
        }
        w.put("</table></td>");
    });
}

void missingWife(DubsRun &run, FindingList &rows, Tfamily *family)
{
    if (!family->husbandREF || family->childCount() < 2)
        return;
    const ReventData *previous = nullptr;
    int gapAt = -1;
    for (int i = 0; i < family->childCount() && gapAt < 0; ++i) {
        const Tindividual *child = family->getChild(i);
        const ReventData *start = child ? child->startData() : nullptr;
        if (yearOf(start) == 0 || start->date.error != dateCORRECT) {
            previous = nullptr; // an undated child breaks the chain
            continue;
        }
        if (previous && !canBeWithin(dateOf(previous), dateOf(start), sameMotherDays))
            gapAt = i;
        previous = start;
    }
    if (gapAt < 0)
        return;
    // The family's cells and its children's table, written straight into the row: the check
    // flags families by the thousand.
    rows.write(family->ID, [&](ByteWriter &w) {
        HtmlAppend::familyCell(w, *family);
        w.put("<td>");
        w.put(run.notes.missingWife);
        w.put("<table>");
        for (int i = 0; i < family->childCount(); ++i) {
            const Tindividual *child = family->getChild(i);
            const DateText date{"", child ? child->startData() : nullptr};
            appendPersonRow(w, run.p, "CHIL", child, &date, i == gapAt);
        }
        w.put("</table></td>");
    });
}

void baptismPractice(DubsRun &run, FindingList &rows, Tfamily *family)
{
    struct Baptised {
        int index; // in the family's children
        const Tindividual *child;
        int baptismYear;
        int delay; // years from birth to baptism
    };
    if (family->childCount() < 2)
        return;
    std::vector<Baptised> kids;
    int counted = 0;
    qint64 totalDelay = 0;
    bool usableFamily = true;
    for (int i = 0; i < family->childCount() && usableFamily; ++i) {
        const Tindividual *child = family->getChild(i);
        if (!child || !DateLimits::usable(dateOf(child->birthData())) || !DateLimits::usable(dateOf(child->baptiseData())))
            continue;
        const RdateRecord &born = child->birthData()->date, &baptised = child->baptiseData()->date;
        const RdateRecord *died = dateOf(child->deathData());
        const bool diedKnown = DateLimits::usable(died);
        if (baptised.year < born.year || (diedKnown && died->year < baptised.year)) {
            usableFamily = false; // dates that contradict each other say nothing about a practice
            break;
        }
        const int delay = int(baptised.year) - born.year;
        kids.push_back({i, child, baptised.year, delay});
        // A child without a known death was not baptised in haste.
        if (!diedKnown || !canBeWithin(&baptised, died, emergencyDays)) {
            ++counted;
            totalDelay += delay;
        }
    }
    if (!usableFamily || kids.size() < 2)
        return;
    const int n = int(kids.size());
    int marked = -1;
    if (counted == n) {
        for (int j = 0; j < n - 1 && marked < 0; ++j)
            if (kids[size_t(j)].baptismYear > kids.back().baptismYear)
                marked = j;
    }
    if (marked < 0 && counted > 2 && n - counted <= 3) {
        const qint64 threshold = 2 * totalDelay / counted + 1;
        int outliers = 0, candidate = -1;
        bool seenAny = false;
        int seenYear = 0;
        for (int j = n - 1; j >= 0; --j) {
            const Baptised &k = kids[size_t(j)];
            if (k.delay > threshold && (!seenAny || k.baptismYear != seenYear)) {
                ++outliers;
                candidate = j;
            }
            seenAny = true;
            seenYear = k.baptismYear;
        }
        if (outliers == 1)
            marked = candidate;
    }
    if (marked < 0)
        return;
    const int markedIndex = kids[size_t(marked)].index;
    QString table;
    for (int i = 0; i < family->childCount(); ++i) {
        const Tindividual *child = family->getChild(i);
        QString baptism = child ? DateCells::dateText(child->baptiseData()) : QStringLiteral("?");
        if (i == markedIndex)
            baptism += CheckHtml::mark(QStringLiteral("*"));
        table += row(personCells(run.p, child) + DateCells::labelled(run.p, QStringLiteral("Baptised"), baptism)
                     + DateCells::labelledDate(run.p, "Born", child ? child->birthData() : nullptr));
    }
    rows.add(family->ID, {CheckHtml::familyCell(*family) + cell(CheckHtml::smallTable(table))});
}

} // namespace DubsChecks
