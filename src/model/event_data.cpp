#include "model/event_data.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"
#include "gedcom/store_children.h"
#include "gedcom/store_text.h"
#include "model/event_text_pool.h"

namespace {

// The lines of one event that its record is filled from, found in one walk over the event's
// direct children: the first child with each tag, as Tgedcom::locateTag finds it. The PLAC and
// DATE lines are kept as the views the walk read, so that their values need no second look-up.
struct EventLines {
    int place = -1, date = -1, source = -1, type = -1;
    StoreLineView placeText, dateText;
};

constexpr QStringView PlaceTag = u"PLAC";
constexpr QStringView DateTag = u"DATE";
constexpr QStringView SourceTag = u"SOUR";
constexpr QStringView TypeTag = u"TYPE";

// Takes `line` for the first of the wanted tags it carries that has no line yet; true once every
// wanted line is found (the TYPE line only when `wantType`).
bool takeLine(EventLines &found, int index, StoreLineView line, bool wantType)
{
    if (found.place < 0 && StoreText::tagMatches(line, PlaceTag)) {
        found.place = index;
        found.placeText = line;
    } else if (found.date < 0 && StoreText::tagMatches(line, DateTag)) {
        found.date = index;
        found.dateText = line;
    } else if (found.source < 0 && StoreText::tagMatches(line, SourceTag)) {
        found.source = index;
    } else if (wantType && found.type < 0 && StoreText::tagMatches(line, TypeTag)) {
        found.type = index;
    }
    return found.place >= 0 && found.date >= 0 && found.source >= 0 && (!wantType || found.type >= 0);
}

// The lines of the event at `lineIndex`, from one walk over its direct children.
EventLines eventLines(const Tgedcom &store, int lineIndex, bool wantType)
{
    EventLines found;
    const bool isLine = StoreChildren::forEachChild(store, lineIndex, [&](int i, StoreLineView line) {
        return !takeLine(found, i, line, wantType);
    });
    if (!isLine) // an empty line has no children; only the search for a source goes on to the next record
        found.source = store.locateTag(lineIndex, SourceTag);
    return found;
}

} // namespace

void EventData::FillEventData(const EventContext &context, int lineIndex, ReventData &record, int *typeLine)
{
    const EventLines lines = eventLines(context.store, lineIndex, typeLine != nullptr);
    if (typeLine)
        *typeLine = lines.type;
    // The values are taken as views into the store: the pool copies only texts it meets for the
    // first time.
    const StoreLineView place = lines.place >= 0 ? StoreText::valueAfterTag(lines.placeText, PlaceTag.size()) : StoreLineView();
    const StoreLineView dateText = lines.date >= 0 ? StoreText::valueAfterTag(lines.dateText, DateTag.size()) : StoreLineView();
    if (context.texts) {
        record.place = lines.place >= 0 ? context.texts->place(place) : QString();
        record.date = context.texts->date(dateText, context.dates);
    } else {
        record.place = place.toString();
        record.date = context.dates.translate(dateText.toString());
    }
    record.source = lines.source;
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
    return year != 0 && record.date.qualifier() == QLatin1String("BEF") ? year - 2 : year;
}
