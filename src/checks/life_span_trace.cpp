// The explanation of a contradiction found by the life-span rules. Each narrowing that moved one
// of the bounds in question gives a row (person, the event the rule considered, the
// consideration, the deduction and the rule's code), newest first; then come the rows of what it
// was narrowed from, down to the person's own GEDCOM dates, and after them, in gray, the other
// person's narrowings that the rule relied on. No span is explained twice.
#include "checks/life_span.h"

#include "checks/error_list.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "model/date_limits.h"
#include "model/event_data.h"

namespace {

using namespace LifeSpanBounds;

constexpr int noLower = -1000;

// What a rule's row says: the UI text keys of its event and consideration, the bound it set, and
// the bound of the span it relied on (its own for the adjustments, else the other person's).
struct RuleText {
    SpanRule rule;
    const char *code;
    const char *event;         // nullptr: no event
    const char *consideration; // nullptr: the age as "maximumAge = A"
    int sets;
    int reliesOn;       // 0: nothing the explanation follows (a marriage)
    bool ownSpan;       // reliesOn names a bound of the same person's earlier span
    const char *ageKey; // with the age in years after the consideration (">=" or "<=" below)
    bool ageAtLeast;
};

const RuleText ruleTexts[] = {
    {SpanRule::MB, "MB", "married", "minimumAge", birthMax, 0, false, nullptr, false},
    {SpanRule::MD, "MD", "married", "beforeDeath", deathMin, 0, false, nullptr, false},
    {SpanRule::DD, "DD", "divorced", "beforeDeath", deathMin, 0, false, nullptr, false},
    {SpanRule::BMn, "BMn", nullptr, "maximumAge", birthMin, deathMin, true, nullptr, false},
    {SpanRule::Bmx, "Bmx", nullptr, "afterBirth", birthMax, deathMax, true, nullptr, false},
    {SpanRule::Dmn, "Dmn", nullptr, "beforeDeath", deathMin, birthMin, true, nullptr, false},
    {SpanRule::Dmx, "Dmx", nullptr, "maximumAge", deathMax, birthMax, true, nullptr, false},
    {SpanRule::CfBx, "CfBx", "childBorn", nullptr, birthMax, birthMax, false, "motherAge", true},
    {SpanRule::CfBm, "CfBm", "childBorn", nullptr, birthMin, birthMin, false, "motherAge", false},
    {SpanRule::MfBm, "MfBm", "motherBorn", nullptr, birthMin, birthMin, false, "motherAge", true},
    {SpanRule::MfBx, "MfBx", "motherBorn", nullptr, birthMax, birthMax, false, "motherAge", false},
    {SpanRule::Fmn, "Fmn", "fatherBorn", nullptr, birthMin, birthMin, false, "fatherAge", true},
    {SpanRule::Fmx, "Fmx", "childBorn", nullptr, birthMax, birthMax, false, "fatherAge", true},
    {SpanRule::CaM, "CaM", "childBorn", "motherAlive", deathMin, birthMin, false, nullptr, false},
    {SpanRule::CaF, "CaF", "childBorn", "fatherDead2", deathMin, birthMin, false, nullptr, false},
    {SpanRule::MA, "MA", "motherDied", "motherDead", birthMax, deathMax, false, nullptr, false},
    {SpanRule::FA, "FA", "fatherDied", "fatherDead1", birthMax, deathMax, false, nullptr, false},
};

const RuleText *ruleText(SpanRule rule)
{
    for (const RuleText &r : ruleTexts)
        if (r.rule == rule)
            return &r;
    return nullptr;
}

int boundOf(const TlifeSpan &x, int bound)
{
    switch (bound) {
    case birthMin: return x.birthMin;
    case birthMax: return x.birthMax;
    case deathMin: return x.deathMin;
    default: return x.deathMax;
    }
}

bool isBirth(int bound) { return bound == birthMin || bound == birthMax; }
bool isLower(int bound) { return bound == birthMin || bound == deathMin; }

// The year of a GEDCOM date as the explanation shows it: "BEF 1850", "&plusmn;1850", "1850 - 1860".
QString gedcomYear(const RdateRecord *d)
{
    if (!d || d->year == 0)
        return QStringLiteral("????");
    const QString y = QString::number(d->year);
    if (DateLimits::hasQualifier(*d, "BEF"))
        return QLatin1String("BEF ") + y;
    if (DateLimits::hasQualifier(*d, "AFT"))
        return QLatin1String("AFT ") + y;
    if (DateLimits::hasQualifier(*d, "ABT") || DateLimits::hasQualifier(*d, "EST") || DateLimits::hasQualifier(*d, "CAL"))
        return QLatin1String("&plusmn;") + y;
    if (DateLimits::hasQualifier(*d, "BET"))
        return y + QLatin1String(" - ") + QString::number(d->toYear ? d->toYear : d->year);
    return y;
}

const RdateRecord *dateOf(const ReventData *e) { return e ? &e->date : nullptr; }

// The marriage or divorce date a marriage rule relied on. The span keeps only the family's index
// among the person's FAMS: contradictions are explained within the pass that made the span, and
// the pass leaves families as they are.
QString familyDate(const TlifeSpan &x)
{
    const Tfamily *f = x.reference ? x.reference->getFAMS(x.comparingWith) : nullptr;
    if (!f)
        return QString();
    return x.rule == SpanRule::DD ? f->EndDate() : f->StartDate();
}

} // namespace

QString TlifeSpanList::rangeText(int low, int high, int birthMinForAge) const
{
    if (low == high)
        return QLatin1String("in ") + QString::number(low);
    if (low == noLower)
        return QLatin1String("<= ") + QString::number(high);
    if (high == m_now && low < m_now - DateLimits::maximumAge(birthMinForAge))
        return QLatin1String(">= ") + QString::number(low);
    if (high < low)
        return QLatin1String("<=") + QString::number(high) + QLatin1String(" & >=") + QString::number(low);
    return QString::number(low) + QLatin1Char('-') + QString::number(high);
}

QString TlifeSpanList::trace(int s, int interest)
{
    std::vector<bool> traced(m_spans.size(), false);
    return traceRows(s, interest, 0, traced);
}

QString TlifeSpanList::traceRows(int s, int interest, int depth, std::vector<bool> &traced)
{
    if (s <= 0 || s >= count() || traced[size_t(s)])
        return QString();
    traced[size_t(s)] = true;
    const TlifeSpan &x = m_spans[size_t(s)];
    const QString B = m_p.uiText(QStringLiteral("BIRTH")).toUpper();
    const QString D = m_p.uiText(QStringLiteral("DEATH")).toUpper();
    const QString id = HtmlEscape::text(x.reference ? x.reference->ID : QString());
    const auto row = [&](const QString &event, const QString &consideration, const QString &deduction, const QString &code) {
        const QString cells = CheckHtml::cell(id) + CheckHtml::cell(event) + CheckHtml::cell(consideration)
            + CheckHtml::cell(deduction + QString(QLatin1String("&nbsp;")).repeated(8) + QLatin1Char('[') + code
                              + QLatin1Char(']'));
        // The other person's rows are indented and gray; a font element between table rows would be
        // moved out of the table by the browser, so the row itself carries the style.
        return depth ? QLatin1String("<tr style=\"color:gray\">") + CheckHtml::cell(QString())
                           + cells + QLatin1String("</tr>")
                     : CheckHtml::row(cells);
    };

    if (x.previous == 0) {
        // The person's own dates: one row per known bound.
        QString out;
        const struct {
            const QString &what;
            int low, high;
            const ReventData *event;
        } sides[] = {{B, x.birthMin, x.birthMax, x.reference ? x.reference->startData() : nullptr},
                     {D, x.deathMin, x.deathMax, x.reference ? x.reference->endData() : nullptr}};
        for (const auto &side : sides) {
            const QString event = QLatin1String("gedcom: ") + side.what + QLatin1Char(' ') + gedcomYear(dateOf(side.event));
            if (side.low != noLower && side.low == side.high) {
                out += row(event, QString(), side.what + QLatin1String(" &nbsp;&nbsp;= ") + QString::number(side.low), QStringLiteral("G"));
                continue;
            }
            if (side.low != noLower)
                out += row(event, QString(), side.what + QLatin1String(" >= ") + QString::number(side.low), QStringLiteral("G"));
            if (side.high != m_now)
                out += row(event, QString(), side.what + QLatin1String(" <= ") + QString::number(side.high), QStringLiteral("G"));
        }
        return out;
    }

    const TlifeSpan &before = m_spans[size_t(x.previous)];
    const RuleText *rule = ruleText(x.rule);
    QString own;
    int next = interest;
    int other = 0, otherInterest = 0;
    if (rule && (interest & rule->sets) && boundOf(x, rule->sets) != boundOf(before, rule->sets)) {
        const int value = boundOf(x, rule->sets);
        const QString deduction = (isBirth(rule->sets) ? B : D) + QLatin1String(isLower(rule->sets) ? " >= " : " <= ")
            + QString::number(value);
        QString event = rule->event ? m_p.uiText(QLatin1String(rule->event)) : QString();
        QString consideration = rule->consideration ? m_p.uiText(QLatin1String(rule->consideration)) : QString();
        if (x.factor)
            consideration += QLatin1String(" = ") + QString::number(x.factor);
        if (rule->ownSpan) {
            next |= rule->reliesOn;
        } else if (rule->reliesOn) {
            other = x.comparingWith;
            otherInterest = rule->reliesOn;
            if (other > 0 && other < count()) {
                const TlifeSpan &o = m_spans[size_t(other)];
                const bool aboutDeath = !isBirth(rule->reliesOn);
                event += QLatin1Char(' ') + (aboutDeath ? rangeText(o.deathMin, o.deathMax, o.birthMin)
                                                        : rangeText(o.birthMin, o.birthMax, o.birthMin));
                if (rule->ageKey)
                    consideration = m_p.uiText(QLatin1String(rule->ageKey)) + QLatin1String(rule->ageAtLeast ? " >= " : " <= ")
                        + QString::number(qAbs(value - boundOf(o, rule->reliesOn)));
            }
        } else if (const QString date = familyDate(x); !date.isEmpty()) {
            event += QLatin1Char(' ') + HtmlEscape::text(date);
        }
        own = row(event, consideration, deduction, QLatin1String(rule->code));
    }
    QString out = own + traceRows(x.previous, next, depth, traced);
    if (!own.isEmpty() && other > 0 && other < count() && depth < 2 && m_spans[size_t(other)].reference != x.reference)
        out += traceRows(other, otherInterest, depth + 1, traced);
    return out;
}
