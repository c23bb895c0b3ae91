#include "model/event_recalculation.h"

#include "model/event_data.h"
#include "model/family.h"
#include "model/family_list.h"
#include "model/individual_list.h"

void EventRecalculation::RecalculateAll(TindividualList &persons, TfamilyList &families, const EventContext &context,
                                        const FamConventions &conventions)
{
    for (Tindividual *person : persons)
        person->RecalculateEventData(context);
    for (Tfamily *family : families)
        family->RecalculateEventData(context, conventions);
}
