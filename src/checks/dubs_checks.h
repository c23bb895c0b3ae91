#pragma once
// The DUBS group: dubious family make-ups, each check with its own list. Marriages or children out
// of order (and their correction), partners whose lives hardly overlap, births too close together,
// children so far apart that a wife may be missing, an odd baptism delay among siblings, families
// recorded twice and events recorded twice.
struct CheckContext;
class TlifeSpanList;
class TcheckReport;

namespace DubsChecks {

// Each check with its own switch. Returns the rows that are not known errors.
int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report);

} // namespace DubsChecks
