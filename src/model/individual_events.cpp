// A person's event records and the years derived from them.
#include "model/individual.h"

#include "model/event_data.h"

namespace {

// A date read from the event's text; a date phrase alone dates nothing, so the second event of
// the pair stands in for it.
bool readDate(const ReventData *record)
{
    return record && !record->date.original.isEmpty() && record->date.isCorrect() && !record->date.isPhrase();
}

int correctYear(const ReventData *record) { return record && record->date.isCorrect() ? record->date.year : 0; }

QString originalOf(const ReventData *record) { return record ? record->date.original : QString(); }

} // namespace

void Tindividual::RecalculateEventData(const EventContext &context)
{
    // The birth's TYPE line (which may mark a still birth) is found in the walk that fills the record.
    int birthType = -1;
    EventData::SetEventData(context, birthRef, BirthEvent, &birthType);
    EventData::SetEventData(context, baptiseRef, BaptiseEvent);
    EventData::SetEventData(context, deathRef, DeathEvent);
    EventData::SetEventData(context, burialRef, BurialEvent);
    LstillBorn = StillBorn(context.store, context.settings.stillBorn, birthType);
    // The years come from the records just refilled: a cache kept from before an edit would show
    // the old dates.
    LbirthYr = 0;
    LdeathYr = 0;
}

const ReventData *Tindividual::startData() const { return readDate(birthData()) ? birthData() : baptiseData(); }

const ReventData *Tindividual::endData() const { return readDate(deathData()) ? deathData() : burialData(); }

qint16 Tindividual::birthYr() const
{
    if (LbirthYr != 0)
        return LbirthYr;
    int year = correctYear(birthData());
    if (year == 0)
        year = correctYear(baptiseData());
    LbirthYr = DateRules::keptYear(year);
    return LbirthYr;
}

qint16 Tindividual::deathYr() const
{
    if (LdeathYr != 0)
        return LdeathYr;
    int year = 0;
    if (LstillBorn) {
        year = birthYr();
    } else {
        // A death record counts whatever its error: an unreadable date has year 0 anyway.
        if (const ReventData *death = deathData())
            year = EventData::yearBefore(*death);
        if (year == 0) {
            if (const ReventData *burial = burialData())
                year = EventData::yearBefore(*burial);
        }
    }
    LdeathYr = DateRules::keptYear(year);
    return LdeathYr;
}

QString Tindividual::BirthDate() const { return originalOf(birthData()); }
QString Tindividual::BaptiseDate() const { return originalOf(baptiseData()); }
QString Tindividual::DeathDate() const { return originalOf(deathData()); }
QString Tindividual::BurialDate() const { return originalOf(burialData()); }
