#pragma once
// The ancestor-loop check: persons who are, through their parent links, their own ancestors.
struct CheckContext;
class TcheckReport;

namespace LoopCheck {

// Finds the persons on loops, lists each loop (with the titled list handed to `report`), sets the
// line store's loop state (ldNOloops or ldLOOPSdetected, the latter switching the kinship charts
// off) and posts a message when loops exist. Returns the number of persons on loops; 0 when none or
// when the check is switched off.
int run(const CheckContext &p, TcheckReport &report);

} // namespace LoopCheck
