#pragma once
// The DATES group: the order and distance of the dates of one person and of the persons of one
// family (birth before death within the maximum age, baptism between birth and death, burial soon
// after death, marriage at a plausible age, marriages one after the other, parents' ages at their
// children's births, no child born after a parent's death). All rows go into one list; every row
// leaves the persons concerned out of the later checks.
struct CheckContext;
class TlifeSpanList;
class TcheckReport;

namespace DatesChecks {

// Each check with its own switch (`checkBIRT`, `checkBAPT`, `checkDEAT`, `checkMARR`,
// `checkMARRoverlp1`, `checkBIRTage`, `checkBIRTdeath`). Returns the rows that are not known errors.
int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report);

} // namespace DatesChecks
