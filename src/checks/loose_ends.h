#pragma once
// The loose-ends check: the unconnected groups of persons ("islands"), largest first, with a
// proposal where a person of a smaller island looks like a person of another one.
#include <QList>
#include <QString>

struct CheckContext;
class TcheckReport;

// A person of a smaller island that the pages offer as a double of a person of another island, with
// their similarity (61 to 100 and more).
struct DuplicateSuggestion {
    QString first;  // the person to merge
    QString second; // the person to keep
    int similarity = 0;
};

namespace LooseEnds {

// Returns the number of islands (1 for a connected file, 0 without persons or when switched off)
// and hands the list of islands to `report` when there is more than one. The pairs the pages
// suggest as duplicates go to `suggestions` (when given), in the pages' order.
int run(const CheckContext &p, TcheckReport &report, QList<DuplicateSuggestion> *suggestions = nullptr);

} // namespace LooseEnds
