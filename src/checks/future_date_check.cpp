/*
 * Finds the birth, baptism, death and burial dates of persons, and the start and end dates of
 * families, that lie after a given day. Each one becomes a row for check 30, and the people
 * concerned are removed from the life-span list so that later date checks pass them by. Today is
 * split into year, month and day once, and each date is compared against it field by field.
 */
#include "checks/future_date_check.h"

#include "checks/check_report.h"
#include "checks/finding_list.h"
#include "checks/life_span.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "model/event_data.h"

namespace FutureDateCheck {

namespace {

constexpr int checkNumber = 30;
constexpr int abbreviatedLimit = 15;

// A day as year, month and day: QDate works each of them out from its day number anew, so the
// check asks it once for all the events it compares.
struct Day {
    int year = 0, month = 0, day = 0;
    explicit Day(const QDate &date) { date.getDate(&year, &month, &day); }
};

bool after(const RdateRecord &date, const Day &today)
{
    // Dates read with an error, dates with no original text, and year-0 dates never count as after
    // today.
    if (date.error != dateCORRECT || date.original.isEmpty() || date.year == 0)
        return false;
    // Whole numbers: the record's 16-bit fields are widened before they are compared.
    const int year = date.year, month = date.month, day = date.day;
    // If today is in month 5 on day 10, a date in the same year and month on day 11 is after it. A
    // year-only date in the current year has month 0, so it is not.
    if (year != today.year)
        return year > today.year;
    if (month != today.month)
        return month > today.month;
    return day > today.day;
}

bool eventAfter(const ReventData *event, const Day &today) { return event && after(event->date, today); }

} // namespace

bool isAfter(const RdateRecord &date, const QDate &today) { return after(date, Day(today)); }

int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report, const QDate &today)
{
    if (!p.globals.checkFUTUREdates)
        return 0;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("FMTS")));
    // The tick boxes carry check number 30, and the report records it as its last check.
    FindingList rows(report, checkNumber);
    report.lastCheck = checkNumber;
    const Day day(today);
    for (Tindividual *person : p.model.persons) {
        // Missing events come as null and eventAfter skips them; a person with two future dates
        // gets two rows.
        for (const ReventData *event : {person->birthData(), person->baptiseData(), person->deathData(), person->burialData()}) {
            if (!eventAfter(event, day))
                continue;
            rows.add(person->ID, {HtmlEscape::text(event->date.original), CheckHtml::personCell(*person, p.model.gedcom)});
            spans.skip(person);
        }
    }
    for (Tfamily *family : p.model.families) {
        for (const ReventData *event : {family->startData(), family->endData()}) {
            if (!eventAfter(event, day))
                continue;
            rows.add(family->ID, {HtmlEscape::text(event->date.original), CheckHtml::familyCell(*family)});
            // Both partners are left out of the later date checks, not just the family.
            spans.skip(family->husbandREF);
            spans.skip(family->wifeREF);
        }
    }
    // Returns 0 when no date was in the future, because flush then hands nothing over.
    return rows.flush(report, abbreviatedLimit, p.uiText(QStringLiteral("FutureDateErrors")));
}

} // namespace FutureDateCheck
