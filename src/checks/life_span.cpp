/*
 * Estimates every person's birth and death years from year bounds that rules keep narrowing. setUp
 * claims the person tags and gives each person a span. Each narrowing appends a copy, through
 * create, that is linked to the span it narrows, and the person's tag moves to that copy. runPass
 * applies own dates, marriage dates and then parent rules; adjust tightens each span and reports
 * and skips contradictions. estimateYears turns the newest spans into LestBirthYr and LestDeathYr,
 * then gives up the tags.
 */
#include "checks/life_span.h"

#include "checks/check_report.h"
#include "checks/error_list.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "model/date_limits.h"
#include "model/event_data.h"

namespace {

constexpr int noLower = -1000;
// Bounds below this count as unknown: adding ages to a bound near noLower would give meaningless
// years, so the rules guarded by it do not fire.
constexpr int unknownBelow = -500;

// A year as the rules use it: clamped, so that a typo in a date cannot push sums out of range.
int clampYear(qint64 year, int now) { return int(qBound<qint64>(noLower, year, qint64(now) + 1000)); }

struct Range {
    int low, high;
};

// Gives a year range, or noLower..now when the date is missing, faulty, yearless or in the future.
// BEF 1850 gives noLower..1849 and AFT 1850 gives 1851..now. BET with year 1840 and toYear 1845
// gives 1840..1845. Any other unlisted qualifier gives only a lower bound.
Range rangeOf(const RdateRecord *d, int now)
{
    Range none{noLower, now};
    if (!d || d->original.isEmpty() || d->error != dateCORRECT || d->year == 0 || d->year > now)
        return none;
    const int y = clampYear(d->year, now);
    if (DateLimits::hasQualifier(*d, "BEF"))
        return {noLower, y - 1};
    if (DateLimits::hasQualifier(*d, "AFT"))
        return {y + 1, now};
    // An approximate date with a month counts as its exact year. A bare year widens to
    // DateLimits::aboutRange, cut at the present.
    if (DateLimits::hasQualifier(*d, "ABT") || DateLimits::hasQualifier(*d, "EST") || DateLimits::hasQualifier(*d, "CAL")) {
        if (d->month != 0)
            return {y, y};
        const DateLimits::YearRange r = DateLimits::aboutRange(y);
        return {r.low, qMin(r.high, now)};
    }
    if (DateLimits::hasQualifier(*d, "BET"))
        return {y, qMin(clampYear(d->toYear ? d->toYear : y, now), now)};
    if (!d->qualifier().isEmpty())
        return {y, now};
    return {y, y};
}

const RdateRecord *dateOf(const ReventData *e) { return e ? &e->date : nullptr; }

QString yearText(int y) { return y == 0 ? QStringLiteral("????") : QString::number(y); }

// The youngest age the age lists give for a marriage or a child stays below this: an upper bound
// within it of the present year says only that the person was born before now.
constexpr int presentBoundMargin = 20;

// Picks the estimate from lo..hi. A range under 10 years gives the middle: 1840..1845 gives 1842.
// Up to 120 years, a birth sits a quarter below the top and a death a quarter above the bottom:
// 1800..1840 gives 1830 for a birth and 1810 for a death. A wider range takes a real bound, and 0
// means no estimate.
int choice(int lo, int hi, bool birth, int now)
{
    const int d = hi - lo;
    // Bounds that cross (dates that contradict each other) leave no year to choose: their middle
    // would be a year no date supports ("born 2009" for a man who died in 924).
    if (d < 0)
        return 0;
    if (d == 0)
        return lo;
    if (d < 10)
        return (lo + hi) / 2;
    if (d <= 120)
        return birth ? hi - d / 4 : lo + d / 4;
    // A birth range open below whose upper end comes from the present alone (this year, or this
    // year less an age at marriage or parenthood) is no estimate at all: taking its upper end would
    // make a medieval king's undated wife "born 2009".
    if (birth)
        return lo > 0 ? lo : hi < now - presentBoundMargin ? qMax(hi, 0) : 0;
    return hi <= now ? hi : qMax(lo, 0);
}

} // namespace

namespace {
const QString tagPurpose = QStringLiteral("LifeSpans");
}

TlifeSpanList::TlifeSpanList(const CheckContext &p) : m_p(p), m_now(p.currentYear) {}

// A run stopped before its estimates leaves the tags to the next claim.
TlifeSpanList::~TlifeSpanList() { releaseTags(); }

// Releases only a claim still held under this list's own purpose, so a claim taken since by
// another check is left alone.
void TlifeSpanList::releaseTags()
{
    if (m_holdsTags && m_p.model.persons.tagHolder() == tagPurpose)
        m_p.model.persons.releaseTags();
    m_holdsTags = false;
}

// Copies span `last` and links the copy to it, recording the rule and what was compared; the
// person's tag then moves to the copy. The copy is taken by value before push_back, which may
// reallocate m_spans. Any reference into the list is stale after create, which is why the rules
// re-read spans by index.
int TlifeSpanList::create(int last, SpanRule rule, int comparingWith)
{
    TlifeSpan s = m_spans[size_t(last)];
    s.previous = last;
    s.comparingWith = comparingWith;
    s.Lskip = false;
    s.rule = rule;
    s.factor = 0;
    m_spans.push_back(s);
    const int at = int(m_spans.size()) - 1;
    s.reference->tag = at;
    return at;
}

void TlifeSpanList::setUp()
{
    if (!m_holdsTags) {
        m_p.model.persons.claimTags(tagPurpose);
        m_holdsTags = true;
    }
    m_spans.clear();
    // Room for a narrowing of every fourth person beyond the first spans (large files have about
    // one in ten); the list grows when a file has more.
    const size_t persons = size_t(m_p.model.persons.count());
    m_spans.reserve(persons + persons / 4 + 1);
    // Index 0 is a span without a person, so an index of 0 means none. skipped, skip and
    // estimateYears test for it. Each person's tag gets the index of its own span.
    m_spans.push_back(TlifeSpan{0, 0, noLower, m_now, noLower, m_now, nullptr});
    for (Tindividual *person : m_p.model.persons) {
        m_spans.push_back(TlifeSpan{0, 0, noLower, m_now, noLower, m_now, person});
        person->tag = qint64(m_spans.size()) - 1;
    }
}

bool TlifeSpanList::skipped(const Tindividual *person) const
{
    const int s = person ? currentOf(person) : 0;
    return s > 0 && m_spans[size_t(s)].Lskip;
}

void TlifeSpanList::skip(const Tindividual *person)
{
    if (const int s = person ? currentOf(person) : 0; s > 0)
        m_spans[size_t(s)].Lskip = true;
}

int TlifeSpanList::maxAge(int s) const { return DateLimits::maximumAge(m_spans[size_t(s)].birthMin); }

// A span is consistent when both ranges are non-empty and death can fall at or after birth, within
// the maximum age. reportIncompatibility runs before Lskip is set, because it ignores spans
// already skipped.
bool TlifeSpanList::consistent(int s)
{
    const TlifeSpan &x = m_spans[size_t(s)];
    if (x.birthMax >= x.birthMin && x.deathMax >= x.deathMin && x.birthMax + maxAge(s) >= x.deathMin
        && x.deathMax >= x.birthMin)
        return true;
    reportIncompatibility(s);
    m_spans[size_t(s)].Lskip = true;
    if (const int other = m_spans[size_t(s)].comparingWith; other > 0 && other < count())
        m_spans[size_t(other)].Lskip = true;
    return false;
}

// Tightens a span's bounds against each other, each change as a new span. birthMax is lowered to
// deathMax and deathMin raised to birthMin. Then birthMin rises to deathMin less the maximum age,
// and deathMax falls to birthMax plus it. For example, with a maximum age of 110, a death in 1820
// lifts a birthMin of 1600 to 1710. Returns the newest span, or 0 once a span contradicts.
int TlifeSpanList::adjust(int s)
{
    if (!consistent(s))
        return 0;
    if (m_spans[size_t(s)].deathMax < m_spans[size_t(s)].birthMax) {
        s = create(s, SpanRule::Bmx, s);
        m_spans[size_t(s)].birthMax = m_spans[size_t(s)].deathMax;
        if (!consistent(s))
            return 0;
    }
    if (m_spans[size_t(s)].deathMin < m_spans[size_t(s)].birthMin) {
        s = create(s, SpanRule::Dmn, s);
        m_spans[size_t(s)].deathMin = m_spans[size_t(s)].birthMin;
        if (!consistent(s))
            return 0;
    }
    const int a = maxAge(s);
    if (m_spans[size_t(s)].birthMin < m_spans[size_t(s)].deathMin - a) {
        s = create(s, SpanRule::BMn, s);
        m_spans[size_t(s)].birthMin = m_spans[size_t(s)].deathMin - a;
        m_spans[size_t(s)].factor = a;
        if (!consistent(s))
            return 0;
    }
    if (m_spans[size_t(s)].birthMax + a < m_spans[size_t(s)].deathMax) {
        s = create(s, SpanRule::Dmx, s);
        m_spans[size_t(s)].deathMax = m_spans[size_t(s)].birthMax + a;
        m_spans[size_t(s)].factor = a;
        if (!consistent(s))
            return 0;
    }
    return s;
}

// The person's own start and end dates replace the open bounds; the marriage rules run only if
// adjust keeps the span consistent.
void TlifeSpanList::ownDates(int s)
{
    TlifeSpan &x = m_spans[size_t(s)];
    const Range b = rangeOf(dateOf(x.reference->startData()), m_now);
    const Range d = rangeOf(dateOf(x.reference->endData()), m_now);
    x.birthMin = b.low;
    x.birthMax = b.high;
    x.deathMin = d.low;
    x.deathMax = d.high;
    s = adjust(s);
    if (s)
        marriageRules(s);
}

// Only the first family with a usable marriage range caps birth: married 1850, with minMarrAge
// giving 16, yields birthMax 1834. The last family's end date, then the last family's marriage
// date, each raise deathMin to their lower year. Here comparingWith holds the family's position.
int TlifeSpanList::marriageRules(int s)
{
    Tindividual *person = m_spans[size_t(s)].reference;
    const int n = person->FAMSlist.count();
    // Ranges open below or reaching the present say nothing firm, so they are passed over.
    const auto usableRange = [this](const ReventData *e, Range &r) {
        r = rangeOf(dateOf(e), m_now);
        return r.low >= 0 && r.high < m_now;
    };
    Range r{};
    for (int i = 0; i < n; ++i) {
        const Tfamily *f = person->getFAMS(i);
        if (!f || !usableRange(f->startData(), r))
            continue;
        const int l = m_p.globals.minMarrAge.limit(r.low);
        if (r.high - l < m_spans[size_t(s)].birthMax) {
            s = create(s, SpanRule::MB, i);
            m_spans[size_t(s)].birthMax = r.high - l;
            m_spans[size_t(s)].factor = l;
            if (!(s = adjust(s)))
                return 0;
        }
        break;
    }
    const struct {
        bool end;
        SpanRule rule;
    } lastRules[] = {{true, SpanRule::DD}, {false, SpanRule::MD}};
    for (const auto &rule : lastRules) {
        for (int i = n - 1; i >= 0; --i) {
            const Tfamily *f = person->getFAMS(i);
            if (!f || !usableRange(rule.end ? f->endData() : f->startData(), r))
                continue;
            if (m_spans[size_t(s)].deathMin < r.low) {
                s = create(s, rule.rule, i);
                m_spans[size_t(s)].deathMin = r.low;
                if (!(s = adjust(s)))
                    return 0;
            }
            break;
        }
    }
    return s;
}

// Applies the rules between child span c and its parents' current spans, mother first. The child's
// position k shifts the age limits: (3*k)/4 years for the mother, k/2 for the father, so k=4 adds
// 3 and 2. Bounds derived from ages move only when they gain at least two years.
void TlifeSpanList::parentRules(int c)
{
    Tindividual *child = m_spans[size_t(c)].reference;
    const Tfamily *family = child->BirthFamily();
    if (!family)
        return;
    const int k = m_siblings.position(*family, child);
    const int n = family->childCount();
    if (k < 0)
        return;
    const Tglobals &g = m_p.globals;
    if (Tindividual *mother = child->mother; mother && !m_spans[size_t(currentOf(mother))].Lskip) {
        // M and C re-read the current spans on every use, because each create moves a tag and may
        // reallocate m_spans.
        const auto M = [&]() -> const TlifeSpan & { return m_spans[size_t(currentOf(mother))]; };
        const auto C = [&]() -> const TlifeSpan & { return m_spans[size_t(c)]; };
        // onChild follows the child's newest span through c, which becomes 0 on a contradiction.
        // onMother narrows the mother, whose tag then leads to her new span.
        const auto onChild = [&](SpanRule rule, auto set) {
            const int m = currentOf(mother);
            const int s = create(c, rule, m);
            set(m_spans[size_t(s)]);
            return (c = adjust(s)) != 0;
        };
        const auto onMother = [&](SpanRule rule, auto set) {
            const int s = create(currentOf(mother), rule, c);
            set(m_spans[size_t(s)]);
            return adjust(s) != 0;
        };
        int v = 0;
        bool ok = true;
        // The child is born at least minBirthAge plus (3*k)/4 after the mother, and at most
        // maxBirthAge less (3*(n-k))/4. For example, mother birthMin 1800, minBirthAge giving 15
        // and k=4 give v=1818, which is taken if the child's birthMin is below 1817.
        if (ok && M().birthMin > unknownBelow
            && C().birthMin < (v = M().birthMin + g.minBirthAge.limit(C().birthMin) + (3 * k) / 4) - 1)
            ok = onChild(SpanRule::MfBm, [v](TlifeSpan &x) { x.birthMin = v; });
        if (ok && (v = C().birthMax - g.minBirthAge.limit(C().birthMax) - (3 * k) / 4) + 1 < M().birthMax)
            ok = onMother(SpanRule::CfBx, [v](TlifeSpan &x) { x.birthMax = v; });
        if (ok && C().birthMin > unknownBelow
            && M().birthMin < (v = C().birthMin - g.maxBirthAge.limit(C().birthMax) + (3 * (n - k)) / 4) - 1)
            ok = onMother(SpanRule::CfBm, [v](TlifeSpan &x) { x.birthMin = v; });
        if (ok && (v = M().birthMax + g.maxBirthAge.limit(C().birthMax) - (3 * (n - k)) / 4) + 1 < C().birthMax)
            ok = onChild(SpanRule::MfBx, [v](TlifeSpan &x) { x.birthMax = v; });
        // The mother lives at least to the child's earliest birth, and the child is born by her
        // latest death.
        if (ok && M().deathMin > unknownBelow && M().deathMin < C().birthMin)
            ok = onMother(SpanRule::CaM, [b = C().birthMin](TlifeSpan &x) { x.deathMin = b; });
        if (ok && M().deathMax < C().birthMax)
            ok = onChild(SpanRule::MA, [d = M().deathMax](TlifeSpan &x) { x.birthMax = d; });
        if (!ok || !c || m_spans[size_t(c)].Lskip)
            return;
    }
    Tindividual *father = child->father;
    if (!father || m_spans[size_t(currentOf(father))].Lskip)
        return;
    const auto F = [&]() -> const TlifeSpan & { return m_spans[size_t(currentOf(father))]; };
    const auto C = [&]() -> const TlifeSpan & { return m_spans[size_t(c)]; };
    const auto onChild = [&](SpanRule rule, auto set) {
        const int s = create(c, rule, currentOf(father));
        set(m_spans[size_t(s)]);
        return (c = adjust(s)) != 0;
    };
    const auto onFather = [&](SpanRule rule, auto set) {
        const int s = create(currentOf(father), rule, c);
        set(m_spans[size_t(s)]);
        return adjust(s) != 0;
    };
    int v = 0;
    bool ok = true;
    // The father's rules mirror the mother's with k/2 and no maximum age. His death may fall up to
    // a year before the child's birth.
    if (F().birthMin > unknownBelow && C().birthMin < (v = F().birthMin + g.minBirthAge.limit(C().birthMin) + k / 2) - 1)
        ok = onChild(SpanRule::Fmn, [v](TlifeSpan &x) { x.birthMin = v; });
    if (ok && (v = C().birthMax - g.minBirthAge.limit(C().birthMax) - k / 2) + 1 < F().birthMax)
        ok = onFather(SpanRule::Fmx, [v](TlifeSpan &x) { x.birthMax = v; });
    if (ok && F().deathMin > unknownBelow && F().deathMin < C().birthMin - 1)
        ok = onFather(SpanRule::CaF, [b = C().birthMin - 1](TlifeSpan &x) { x.deathMin = b; });
    if (ok && F().deathMax + 1 < C().birthMax)
        onChild(SpanRule::FA, [d = F().deathMax + 1](TlifeSpan &x) { x.birthMax = d; });
}

int TlifeSpanList::runPass(TcheckReport &report)
{
    TerrorList rows(report.folder());
    m_siblings.clear();
    m_checkNumber = report.lastCheck; // the rules have no number of their own
    // Rows are written only when checkAI is set; contradicting spans are skipped either way.
    m_rows = m_p.globals.checkAI ? &rows : nullptr;
    m_tickSerial = 0;
    // Fixed before the loop, since ownDates appends spans; only the spans setUp made take own
    // dates.
    const int persons = count();
    for (int i = 1; i < persons; ++i)
        if (!m_spans[size_t(i)].Lskip)
            ownDates(i);
    // count() is read anew on each turn, so a person narrowed later, as parent or child, is met
    // again at its newer span and its rules run once more.
    for (int i = 1; i < count(); ++i) {
        const TlifeSpan &x = m_spans[size_t(i)];
        if (x.reference && currentOf(x.reference) == i && !x.Lskip)
            parentRules(i);
    }
    m_rows = nullptr;
    if (rows.isEmpty())
        return 0;
    return report.flush(true, rows, 10, m_p.uiText(QStringLiteral("AIerrors")));
}

// Reports the first conflict found, in this order: crossed birth bounds, crossed death bounds,
// death before birth, else an age beyond maxAge. A conflict of at most 2 years gives no row. For
// example, birthMax 1700, deathMin 1850 and a maximum age of 110 give a size of 40.
void TlifeSpanList::reportIncompatibility(int s)
{
    const TlifeSpan &x = m_spans[size_t(s)];
    if (!m_rows || x.Lskip || !x.reference)
        return;
    const QString B = m_p.uiText(QStringLiteral("BIRTH")).toUpper();
    const QString D = m_p.uiText(QStringLiteral("DEATH")).toUpper();
    const auto bound = [](const QString &what, const char *op, int year) {
        return what + QLatin1String(op) + yearText(year);
    };
    QString conflict;
    int size = 0;
    int interest = 0; // the bounds in conflict, whose narrowings the explanation lists
    if (x.birthMax < x.birthMin) {
        conflict = bound(B, " >= ", x.birthMin) + QLatin1String(" & ") + bound(B, " <= ", x.birthMax);
        size = x.birthMin - x.birthMax;
        interest = LifeSpanBounds::birthMin | LifeSpanBounds::birthMax;
    } else if (x.deathMax < x.deathMin) {
        conflict = bound(D, " >= ", x.deathMin) + QLatin1String(" & ") + bound(D, " <= ", x.deathMax);
        size = x.deathMin - x.deathMax;
        interest = LifeSpanBounds::deathMin | LifeSpanBounds::deathMax;
    } else if (x.deathMax < x.birthMin) {
        conflict = bound(B, " >= ", x.birthMin) + QLatin1String(" & ") + bound(D, " <= ", x.deathMax);
        size = x.birthMin - x.deathMax;
        interest = LifeSpanBounds::birthMin | LifeSpanBounds::deathMax;
    } else {
        interest = LifeSpanBounds::birthMax | LifeSpanBounds::deathMin;
        conflict = bound(B, " <= ", x.birthMax) + QLatin1String(" & ") + bound(D, " >= ", x.deathMin)
            + QLatin1String(" (") + m_p.uiText(QStringLiteral("AItooOld")) + QLatin1String(": >= ")
            + QString::number(x.deathMin - x.birthMax) + QLatin1Char(')');
        size = x.deathMin - x.birthMax - maxAge(s);
    }
    if (size <= 2)
        return;
    QString headCells;
    for (const char *key : {"AItraceID", "AItraceEvent", "AItraceConsideration", "AItraceDeduction"})
        headCells += CheckHtml::cell(CheckHtml::note(m_p.uiText(QLatin1String(key))));
    const QString head = CheckHtml::row(headCells);
    // m_tickSerial, reset each pass, gives each row its own serial.
    m_rows->addRow(TickBox{x.reference->ID, m_checkNumber, m_tickSerial++},
                   {CheckHtml::personLink(x.reference->ID),
                    HtmlEscape::text(CheckHtml::shortenName(x.reference->gedcomName(m_p.model.gedcom), 220)),
                    CheckHtml::mark(conflict) + CheckHtml::smallTable(head + trace(s, interest))});
}

// A skipped person keeps its recorded years. For the others, birth bounds are cut between the
// neighbouring siblings' years from m_siblings, then choice picks the years.
void TlifeSpanList::estimateYears()
{
    m_siblings.clear(); // the children are as the checks left them

    const auto toYear = [](int y) { return qint16(qBound(-32000, y, 32000)); };
    for (Tindividual *person : m_p.model.persons) {
        const int s = currentOf(person);
        if (!s)
            continue;
        TlifeSpan x = m_spans[size_t(s)];
        if (x.Lskip) {
            person->LestBirthYr = person->birthYr();
            person->LestDeathYr = person->deathYr();
            continue;
        }
        if (const Tfamily *family = person->BirthFamily()) {
            const int k = m_siblings.position(*family, person);
            x.birthMin = qMax(x.birthMin, m_siblings.latestBefore(*family, k));
            x.birthMax = qMin(x.birthMax, m_siblings.earliestAfter(*family, k));
        }
        const int birth = choice(x.birthMin, x.birthMax, true, m_now);
        person->LestBirthYr = toYear(birth);
        // A death bound still at the present, within 107 years of the chosen birth, leaves the
        // person possibly alive, so the estimate is this year: born 1990 with no death gives now.
        person->LestDeathYr = toYear(x.deathMax < m_now || x.deathMax > birth + 107 ? choice(x.deathMin, x.deathMax, false, m_now)
                                                                                   : m_now);
    }
    // Runs after every estimate exists. A birth with no known lower bound takes the estimate of
    // the last partner that has one; partners met earlier in this loop may already carry a
    // borrowed year.
    for (Tindividual *person : m_p.model.persons) {
        const int s = currentOf(person);
        if (!s)
            continue;
        const int n = person->FAMSlist.count();
        // An excluded person keeps its recorded birth year: its span never took the own dates, so
        // its open lower bound says nothing.
        const bool recordedBirth = m_spans[size_t(s)].Lskip && person->birthYr() > 0;
        if (m_spans[size_t(s)].birthMin < unknownBelow && !recordedBirth) {
            for (int i = n - 1; i >= 0; --i)
                if (const Tindividual *partner = person->partner(i); partner && partner->LestBirthYr > 0) {
                    person->LestBirthYr = partner->LestBirthYr;
                    break;
                }
        }
        const auto implausible = [person] {
            return person->LestDeathYr == 0 || person->LestDeathYr > person->LestBirthYr + 120;
        };
        // A missing death, or one more than 120 years after birth, takes the first partner's death
        // estimate; failing that, birth plus 60.
        if (implausible()) {
            for (int i = 0; i < n; ++i)
                if (const Tindividual *partner = person->partner(i); partner && partner->LestDeathYr > 0) {
                    person->LestDeathYr = partner->LestDeathYr;
                    break;
                }
            if (implausible() && person->LestBirthYr != 0)
                person->LestDeathYr = toYear(person->LestBirthYr + 60);
        }
    }
    // The tags keep the positions until another claim takes them.
    releaseTags();
}
