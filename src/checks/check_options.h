#pragma once
// What the check options window changes besides its switches: the four age lists. They are
// remembered when the window opens so that Cancel puts every one of them back, and a formula that
// gives no periods is refused instead of emptying a list.
#include "foundation/result.h"

#include <QString>

class Tglobals;
class TagePeriodList;
class TUI;

struct CheckAgeLists {
    QString minMarrAge, minBirthAge, maxBirthAge, minDaysBetwChildren;
};

namespace CheckOptions {

CheckAgeLists remember(const Tglobals &g);
void restore(Tglobals &g, const CheckAgeLists &lists);
// Loads `formula` into `list` when it yields at least one period; otherwise the list stays as it
// was and the failure carries the UI text "InvalidAgeFormula" with the formula.
Status applyAgeFormula(TagePeriodList &list, const QString &formula, const TUI &ui);

} // namespace CheckOptions
