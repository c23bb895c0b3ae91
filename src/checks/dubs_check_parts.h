#pragma once
// The single checks of the DUBS group, for the group's run and its tests. Each adds its rows to the
// list it is given.
#include "checks/byte_writer.h"
#include "checks/finding_list.h"
#include "checks/life_span.h"

#include "checks/check_context.h"

#include <vector>

struct ReventData;

// A child of one mother as check 24 sees it.
struct MotherChild {
    const Tfamily *family;
    Tindividual *child;
    bool tooSoon = false; // after the child before it
};

struct DubsRun {
    const CheckContext &p;
    TlifeSpanList &spans;
    // The notes in UTF-8 that rows of the family and person checks show, made once a run.
    struct Notes {
        QByteArray childOrder, orderChanged, missingWife, birthsTooClose;
    } notes;
    std::vector<MotherChild> children = {}; // room for one mother's children, kept from one to the next
};

namespace DubsChecks {

void marriageOrder(DubsRun &run, FindingList &rows);       // 21; may reorder a person's families
// 22, 23, 25 and 26 look at one family each time: the group takes every family through them in
// one walk.
void livesOverlap(DubsRun &run, FindingList &rows, Tfamily *family);    // 22
void childOrder(DubsRun &run, FindingList &rows, Tfamily *family);      // 23; may reorder the children
void missingWife(DubsRun &run, FindingList &rows, Tfamily *family);     // 25
void baptismPractice(DubsRun &run, FindingList &rows, Tfamily *family); // 26
// 24 and 27 look at one person each time: the group takes every person through them in one walk,
// after the families' walk.
void birthsTooClose(DubsRun &run, FindingList &rows, Tindividual *mother);        // 24
void familiesRecordedTwice(DubsRun &run, FindingList &rows, Tindividual *person); // 27
void eventsRecordedTwice(DubsRun &run, FindingList &rows); // 31; takes empty repetitions out of the store

// The cells of one person in the small tables of these rows: link and shortened name.
QString personCells(const CheckContext &p, const Tindividual *person);
// The same appended to `out`.
void appendPersonCells(QString &out, const CheckContext &p, const Tindividual *person);
// The date cell of a row: `prefix` (plain ASCII) and the date of `event` as written, escaped;
// "?" alone when the event has no date text.
struct DateText {
    QByteArrayView prefix;
    const ReventData *event;
};
// A row of those small tables written to `out` in UTF-8: the label (plain ASCII), the person's
// cells, then, unless null, the cell of `date` ending in a red "*" when `marked`.
void appendPersonRow(ByteWriter &out, const CheckContext &p, QByteArrayView label, const Tindividual *person,
                     const DateText *date = nullptr, bool marked = false);

} // namespace DubsChecks
