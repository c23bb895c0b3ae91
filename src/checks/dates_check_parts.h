#pragma once
// The single checks of the DATES group, for the group's run and its tests.
#include "checks/finding_list.h"
#include "checks/life_span.h"

#include "checks/check_context.h"

struct DatesRun {
    const CheckContext &p;
    TlifeSpanList &spans;
    FindingList &rows;

    bool skipped(const Tindividual *person) const { return spans.skipped(person); }
    // A row for `person`: tick box, person cell, then `cells`; the person is left out from now on.
    void report(const Tindividual &person, const QString &cells)
    {
        rows.add(person.ID, {CheckHtml::personCell(person, p.model.gedcom) + cells});
        spans.skip(&person);
    }
};

namespace DatesChecks {

void birthAndDeath(DatesRun &run);          // 14
void baptism(DatesRun &run);                // 15
void deathAndBurial(DatesRun &run);         // 16
void marriage(DatesRun &run);               // 17
void consecutiveMarriages(DatesRun &run);   // 18
void ageAtChildbirth(DatesRun &run);        // 19
void bornAfterParentsDeath(DatesRun &run);  // 20
void tooYoungToHaveMarried(DatesRun &run);  // 14, second part

} // namespace DatesChecks
