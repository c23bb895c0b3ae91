#pragma once
// Whether a report or chart hides a person's details (living people), and what it still reveals:
// the name, the birth year, the sex. A person's explicit name style overrides the rules.
#include <QString>

class Tglobals;
class Tindividual;

namespace Privacy {

// Bits of the suppress rules.
enum Rule { stillAlive = 1, bornRecently = 2, parentAlive = 4, partnerAlive = 8, diedRecently = 16 };
// Bits of the reveal rules.
enum Reveal { revealName = 1, revealBirth = 2, revealSex = 4 };

struct Rules {
    int suppressRules = 5; // still alive, or a parent still alive
    int recentBirthPeriod = 100;
    int recentDeathPeriod = 50;
    int revealRules = 6;
    int currentYear = 0; // the clock's year, fixed by tests
    QString personPhrase, childPhrase, noSexPhrase; // "male/female" for the first two

    static Rules fromGlobals(const Tglobals &globals, int currentYear);
    bool RevealName() const { return revealRules & revealName; }
    bool RevealBirth() const { return revealRules & revealBirth; }
    bool RevealSex() const { return revealRules & revealSex; }
};

// What a published file (the web pages, a picture handed out) shows of a person that `hidden`
// says the rules hide: the name, and the sex.
inline bool publishedName(bool hidden, const Rules &rules) { return !hidden || rules.RevealName(); }
inline bool publishedSex(bool hidden, const Rules &rules) { return !hidden || rules.RevealSex(); }

// The recorded birth year, else the estimate of the life-span rules; 0 when neither is known.
int birthYearForPrivacy(const Tindividual &person);
// No death year, and born after the current year - 112: by the recorded birth year when there is
// one; else not when a child was born, or a parent died, by then; else when a parent was born
// after it; else by the life-span estimate, when a date stands near the person (an own family's
// start, a year of a parent, sibling, partner or child); without one, when a child was born after
// it.
bool possiblyAlive(const Tindividual &person, int currentYear);
// True for no person, for explicit style 4, and when an enabled rule holds; false for any other
// explicit style.
bool SuppressPerson(const Tindividual *person, const Rules &rules);
// 3 not hidden; hidden: 2 name and birth year revealed, 1 name only, 0 nothing.
int revealLevel(const Tindividual *person, const Rules &rules);
// Male or female form of a "male/female" phrase by the person's sex ("M" takes the first).
QString genderedPhrase(const QString &phrase, const Tindividual &person);
// What stands for a hidden person whose name is not revealed inside a sentence: the gendered
// person phrase (the sex-neutral phrase is the children lists' own). Empty when the name is
// revealed (the caller writes the name).
QString suppressedNamePhrase(const Tindividual &person, const Rules &rules);
// The birth column of a hidden child or principal: the birth year alone when revealed and known.
QString suppressedBirthYear(const Tindividual &person, const Rules &rules);

} // namespace Privacy
