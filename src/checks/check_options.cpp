/*
 * Saves the four age lists of the settings as strings and loads them back, and replaces one list
 * only with a formula that parses to periods.
 */
#include "checks/check_options.h"

#include "foundation/ui_text.h"
#include "settings/age_period_list.h"
#include "settings/globals.h"

namespace CheckOptions {

CheckAgeLists remember(const Tglobals &g)
{
    return {g.minMarrAge.SaveToString(), g.minBirthAge.SaveToString(), g.maxBirthAge.SaveToString(),
            g.minDaysBetwChildren.SaveToString()};
}

void restore(Tglobals &g, const CheckAgeLists &lists)
{
    g.minMarrAge.LoadFromString(lists.minMarrAge);
    g.minBirthAge.LoadFromString(lists.minBirthAge);
    g.maxBirthAge.LoadFromString(lists.maxBirthAge);
    g.minDaysBetwChildren.LoadFromString(lists.minDaysBetwChildren);
}

Status applyAgeFormula(TagePeriodList &list, const QString &formula, const TUI &ui)
{
    // Parsing into a separate list leaves `list` unchanged when the formula fails; the formula is
    // trimmed first.
    TagePeriodList parsed;
    parsed.LoadFromString(formula.trimmed());
    if (parsed.count() == 0)
        return Status::failure(TUI::Format1(ui.getValue(QStringLiteral("InvalidAgeFormula")), formula));
    list = parsed;
    return {};
}

} // namespace CheckOptions
