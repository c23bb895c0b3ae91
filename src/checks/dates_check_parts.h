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
    int lastCheck = 0; // the check begun last; 0 before the first

    // The rows that follow are check `check`'s, their tick boxes counted from the first again.
    void begin(int check)
    {
        rows.startCheck(check);
        lastCheck = check;
    }
    bool skipped(const Tindividual *person) const { return spans.skipped(person); }
    // A row for `person`: tick box, person cell, then the cells `write(w, cells)` writes.
    template<typename Write>
    void write(const Tindividual &person, Write &&writeCells)
    {
        rows.write(person.ID, [&](ByteWriter &w) {
            HtmlAppend::personCell(w, person, p.model.gedcom);
            writeCells(w, cells);
        });
    }
    // The same, and the person is left out from now on.
    template<typename Write>
    void report(const Tindividual &person, Write &&writeCells)
    {
        write(person, writeCells);
        spans.skip(&person);
    }
};

namespace DatesChecks {

void ownDates(DatesRun &run);               // 14, 15 and 16, those switched on, in one walk
void marriage(DatesRun &run);               // 17
void consecutiveMarriages(DatesRun &run);   // 18
void ageAtChildbirth(DatesRun &run);        // 19
void bornAfterParentsDeath(DatesRun &run);  // 20
void tooYoungToHaveMarried(DatesRun &run);  // 14, second part

} // namespace DatesChecks
