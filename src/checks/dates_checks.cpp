// The DATES group's run, and its checks of one person's own dates.
#include "checks/dates_checks.h"

#include "checks/check_report.h"
#include "checks/date_cells.h"
#include "checks/dates_check_parts.h"

#include "model/date_limits.h"
#include "model/event_data.h"

#include <QtMath>

#include <vector>

namespace DatesChecks {

namespace {

using DateCells::dateOf;
using DateCells::yearOf;
using DateLimits::canBeAtLeast;
using DateLimits::canBeOnOrBefore;
using DateLimits::canBeWithin;

constexpr int abbreviatedLimit = 20;
constexpr qint64 daysPerYear = 365;
// The latest plausible baptism after birth, and the longest life counted from a baptism.
constexpr qint64 latestBaptismDays = 23725;
constexpr int longestLife = 112;

bool hasText(const ReventData *event) { return event && !event->date.original.isEmpty(); }

} // namespace

using Cells = DateCells::Writer;

namespace {

// What check 15 found: two dates in the wrong order or too far apart, the later one second.
struct BaptismFinding {
    const Tindividual *person;
    Cells::Label firstLabel;
    const ReventData *first;
    Cells::Label secondLabel;
    const ReventData *second;
};

// What check 16 found: a burial before the death, or the shortest interval in months after it.
struct BurialFinding {
    const Tindividual *person;
    bool before;
    qint64 months;
};

// 14: birth (else baptism) before death (else burial), within the longest life.
void birthAndDeath(DatesRun &run, const Tindividual &person)
{
    const ReventData *start = person.startData();
    const ReventData *end = person.endData();
    const qint64 lifeDays = DateLimits::maximumAge(yearOf(start)) * daysPerYear;
    if (canBeOnOrBefore(dateOf(start), dateOf(end)) && canBeWithin(dateOf(start), dateOf(end), lifeDays))
        return;
    run.report(person, [&](ByteWriter &w, const Cells &cells) {
        cells.born(w, person);
        cells.died(w, person);
        cells.years(w, qint64(yearOf(end)) - yearOf(start));
    });
}

// 15: the baptism after the birth and soon enough, and before death and burial.
bool baptismContradicted(const Tindividual &person, BaptismFinding &finding)
{
    const ReventData *baptised = person.baptiseData();
    if (!hasText(baptised))
        return false;
    const ReventData *born = person.birthData();
    const ReventData *died = person.deathData();
    const ReventData *buried = person.burialData();
    // The date that contradicts the baptism: the birth before it, or a death or burial after it.
    const ReventData *other = nullptr;
    Cells::Label label = Cells::Died;
    if (!canBeOnOrBefore(dateOf(born), dateOf(baptised)) || !canBeWithin(dateOf(born), dateOf(baptised), latestBaptismDays)) {
        finding = {&person, Cells::Born, born, Cells::Baptised, baptised};
        return true;
    }
    if (!canBeOnOrBefore(dateOf(baptised), dateOf(died))) {
        other = died;
    } else if (!canBeOnOrBefore(dateOf(baptised), dateOf(buried))) {
        other = buried;
        label = Cells::Buried;
    } else if (!DateLimits::usable(dateOf(born))) {
        // Without a birth date the baptism stands in for it: nobody lives longer than the oldest.
        const qint64 life = longestLife * daysPerYear;
        if (!canBeWithin(dateOf(baptised), dateOf(died), life)) {
            other = died;
        } else if (!canBeWithin(dateOf(baptised), dateOf(buried), life)) {
            other = buried;
            label = Cells::Buried;
        } else {
            return false;
        }
    } else {
        return false;
    }
    finding = {&person, Cells::Baptised, baptised, label, other};
    return true;
}

// 16: the burial not before the death, and within a month of it.
bool burialOdd(const Tindividual &person, BurialFinding &finding)
{
    const ReventData *died = person.deathData();
    const ReventData *buried = person.burialData();
    if (!canBeOnOrBefore(dateOf(died), dateOf(buried))) {
        finding = {&person, true, 0};
        return true;
    }
    if (canBeWithin(dateOf(died), dateOf(buried), 30))
        return false;
    // The shortest interval the two dates allow, in days of a 365-day year and 30-day months.
    const RdateRecord &d = died->date, &b = buried->date;
    const qint64 days = (qint64(b.year) - d.year) * daysPerYear + (qint64(b.month ? b.month : 1) - (d.month ? d.month : 12)) * 30
        + (qint64(b.day ? b.day : 1) - (d.day ? d.day : 30));
    finding = {&person, false, qRound64(double(days) / 30.0)};
    return true;
}

} // namespace

void ownDates(DatesRun &run)
{
    const Tglobals &g = run.p.globals;
    // Checks 15 and 16 keep what they find until the walk ends, so that their rows follow those of
    // check 14 as when each check walked the persons alone; a finding leaves the person out of the
    // later checks at once, as its row would.
    std::vector<BaptismFinding> baptisms;
    std::vector<BurialFinding> burials;
    if (g.checkBIRT)
        run.begin(14);
    for (const Tindividual *person : run.p.model.persons) {
        if (g.checkBIRT && !run.skipped(person))
            birthAndDeath(run, *person);
        if (g.checkBAPT && !run.skipped(person)) {
            BaptismFinding found;
            if (baptismContradicted(*person, found)) {
                baptisms.push_back(found);
                run.spans.skip(person);
            }
        }
        if (g.checkDEAT && !run.skipped(person)) {
            BurialFinding found;
            if (burialOdd(*person, found)) {
                burials.push_back(found);
                run.spans.skip(person);
            }
        }
    }
    if (g.checkBAPT)
        run.begin(15);
    for (const BaptismFinding &f : baptisms)
        run.write(*f.person, [&f](ByteWriter &w, const Cells &cells) {
            cells.labelledDate(w, f.firstLabel, f.first);
            cells.labelledDate(w, f.secondLabel, f.second);
            cells.years(w, qint64(yearOf(f.second)) - yearOf(f.first));
        });
    if (g.checkDEAT)
        run.begin(16);
    for (const BurialFinding &f : burials)
        run.write(*f.person, [&f](ByteWriter &w, const Cells &cells) {
            cells.labelledDate(w, Cells::Died, f.person->deathData());
            cells.labelledDate(w, Cells::Buried, f.person->burialData());
            if (f.before)
                w.put("<td><font color=\"maroon\">&lt;0 !</font></td>");
            else if (f.months < 12)
                cells.months(w, f.months);
            else
                cells.years(w, f.months / 12);
        });
}

void tooYoungToHaveMarried(DatesRun &run)
{
    const CheckContext &p = run.p;
    for (Tindividual *person : p.model.persons) {
        if (run.skipped(person) || person->FAMSlist.isEmpty())
            continue;
        const ReventData *start = person->startData();
        const ReventData *end = person->endData();
        const qint64 minimum = p.globals.minMarrAge.limit(yearOf(start)) * daysPerYear;
        if (canBeAtLeast(dateOf(start), dateOf(end), minimum))
            continue;
        run.report(*person, [&](ByteWriter &w, const Cells &cells) {
            cells.born(w, *person);
            cells.labelled(w, Cells::Fams, yearOf(end));
            cells.years(w, qint64(yearOf(end)) - yearOf(start));
        });
    }
}

int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report)
{
    const Tglobals &g = p.globals;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("DATES")));
    FindingList rows(report);
    DatesRun dates{p, spans, rows};
    // 14, 15 and 16 look at one person's own dates: one walk takes every person through them.
    if (g.checkBIRT || g.checkBAPT || g.checkDEAT)
        ownDates(dates);
    const struct {
        int number;
        bool on;
        void (*check)(DatesRun &);
    } order[] = {
        {17, g.checkMARR, marriage},
        {18, g.checkMARRoverlp1, consecutiveMarriages},
        {19, g.checkBIRTage, ageAtChildbirth},
        {20, g.checkBIRTdeath, bornAfterParentsDeath},
        {14, g.checkBIRT, tooYoungToHaveMarried},
    };
    for (const auto &step : order) {
        if (!step.on)
            continue;
        dates.begin(step.number);
        step.check(dates);
    }
    if (dates.lastCheck)
        report.lastCheck = dates.lastCheck;
    return rows.flush(report, abbreviatedLimit, p.uiText(QStringLiteral("DubiousDates")));
}

} // namespace DatesChecks
