#pragma once
// The loose-ends check: the unconnected groups of persons ("islands"), largest first, with a
// proposal where a person of a smaller island looks like a person of another one.
struct CheckContext;
class TcheckReport;

namespace LooseEnds {

// Returns the number of islands (1 for a connected file, 0 without persons or when switched off)
// and hands the list of islands to `report` when there is more than one.
int run(const CheckContext &p, TcheckReport &report);

} // namespace LooseEnds
