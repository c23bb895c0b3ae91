/*
 * Refills the event records of the whole model in two passes: first every person, then every
 * family with the given conventions. Before each pass the status line shows the "BuildLists" text
 * with that pass's name, and it is cleared once both passes are done.
 */
#include "model/event_recalculation.h"

#include "model/event_data.h"
#include "model/family.h"
#include "model/family_list.h"
#include "model/individual_list.h"

#include "foundation/ui_text.h"

namespace {

void showBuilding(ModelNotices *notices, const char *what)
{
    // Without notices, the passes run with no status text at all.
    if (notices)
        notices->showStatus(TUI::Format1(notices->uiText(QStringLiteral("BuildLists")), QLatin1String(what)), true);
}

} // namespace

void EventRecalculation::RecalculateAll(TindividualList &persons, TfamilyList &families, const EventContext &context,
                                        const FamConventions &conventions)
{
    ModelNotices *notices = persons.notices;
    showBuilding(notices, "DATA-INDI");
    for (Tindividual *person : persons)
        person->RecalculateEventData(context);
    showBuilding(notices, "DATA-FAM");
    for (Tfamily *family : families)
        family->RecalculateEventData(context, conventions);
    if (notices)
        notices->showStatus(QString(), false);
}
