#pragma once
// Filling the record of one dated event from its line in the store, and what filling one needs.
#include "model/event_record.h"
#include "model/individual.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class EventTextPool;
class Tgedcom;
class TdateInterpretor;

// The settings the event data and the years read. Kept together so that they can be taken from
// the settings store in one place.
struct EventSettings {
    StillBornRule stillBorn;      // none by default
    int maximumAge = 110;         // a partner born more years ago than this counts as dead
};

// What filling event records needs: the store, the date interpreter and the settings.
struct EventContext {
    const Tgedcom &store;
    const TdateInterpretor &dates;
    EventSettings settings = {};
    // When given (while a whole file's events are filled), equal places of different events share
    // one copy and each distinct date text is read once.
    EventTextPool *texts = nullptr;
};

namespace EventData {

// Fills `record` from the event at `lineIndex`: its PLAC value, its interpreted DATE, its first
// SOUR line; calcNr becomes 1. With `typeLine`, also gives the event's first TYPE line there (-1
// when none), found in the same walk over the event's lines.
void FillEventData(const EventContext &context, int lineIndex, ReventData &record, int *typeLine = nullptr);
// With `lineIndex` above 0: resets the record to empty (creating it when `reference` is empty) and
// fills it. Otherwise frees the record (and a TYPE line asked for is -1).
void SetEventData(const EventContext &context, PeventData &reference, int lineIndex, int *typeLine = nullptr);
// The year of a record, minus 2 when its qualifier is "BEF" (the event happened before that year).
int yearBefore(const ReventData &record);

} // namespace EventData
