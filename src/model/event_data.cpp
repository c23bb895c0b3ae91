#include "model/event_data.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"
#include "model/event_text_pool.h"

void EventData::FillEventData(const EventContext &context, int lineIndex, ReventData &record)
{
    const Tgedcom &store = context.store;
    // The event's lines are walked once for all three; an empty line (no event) reads as before,
    // where only the search for a source goes on to the next record.
    static constexpr QStringView tags[] = {u"PLAC", u"DATE", u"SOUR"};
    int at[3];
    store.locateFirstTags(lineIndex, tags, at);
    if (store.view(lineIndex).isEmpty())
        at[2] = store.locateTag(lineIndex, tags[2]);
    record.place = at[0] >= 0 ? store.valueAfterTag(at[0], tags[0]) : QString();
    const QString dateText = at[1] >= 0 ? store.valueAfterTag(at[1], tags[1]) : QString();
    if (context.texts) {
        record.place = context.texts->place(record.place);
        record.date = context.texts->date(dateText, context.dates);
    } else {
        record.date = context.dates.translate(dateText);
    }
    record.source = at[2];
    record.calcNr = 1;
}

void EventData::SetEventData(const EventContext &context, PeventData &reference, int lineIndex)
{
    if (lineIndex <= 0) {
        reference.reset();
        return;
    }
    if (reference)
        *reference = ReventData();
    else
        reference = std::make_unique<ReventData>();
    FillEventData(context, lineIndex, *reference);
}

int EventData::yearBefore(const ReventData &record)
{
    const int year = record.date.year;
    return year != 0 && record.date.qualifier == QLatin1String("BEF") ? year - 2 : year;
}
