#include "model/event_data.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"

void EventData::FillEventData(const EventContext &context, int lineIndex, ReventData &record)
{
    record.place = context.store.getTag(lineIndex, u"PLAC");
    record.date = context.dates.translate(context.store.getTag(lineIndex, u"DATE"));
    record.source = context.store.locateTag(lineIndex, u"SOUR");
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
        reference = std::make_shared<ReventData>();
    FillEventData(context, lineIndex, *reference);
}

int EventData::yearBefore(const ReventData &record)
{
    const int year = record.date.year;
    return year != 0 && record.date.qualifier == QLatin1String("BEF") ? year - 2 : year;
}
