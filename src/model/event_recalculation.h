#pragma once
// Refilling the event data of a whole model, after a file is read or the date settings changed,
// with a status text (through the persons' notices) while it runs.
class TindividualList;
class TfamilyList;
class FamConventions;
struct EventContext;

namespace EventRecalculation {

// Every person in list order, then every family. Persons first: a family's derived years read its
// members' records.
void RecalculateAll(TindividualList &persons, TfamilyList &families, const EventContext &context,
                    const FamConventions &conventions);

} // namespace EventRecalculation
