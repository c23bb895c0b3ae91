#include "model/event_data.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"
#include "gedcom/store_text.h"
#include "model/event_text_pool.h"

namespace {

// What Tgedcom::valueAfterTag gives for the line at `index`, as a view into the store.
StoreLineView valueAfterTag(const Tgedcom &store, int index, QStringView tag)
{
    const StoreLineView line = store.view(index);
    return StoreText::trimControls(line.mid(qMin(line.size(), tag.size() + 3)));
}

} // namespace

void EventData::FillEventData(const EventContext &context, int lineIndex, ReventData &record, int *typeLine)
{
    const Tgedcom &store = context.store;
    // The event's lines are walked once for all of them; an empty line (no event) reads as before,
    // where only the search for a source goes on to the next record.
    static constexpr QStringView tags[] = {u"PLAC", u"DATE", u"SOUR", u"TYPE"};
    int at[4];
    const size_t wanted = typeLine ? 4 : 3;
    store.locateFirstTags(lineIndex, std::span(tags, wanted), std::span(at, wanted));
    if (store.view(lineIndex).isEmpty())
        at[2] = store.locateTag(lineIndex, tags[2]);
    if (typeLine)
        *typeLine = at[3];
    // The values are taken as views into the store: the pool copies only texts it meets for the
    // first time.
    const StoreLineView place = at[0] >= 0 ? valueAfterTag(store, at[0], tags[0]) : StoreLineView();
    const StoreLineView dateText = at[1] >= 0 ? valueAfterTag(store, at[1], tags[1]) : StoreLineView();
    if (context.texts) {
        record.place = at[0] >= 0 ? context.texts->place(place) : QString();
        record.date = context.texts->date(dateText, context.dates);
    } else {
        record.place = place.toString();
        record.date = context.dates.translate(dateText.toString());
    }
    record.source = at[2];
    record.calcNr = 1;
}

void EventData::SetEventData(const EventContext &context, PeventData &reference, int lineIndex, int *typeLine)
{
    if (typeLine)
        *typeLine = -1;
    if (lineIndex <= 0) {
        reference.reset();
        return;
    }
    if (reference)
        *reference = ReventData();
    else
        reference = std::make_unique<ReventData>();
    FillEventData(context, lineIndex, *reference, typeLine);
}

int EventData::yearBefore(const ReventData &record)
{
    const int year = record.date.year;
    return year != 0 && record.date.qualifier == QLatin1String("BEF") ? year - 2 : year;
}
