// A family's start and end records and what is derived from them: the years it is known in,
// whether and how it ended.
#include "model/family.h"

#include "model/clock.h"
#include "model/date_order.h"
#include "model/event_data.h"

#include "gedcom/line_store.h"

namespace {

int yearOf(const ReventData *record) { return record ? record->date.year : 0; }

QString originalOf(const ReventData *record) { return record ? record->date.original : QString(); }

// The partner's family after `family` in his or her list; nullptr when `family` is the last one or
// the partner has only one. When `family` is not in the list at all, the partner's first family.
const Tfamily *nextFamilyOf(const Tindividual *partner, const Tfamily *family)
{
    const int count = partner->FAMSlist.count();
    if (count <= 1)
        return nullptr;
    const int at = partner->FAMSlist.indexOfObject(family);
    if (at < 0)
        return partner->getFAMS(0);
    return at + 1 < count ? partner->getFAMS(at + 1) : nullptr;
}

// The latest year the family may have lasted for one partner: `bound`, or the start of the
// partner's next family (minus 2) when that is earlier.
int partnerEndYear(const Tindividual *partner, const Tfamily *family, int bound)
{
    const int count = partner->FAMSlist.count();
    const int at = partner->FAMSlist.indexOfObject(family);
    if (at < 0 || at + 1 >= count)
        return bound;
    const Tfamily *next = partner->getFAMS(at + 1);
    const int year = next ? next->StartedInYear() - 2 : 0;
    return year > 0 && year < bound ? year : bound;
}

bool isDead(const Tindividual *partner, const EventSettings &settings)
{
    if (partner->DeathEvent > 0 || partner->BurialEvent > 0)
        return true;
    const int born = partner->birthYr();
    return born > 0 && ModelClock::currentYear() - born > settings.maximumAge;
}

// Whether a later family of the partner shows that this family ended.
bool endedByLaterFamily(const Tindividual *partner, const Tfamily &family, const FamConventions &conventions)
{
    const int count = partner->FAMSlist.count();
    const int at = partner->FAMSlist.indexOfObject(&family);
    if (count <= 1 || at < 0 || at + 1 >= count)
        return false;
    const bool formal = conventions.isFormalFAM(family);
    const int lastKnown = family.LastKnownYear();
    for (int i = at + 1; i < count; ++i) {
        const Tfamily *later = partner->getFAMS(i);
        if (!later)
            continue;
        if (formal && conventions.isFormalFAM(*later))
            return true;
        if (lastKnown > 0 && later->StartedInYear() > lastKnown)
            return true;
    }
    return false;
}

// A partner's death (else burial) may lie before the first known date of `next`.
bool diedBefore(const Tindividual *partner, const Tfamily *next)
{
    if (partner->deathYr() == 0)
        return false;
    const ReventData *end = partner->endData();
    const ReventData *start = next->firstKnownData();
    return DateOrder::mayLieBefore(end ? end->date : RdateRecord(), start ? start->date : RdateRecord());
}

} // namespace

void Tfamily::RecalculateEventData(const EventContext &context, const FamConventions &conventions)
{
    auto refresh = [&](const QString &eventTag, qint32 &event, PeventData &record) {
        const QString translated = conventions.translateTAG(*this, eventTag);
        if (!translated.isEmpty()) {
            const int at = context.store.locateTag(GedcomIndex, translated);
            // A tag that is not there leaves the earlier line: -1 would read as an end event.
            if (at > 0)
                event = at;
        }
        EventData::SetEventData(context, record, event);
    };
    refresh(QStringLiteral("MARR"), StartEvent, StartRef);
    refresh(QStringLiteral("DIV"), EndEvent, EndRef);
}

QString Tfamily::StartDate() const { return originalOf(startData()); }
QString Tfamily::EndDate() const { return originalOf(endData()); }

const ReventData *Tfamily::firstKnownData() const
{
    if (yearOf(startData()) != 0)
        return startData();
    for (int i = 0; i < childCount(); ++i) {
        const Tindividual *c = getChild(i);
        if (c && yearOf(c->startData()) != 0)
            return c->startData();
    }
    return nullptr;
}

const ReventData *Tfamily::lastKnownData() const
{
    if (yearOf(endData()) > 0)
        return endData();
    const ReventData *husbandEnd = husbandREF ? husbandREF->endData() : nullptr;
    const ReventData *wifeEnd = wifeREF ? wifeREF->endData() : nullptr;
    if (husbandEnd && wifeEnd)
        return DateOrder::mayLieBefore(husbandEnd->date, wifeEnd->date) ? husbandEnd : wifeEnd;
    if (husbandEnd || wifeEnd)
        return husbandEnd ? husbandEnd : wifeEnd;
    for (int i = childCount() - 1; i >= 0; --i) {
        const Tindividual *c = getChild(i);
        if (c && yearOf(c->startData()) != 0)
            return c->startData();
    }
    return startData();
}

int Tfamily::StartedInYear() const { return yearOf(firstKnownData()); }

int Tfamily::LastKnownYear() const
{
    const ReventData *last = lastKnownData();
    return last ? EventData::yearBefore(*last) : 0;
}

int Tfamily::EstimateEndYear() const
{
    if (const ReventData *end = endData(); end && end->date.year > 0)
        return EventData::yearBefore(*end);
    int bound = ModelClock::currentYear();
    // A partner without an estimate (0) does not lower the bound.
    for (const Tindividual *partner : {husbandREF, wifeREF}) {
        if (partner && partner->LestDeathYr > 0 && partner->LestDeathYr < bound)
            bound = partner->LestDeathYr;
    }
    const int h = husbandREF ? partnerEndYear(husbandREF, this, bound) : 0;
    const int w = wifeREF ? partnerEndYear(wifeREF, this, bound) : 0;
    if (h > 0 && w > 0)
        return qMin(h, w);
    if (h > 0 || w > 0)
        return qMax(h, w);
    return bound;
}

bool Tfamily::Ended(const EventSettings &settings, const FamConventions &conventions) const
{
    if (EndEvent > 0)
        return true;
    for (const Tindividual *partner : {husbandREF, wifeREF}) {
        if (partner && isDead(partner, settings))
            return true;
    }
    for (const Tindividual *partner : {husbandREF, wifeREF}) {
        if (partner && endedByLaterFamily(partner, *this, conventions))
            return true;
    }
    return false;
}

TmarriageEndType Tfamily::EndType() const
{
    if (EndEvent > 0)
        return meDivorce;
    if (!husbandREF || !wifeREF)
        return meUnknown;
    const Tfamily *husbandNext = nextFamilyOf(husbandREF, this);
    const Tfamily *wifeNext = nextFamilyOf(wifeREF, this);
    if (husbandNext || wifeNext) {
        if (husbandNext && diedBefore(wifeREF, husbandNext))
            return meDeath;
        if (wifeNext && diedBefore(husbandREF, wifeNext))
            return meDeath;
        return meUnknown;
    }
    return husbandREF->endData() || wifeREF->endData() ? meDeath : meUnknown;
}
