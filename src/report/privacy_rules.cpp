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

bool possiblyAlive(const Tindividual &person, int currentYear)
{
    const int born = birthYearForPrivacy(person);
    return person.deathYr() < 1 && born > 0 && born > currentYear - 112;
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
    return person.sex == u'M' ? phrase.left(slash) : phrase.mid(slash + 1);
}

QString suppressedNamePhrase(const Tindividual &person, const Rules &rules)
{
    if (rules.RevealName() && person.nameStyle != 4)
        return QString();
    return rules.RevealSex() ? genderedPhrase(rules.personPhrase, person) : rules.noSexPhrase;
}

QString suppressedBirthYear(const Tindividual &person, const Rules &rules)
{
    const int year = person.birthYr();
    return rules.RevealBirth() && year > 0 ? QString::number(year) : QString();
}

} // namespace Privacy
