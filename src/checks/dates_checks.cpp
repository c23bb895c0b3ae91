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
        run.report(*person, DateCells::bornCell(run.p, *person) + DateCells::diedCell(run.p, *person)
                                + DateCells::yearsCell(run.p, qint64(yearOf(end)) - yearOf(start)));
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
        const auto years = [](const ReventData *from, const ReventData *to) { return qint64(yearOf(to)) - yearOf(from); };
        // Cells are made only for a finding.
        const auto baptismCell = [&p, baptised] { return DateCells::labelledDate(p, "Baptised", baptised); };
        QString cells;
        if (!canBeOnOrBefore(dateOf(born), dateOf(baptised))
            || !canBeWithin(dateOf(born), dateOf(baptised), latestBaptismDays))
            cells = DateCells::labelledDate(p, "Born", born) + baptismCell() + DateCells::yearsCell(p, years(born, baptised));
        else if (!canBeOnOrBefore(dateOf(baptised), dateOf(died)))
            cells = baptismCell() + DateCells::labelledDate(p, "Died", died) + DateCells::yearsCell(p, years(baptised, died));
        else if (!canBeOnOrBefore(dateOf(baptised), dateOf(buried)))
            cells = baptismCell() + DateCells::labelledDate(p, "Buried", buried)
                + DateCells::yearsCell(p, years(baptised, buried));
        else if (!DateLimits::usable(dateOf(born))) {
            // Without a birth date the baptism stands in for it: nobody lives longer than the oldest.
            const qint64 life = longestLife * daysPerYear;
            if (!canBeWithin(dateOf(baptised), dateOf(died), life))
                cells = baptismCell() + DateCells::labelledDate(p, "Died", died) + DateCells::yearsCell(p, years(baptised, died));
            else if (!canBeWithin(dateOf(baptised), dateOf(buried), life))
                cells = baptismCell() + DateCells::labelledDate(p, "Buried", buried)
                    + DateCells::yearsCell(p, years(baptised, buried));
        }
        if (!cells.isEmpty())
            run.report(*person, cells);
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
        const auto both = [&p, died, buried] {
            return DateCells::labelledDate(p, "Died", died) + DateCells::labelledDate(p, "Buried", buried);
        };
        if (!canBeOnOrBefore(dateOf(died), dateOf(buried))) {
            run.report(*person, both() + CheckHtml::cell(CheckHtml::note(QStringLiteral("&lt;0 !"))));
        } else if (!canBeWithin(dateOf(died), dateOf(buried), 30)) {
            // The shortest interval the two dates allow, in days of a 365-day year and 30-day months.
            const RdateRecord &d = died->date, &b = buried->date;
            const qint64 days = (qint64(b.year) - d.year) * daysPerYear + (qint64(b.month ? b.month : 1) - (d.month ? d.month : 12)) * 30
                + (qint64(b.day ? b.day : 1) - (d.day ? d.day : 30));
            const qint64 months = qRound64(double(days) / 30.0);
            run.report(*person, both() + (months < 12 ? DateCells::monthsCell(p, months) : DateCells::yearsCell(p, months / 12)));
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
        run.report(*person, DateCells::bornCell(p, *person)
                                + DateCells::labelled(p, QStringLiteral("FAMS"), QString::number(yearOf(end)))
                                + DateCells::yearsCell(p, qint64(yearOf(end)) - yearOf(start)));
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
