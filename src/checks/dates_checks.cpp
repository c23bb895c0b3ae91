// The DATES group's run, and its checks of one person's own dates.
#include "checks/dates_checks.h"

#include "checks/check_report.h"
#include "checks/date_cells.h"
#include "checks/dates_check_parts.h"

#include "model/date_limits.h"
#include "model/event_data.h"

#include <QtMath>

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

void birthAndDeath(DatesRun &run)
{
    for (Tindividual *person : run.p.model.persons) {
        if (run.skipped(person))
            continue;
        const ReventData *start = person->startData();
        const ReventData *end = person->endData();
        const qint64 lifeDays = DateLimits::maximumAge(yearOf(start)) * daysPerYear;
        if (canBeOnOrBefore(dateOf(start), dateOf(end)) && canBeWithin(dateOf(start), dateOf(end), lifeDays))
            continue;
        run.report(*person, [&](ByteWriter &w, const Cells &cells) {
            cells.born(w, *person);
            cells.died(w, *person);
            cells.years(w, qint64(yearOf(end)) - yearOf(start));
        });
    }
}

void baptism(DatesRun &run)
{
    const CheckContext &p = run.p;
    for (Tindividual *person : p.model.persons) {
        const ReventData *baptised = person->baptiseData();
        if (run.skipped(person) || !hasText(baptised))
            continue;
        const ReventData *born = person->birthData();
        const ReventData *died = person->deathData();
        const ReventData *buried = person->burialData();
        // The date that contradicts the baptism: the birth before it, or a death or burial after it.
        enum { none, birth, later } found = none;
        const ReventData *other = nullptr;
        Cells::Label label = Cells::Died;
        if (!canBeOnOrBefore(dateOf(born), dateOf(baptised)) || !canBeWithin(dateOf(born), dateOf(baptised), latestBaptismDays)) {
            found = birth;
        } else if (!canBeOnOrBefore(dateOf(baptised), dateOf(died))) {
            found = later;
            other = died;
        } else if (!canBeOnOrBefore(dateOf(baptised), dateOf(buried))) {
            found = later;
            other = buried;
            label = Cells::Buried;
        } else if (!DateLimits::usable(dateOf(born))) {
            // Without a birth date the baptism stands in for it: nobody lives longer than the oldest.
            const qint64 life = longestLife * daysPerYear;
            if (!canBeWithin(dateOf(baptised), dateOf(died), life)) {
                found = later;
                other = died;
            } else if (!canBeWithin(dateOf(baptised), dateOf(buried), life)) {
                found = later;
                other = buried;
                label = Cells::Buried;
            }
        }
        if (found == none)
            continue;
        run.report(*person, [&](ByteWriter &w, const Cells &cells) {
            if (found == birth) {
                cells.labelledDate(w, Cells::Born, born);
                cells.labelledDate(w, Cells::Baptised, baptised);
                cells.years(w, qint64(yearOf(baptised)) - yearOf(born));
            } else {
                cells.labelledDate(w, Cells::Baptised, baptised);
                cells.labelledDate(w, label, other);
                cells.years(w, qint64(yearOf(other)) - yearOf(baptised));
            }
        });
    }
}

void deathAndBurial(DatesRun &run)
{
    const CheckContext &p = run.p;
    for (Tindividual *person : p.model.persons) {
        if (run.skipped(person))
            continue;
        const ReventData *died = person->deathData();
        const ReventData *buried = person->burialData();
        const auto both = [died, buried](ByteWriter &w, const Cells &cells) {
            cells.labelledDate(w, Cells::Died, died);
            cells.labelledDate(w, Cells::Buried, buried);
        };
        if (!canBeOnOrBefore(dateOf(died), dateOf(buried))) {
            run.report(*person, [&](ByteWriter &w, const Cells &cells) {
                both(w, cells);
                w.put("<td><font color=\"maroon\">&lt;0 !</font></td>");
            });
        } else if (!canBeWithin(dateOf(died), dateOf(buried), 30)) {
            // The shortest interval the two dates allow, in days of a 365-day year and 30-day months.
            const RdateRecord &d = died->date, &b = buried->date;
            const qint64 days = (qint64(b.year) - d.year) * daysPerYear + (qint64(b.month ? b.month : 1) - (d.month ? d.month : 12)) * 30
                + (qint64(b.day ? b.day : 1) - (d.day ? d.day : 30));
            const qint64 months = qRound64(double(days) / 30.0);
            run.report(*person, [&](ByteWriter &w, const Cells &cells) {
                both(w, cells);
                if (months < 12)
                    cells.months(w, months);
                else
                    cells.years(w, months / 12);
            });
        }
    }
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
    const struct {
        int number;
        bool on;
        void (*check)(DatesRun &);
    } order[] = {
        {14, g.checkBIRT, birthAndDeath},
        {15, g.checkBAPT, baptism},
        {16, g.checkDEAT, deathAndBurial},
        {17, g.checkMARR, marriage},
        {18, g.checkMARRoverlp1, consecutiveMarriages},
        {19, g.checkBIRTage, ageAtChildbirth},
        {20, g.checkBIRTdeath, bornAfterParentsDeath},
        {14, g.checkBIRT, tooYoungToHaveMarried},
    };
    for (const auto &step : order) {
        if (!step.on)
            continue;
        rows.startCheck(step.number);
        report.lastCheck = step.number;
        step.check(dates);
    }
    return rows.flush(report, abbreviatedLimit, p.uiText(QStringLiteral("DubiousDates")));
}

} // namespace DatesChecks
