#pragma once
// Life spans: for every person a range of possible birth years and of possible death years,
// narrowed rule by rule through marriages, parents and children. Every narrowing is a new span
// that remembers its predecessor and the other person's span it relied on, so a contradiction can
// be explained step by step. The final ranges give every person's estimated birth and death year.
#include "checks/check_context.h"
#include "checks/sibling_years.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class Tindividual;
class TcheckReport;
class TerrorList;

// The rule that made a span; `none` for a person's first span. Their codes ("MB", "Dmx", ...)
// and explanation texts are in life_span_trace.cpp.
enum class SpanRule : quint8 {
    none,
    MB, MD, DD,              // marriage and divorce
    BMn, Bmx, Dmn, Dmx,      // adjustments of a span to itself
    CfBx, CfBm, MfBm, MfBx,  // mother and child
    CaM, MA,
    Fmn, Fmx, CaF, FA,       // father and child
};

// One narrowing, kept lean: a large file has a few of them for every person.
struct TlifeSpan {
    int previous = 0;      // the same person's previous span; 0 for the first
    // The other person's span this narrowing relied on (0 for none); for the marriage rules (MB,
    // MD, DD) the index of the family among the person's FAMS, whose date the explanation shows.
    int comparingWith = 0;
    int birthMin = 0, birthMax = 0, deathMin = 0, deathMax = 0;
    Tindividual *reference = nullptr;
    int factor = 0;        // the age the rule applied: minimum marriage age (MB), maximum age (BMn, Dmx)
    SpanRule rule = SpanRule::none;
    bool Lskip = false;
};

// The four bounds of a span as bits, for the explanation of a contradiction.
namespace LifeSpanBounds {
enum : int { birthMin = 1, birthMax = 2, deathMin = 4, deathMax = 8 };
}

// The spans of one check run, in creation order; position 0 is a dummy. The position of every
// person's current span is kept in the person's tag, claimed from setUp to the end of
// estimateYears: a large file asks for it millions of times, and a hash of a million persons
// costs a cache miss or two a time besides the span's own.
class TlifeSpanList {
public:
    explicit TlifeSpanList(const CheckContext &p);
    ~TlifeSpanList();
    TlifeSpanList(const TlifeSpanList &) = delete;
    TlifeSpanList &operator=(const TlifeSpanList &) = delete;

    // One span without bounds per person.
    void setUp();
    // Own dates, marriage rules and family rules; with the AI check on, each contradiction is one
    // row of the "AIerrors" list handed to `report`. Returns the number of rows not known.
    int runPass(TcheckReport &report);
    // LestBirthYr and LestDeathYr of every person.
    void estimateYears();

    // Excluded from the date checks and from the rules: the person's data are known to be wrong.
    // Neither counts a person without a span (none, or not set up).
    bool skipped(const Tindividual *person) const;
    void skip(const Tindividual *person);

    const TlifeSpan &at(int position) const { return m_spans[size_t(position)]; }
    // 0 for a person without a span: one not set up has a tag that names no span of its own.
    int currentOf(const Tindividual *person) const
    {
        const qint64 s = person->tag;
        return s > 0 && s < count() && m_spans[size_t(s)].reference == person ? int(s) : 0;
    }
    int count() const { return int(m_spans.size()); }

private:
    int create(int last, SpanRule rule, int comparingWith = 0);
    void releaseTags();
    int adjust(int s);
    bool consistent(int s);
    void ownDates(int s);
    int marriageRules(int s);
    void parentRules(int c);
    void reportIncompatibility(int s);
    // The explanation rows of span `s` for the bounds in `interest`; see life_span_trace.cpp.
    QString trace(int s, int interest);
    QString traceRows(int s, int interest, int depth, std::vector<bool> &traced);
    QString rangeText(int low, int high, int birthMinForAge) const;
    int maxAge(int s) const;

    CheckContext m_p; // a copy: the context is a handful of references
    int m_now;
    std::vector<TlifeSpan> m_spans;
    bool m_holdsTags = false;
    SiblingYears m_siblings; // positions and sibling years, for families of any size
    TerrorList *m_rows = nullptr;
    int m_tickSerial = 0;
    int m_checkNumber = 0; // of the check that ran before the rules
};
