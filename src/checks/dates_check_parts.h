#pragma once
// The single checks of the DATES group, for the group's run and its tests.
#include "checks/date_cells.h"
#include "checks/finding_list.h"
#include "checks/html_append.h"
#include "checks/life_span.h"

#include "checks/check_context.h"

struct DatesRun {
    DatesRun(const CheckContext &context, TlifeSpanList &lifeSpans, FindingList &findings)
        : p(context), spans(lifeSpans), rows(findings), cells(context)
    {
    }

    const CheckContext &p;
    TlifeSpanList &spans;
    FindingList &rows;
    DateCells::Writer cells;

    bool skipped(const Tindividual *person) const { return spans.skipped(person); }
    // A row for `person`: tick box, person cell, then the cells `write(w, cells)` writes; the
    // person is left out from now on.
    template<typename Write>
    void report(const Tindividual &person, Write &&write)
    {
        rows.write(person.ID, [&](ByteWriter &w) {
            HtmlAppend::personCell(w, person, p.model.gedcom);
            write(w, cells);
        });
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
