#include "report/privacy_rules.h"

#include "model/family.h"
#include "model/individual.h"
#include "settings/globals.h"

namespace Privacy {

Rules Rules::fromGlobals(const Tglobals &globals, int currentYear)
{
    Rules r;
    r.suppressRules = globals.suppressRules;
    r.recentBirthPeriod = globals.recentBirthPeriod;
    r.recentDeathPeriod = globals.recentDeathPeriod;
    r.revealRules = globals.revealRules;
    r.currentYear = currentYear;
    r.personPhrase = globals.PERSONphrase;
    r.childPhrase = globals.CHILDphrase;
    r.noSexPhrase = globals.NOSEXphrase;
    return r;
}

int birthYearForPrivacy(const Tindividual &person)
{
    // The estimated death year is no stand-in: it says nothing about whether the person was born
    // recently, and would make a person born long ago look alive.
    const int recorded = person.birthYr();
    return recorded > 0 ? recorded : person.estimateBirthYr();
}

namespace {

constexpr int aliveLimit = 112; // the highest age a living person is taken to reach

// What the recorded years of a person's parents and children say about the person's own birth:
// `bornBy` the year by which the person was born at the latest (a child's birth year, the year
// after a parent's death), `bornAfter` a year the person was born after (a parent's birth year),
// `lastChild` the latest birth year of a child, 0 where nothing is known; `dated` whether any date stands near the person at all (an own
// family's start, a year of a parent, sibling, partner or child), from which the life-span rules
// could have estimated the person's birth.
struct RelativesBound {
    int bornBy = 0, bornAfter = 0, lastChild = 0;
    bool dated = false;
};

RelativesBound relativesBound(const Tindividual &person)
{
    RelativesBound bound;
    const auto by = [&bound](int year) {
        if (year > 0 && (bound.bornBy == 0 || year < bound.bornBy))
            bound.bornBy = year;
    };
    const auto near = [&bound, &person](const Tindividual *relative) {
        if (relative && relative != &person && (relative->birthYr() > 0 || relative->deathYr() > 0))
            bound.dated = true;
    };
    for (int i = 0; i < person.FAMClist.count(); ++i) {
        const Tfamily *family = person.getFAMC(i);
        if (!family)
            continue;
        for (const Tindividual *parent : {family->husbandREF, family->wifeREF}) {
            if (!parent || parent == &person)
                continue;
            near(parent);
            if (const int died = parent->deathYr(); died > 0)
                by(died + 1);
            bound.bornAfter = qMax(bound.bornAfter, int(parent->birthYr()));
        }
        for (int c = 0; c < family->childCount(); ++c)
            near(family->getChild(c));
    }
    for (int i = 0; i < person.FAMSlist.count(); ++i) {
        const Tfamily *family = person.getFAMS(i);
        if (!family)
            continue;
        near(family->PartnerOf(&person));
        if (family->StartedInYear() > 0)
            bound.dated = true;
        for (int c = 0; c < family->childCount(); ++c)
            if (const Tindividual *child = family->getChild(c); child && child != &person) {
                near(child);
                by(child->birthYr());
                bound.lastChild = qMax(bound.lastChild, int(child->birthYr()));
            }
    }
    return bound;
}

} // namespace

bool possiblyAlive(const Tindividual &person, int currentYear)
{
    if (person.deathYr() >= 1)
        return false;
    const int limit = currentYear - aliveLimit;
    if (const int recorded = person.birthYr(); recorded > 0)
        return recorded > limit;
    // Without an own birth year the relatives' recorded years decide where they can: they are
    // firmer than the life-span estimate, which a conflict among the dates may have left wrong.
    const RelativesBound bound = relativesBound(person);
    if (bound.bornBy > 0 && bound.bornBy <= limit)
        return false;
    if (bound.bornAfter > limit)
        return true;
    // An estimate drawn from no date at all (a chain of undated relatives) is no estimate.
    if (const int estimated = person.estimateBirthYr(); bound.dated && estimated > 0)
        return estimated > limit;
    // No estimate (the life-span rules gave up on conflicting dates): the parent of a child born
    // within the limit may still be living.
    return bound.lastChild > limit;
}

namespace {

bool parentPossiblyAlive(const Tindividual &person, int currentYear)
{
    for (int i = 0; i < person.FAMClist.count(); ++i) {
        const Tfamily *family = person.getFAMC(i);
        if (!family)
            continue;
        for (const Tindividual *parent : {family->husbandREF, family->wifeREF})
            if (parent && possiblyAlive(*parent, currentYear))
                return true;
    }
    return false;
}

bool partnerPossiblyAlive(const Tindividual &person, int currentYear)
{
    for (int i = 0; i < person.FAMSlist.count(); ++i) {
        const Tfamily *family = person.getFAMS(i);
        const Tindividual *partner = family ? family->PartnerOf(&person) : nullptr;
        if (partner && partner != &person && possiblyAlive(*partner, currentYear))
            return true;
    }
    return false;
}

} // namespace

bool SuppressPerson(const Tindividual *person, const Rules &rules)
{
    if (!person || person->nameStyle == 4)
        return true;
    if (person->nameStyle >= 0)
        return false;
    const int bits = rules.suppressRules;
    const int now = rules.currentYear;
    const int born = birthYearForPrivacy(*person);
    const int died = person->deathYr();
    return ((bits & stillAlive) && possiblyAlive(*person, now))
           || ((bits & bornRecently) && born > 0 && born > now - rules.recentBirthPeriod)
           || ((bits & diedRecently) && died > 0 && died > now - rules.recentDeathPeriod)
           || ((bits & parentAlive) && parentPossiblyAlive(*person, now))
           || ((bits & partnerAlive) && partnerPossiblyAlive(*person, now));
}

int revealLevel(const Tindividual *person, const Rules &rules)
{
    if (!SuppressPerson(person, rules))
        return 3;
    // An explicit style 4 hides the name everywhere, whatever the reveal rules say.
    if (!rules.RevealName() || (person && person->nameStyle == 4))
        return 0;
    return rules.RevealBirth() ? 2 : 1;
}

QString genderedPhrase(const QString &phrase, const Tindividual &person)
{
    const qsizetype slash = phrase.indexOf(u'/');
    if (slash < 0)
        return phrase;
    return person.sex != u'F' ? phrase.left(slash) : phrase.mid(slash + 1);
}

QString suppressedNamePhrase(const Tindividual &person, const Rules &rules)
{
    if (rules.RevealName() && person.nameStyle != 4)
        return QString();
    // A partner or parent is "a private person", never the children's "a child".
    return genderedPhrase(rules.personPhrase, person);
}

QString suppressedBirthYear(const Tindividual &person, const Rules &rules)
{
    const int year = person.birthYr();
    return rules.RevealBirth() && year > 0 ? QString::number(year) : QString();
}

} // namespace Privacy
