// The DATES group's checks across the persons of a family: marriages against the partners' lives,
// marriages one after the other, and children against their parents' ages and deaths.
#include "checks/date_cells.h"
#include "checks/dates_check_parts.h"

#include "model/date_limits.h"
#include "model/event_data.h"

namespace DatesChecks {

namespace {

using DateCells::dateOf;
using DateCells::yearOf;
using DateLimits::canBeAtLeast;
using DateLimits::canBeOnOrBefore;
using DateLimits::canBeWithin;

constexpr qint64 daysPerYear = 365;
// A marriage this many years before the end of the longest life leaves room for a first marriage.
constexpr int youngestAtFirstMarriage = 13;
// A child may be born this many days after its father's death; none after its mother's.
constexpr qint64 afterFatherDays = 279;

qint64 years(const ReventData *from, const ReventData *to) { return qint64(yearOf(to)) - yearOf(from); }

using Cells = DateCells::Writer;

// Reports the partner when the family's dates contradict his or her own.
void checkMarriage(DatesRun &run, const Tfamily &family, const Tindividual &partner)
{
    const ReventData *married = family.startData();
    const ReventData *ended = family.endData();
    const ReventData *start = partner.startData();
    const ReventData *end = partner.endData();
    const qint64 maxAge = DateLimits::maximumAge(yearOf(start));
    // The partner's own date against the family's (`label` and `event`), in the order of time.
    const auto report = [&](bool ownFirst, bool born, Cells::Label label, const ReventData *event, qint64 years) {
        run.report(partner, [&](ByteWriter &w, const Cells &cells) {
            if (!ownFirst)
                cells.labelledDate(w, label, event);
            if (born)
                cells.born(w, partner);
            else
                cells.died(w, partner);
            if (ownFirst)
                cells.labelledDate(w, label, event);
            cells.years(w, years);
        });
    };
    if (yearOf(married) != 0) {
        const qint64 minAge = run.p.globals.minMarrAge.limit(yearOf(married));
        if (!canBeAtLeast(dateOf(start), dateOf(married), minAge * daysPerYear))
            return report(true, true, Cells::Married, married, years(start, married));
        if (!canBeWithin(dateOf(married), dateOf(end), (maxAge - minAge) * daysPerYear))
            return report(false, false, Cells::Married, married, years(married, end));
        if (!canBeWithin(dateOf(start), dateOf(married), maxAge * daysPerYear))
            return report(true, true, Cells::Married, married, years(start, married));
        if (!canBeOnOrBefore(dateOf(married), dateOf(end)))
            return report(true, false, Cells::Married, married, years(end, married));
    }
    if (yearOf(ended) == 0)
        return;
    if (!canBeOnOrBefore(dateOf(ended), dateOf(end)))
        return report(true, false, Cells::Separated, ended, years(end, ended));
    if (!canBeOnOrBefore(dateOf(start), dateOf(ended)))
        return report(true, true, Cells::Separated, ended, years(start, ended));
}

// The years a person can have married in: from the first marriage to the last at most the longest
// life less the youngest age at marriage; with known birth and death years, at most that life less
// the same age.
void marriageSpan(DatesRun &run, const Tindividual &person)
{
    const Tfamily *first = person.getFAMS(0);
    const Tfamily *last = person.getFAMS(person.FAMSlist.count() - 1);
    const int a = first ? yearOf(first->startData()) : 0;
    const int b = last ? yearOf(last->startData()) : 0;
    if (a <= 0 || b <= 0)
        return;
    const int born = yearOf(person.startData());
    qint64 life = DateLimits::maximumAge(born);
    if (const int died = yearOf(person.endData());
        born > 0 && died > 0 && DateLimits::usable(dateOf(person.startData())) && DateLimits::usable(dateOf(person.endData())))
        life = qMin<qint64>(life, qint64(died) - born);
    if (qint64(b) - a <= life - youngestAtFirstMarriage)
        return;
    run.report(person, [a, b](ByteWriter &w, const Cells &cells) {
        cells.labelled(w, Cells::Married, a);
        cells.labelled(w, Cells::Remarried, b);
        cells.years(w, qint64(b) - a);
    });
}

} // namespace

void marriage(DatesRun &run)
{
    for (Tfamily *family : run.p.model.families)
        for (Tindividual *partner : {family->husbandREF, family->wifeREF})
            if (partner && !run.skipped(partner))
                checkMarriage(run, *family, *partner);
    for (Tindividual *person : run.p.model.persons)
        if (person->FAMSlist.count() > 1 && !run.skipped(person))
            marriageSpan(run, *person);
}

void consecutiveMarriages(DatesRun &run)
{
    for (Tindividual *person : run.p.model.persons) {
        if (person->FAMSlist.count() < 2 || run.skipped(person))
            continue;
        for (int i = 1; i < person->FAMSlist.count(); ++i) {
            const Tfamily *previous = person->getFAMS(i - 1);
            const Tfamily *next = person->getFAMS(i);
            if (!previous || !next)
                continue;
            const ReventData *ended = previous->endData();
            const ReventData *started = next->startData();
            if (canBeOnOrBefore(dateOf(ended), dateOf(started)))
                continue;
            run.report(*person, [&](ByteWriter &w, const Cells &cells) {
                cells.labelledDate(w, Cells::Separated, ended);
                cells.labelledDate(w, Cells::Remarried, started);
                cells.years(w, years(ended, started));
            });
            break;
        }
    }
}

void ageAtChildbirth(DatesRun &run)
{
    const Tglobals &g = run.p.globals;
    for (Tfamily *family : run.p.model.families) {
        if (family->childCount() == 0)
            continue;
        for (Tindividual *parent : {family->husbandREF, family->wifeREF}) {
            if (!parent || run.skipped(parent))
                continue;
            const ReventData *start = parent->startData();
            const qint64 upper = parent == family->husbandREF ? DateLimits::maximumAge(yearOf(start))
                                                              : g.maxBirthAge.limit(yearOf(start));
            // A child already reported for the other parent is still compared: the finding is
            // about the parent.
            for (int i = family->childCount() - 1; i >= 0; --i) {
                Tindividual *child = family->getChild(i);
                if (!child)
                    continue;
                const ReventData *born = child->startData();
                const qint64 lower = g.minBirthAge.limit(yearOf(born));
                if (canBeAtLeast(dateOf(start), dateOf(born), lower * daysPerYear)
                    && canBeWithin(dateOf(start), dateOf(born), upper * daysPerYear))
                    continue;
                run.report(*parent, [&](ByteWriter &w, const Cells &cells) {
                    cells.born(w, *parent);
                    cells.child(w, *child);
                    cells.years(w, years(start, born));
                });
                run.spans.skip(child);
                break;
            }
        }
    }
}

void bornAfterParentsDeath(DatesRun &run)
{
    for (Tfamily *family : run.p.model.families) {
        if (family->childCount() == 0)
            continue;
        for (Tindividual *parent : {family->husbandREF, family->wifeREF}) {
            if (!parent || run.skipped(parent))
                continue;
            const ReventData *end = parent->endData();
            if (yearOf(end) == 0)
                continue;
            const qint64 allowance = parent == family->husbandREF ? afterFatherDays : 0;
            for (int i = family->childCount() - 1; i >= 0; --i) {
                Tindividual *child = family->getChild(i);
                if (!child)
                    continue;
                const ReventData *born = child->startData();
                if (canBeWithin(dateOf(end), dateOf(born), allowance))
                    continue;
                run.report(*parent, [&](ByteWriter &w, const Cells &cells) {
                    cells.child(w, *child);
                    cells.died(w, *parent);
                    cells.years(w, years(end, born));
                });
                run.spans.skip(child);
                break;
            }
        }
    }
}

} // namespace DatesChecks
