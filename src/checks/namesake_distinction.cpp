/*
 * Tells a person named in an instruction apart from the namesakes that share its surname, given
 * names, sort name and birth and death years. namesakes gathers them through a per-birth-year
 * index built on first demand. distinction then narrows that list feature by feature, in a fixed
 * order, naming each feature that took out at least one namesake still left. The DuplicateMarks
 * bits on persons and families decide which relationships and parents are compared at all, and the
 * ambiguity flag, once set by any person, stays set.
 */
#include "checks/namesake_distinction.h"

#include "checks/duplicate_descriptions.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/family.h"
#include "model/individual_list.h"

#include <algorithm>

namespace {

using namespace DuplicateMarks;

// A closed interval; {0,1} and {1,1} overlap.
struct Range {
    int lo, hi;
    bool overlaps(const Range &o) const { return lo <= o.hi && o.lo <= hi; }
};

// The numbers of relationships the person may have in the file once the instructions are carried
// out: a removed or kept person may lose them, one with a new marriage gains one.
Range relationships(const Tindividual &x)
{
    // Example: a kept person with three families gives {0,2}, and one with none stays at {0,0}.
    const int n = x.FAMSlist.count();
    if (x.tag & (removed | kept))
        return {0, std::max(0, n - 1)};
    if (x.tag & newMarriage)
        return {n, n + 1};
    return {n, n};
}

// The one family's partner can be compared when the person has exactly one relationship whose
// partners no instruction changes.
bool partnerComparable(const Tindividual &x, Tfamily *&family)
{
    // Sets `family` in every case, to null unless there is exactly one family.
    family = x.FAMSlist.count() == 1 ? x.getFAMS(0) : nullptr;
    return family && !(family->tag & (partnerRemoved | temporary | processing));
}

} // namespace

TnamesakeDistinction::TnamesakeDistinction(const TindividualList &persons, const Tgedcom &store, const TUI &ui)
    : m_persons(persons), m_store(store), m_ui(ui)
{
}

std::vector<const Tindividual *> TnamesakeDistinction::namesakes(const Tindividual &person)
{
    // A year is gathered once, in one pass over every person; persons that change or come later
    // are not seen for that year.
    const qint16 birth = person.birthYr();
    auto year = m_byBirthYear.find(birth);
    if (year == m_byBirthYear.end()) {
        year = m_byBirthYear.insert(birth, {});
        for (const Tindividual *x : m_persons)
            if (x->birthYr() == birth)
                (*year)[{x->name.surname, x->name.givenNames}].push_back(x);
    }
    std::vector<const Tindividual *> result;
    const auto named = year->constFind({person.name.surname, person.name.givenNames});
    if (named == year->constEnd())
        return result;
    // The sort name holds the prefixes too.
    const QString name = person.name.sortName();
    // The person itself is excluded, so an empty result means no namesakes.
    for (const Tindividual *x : *named)
        if (x != &person && x->deathYr() == person.deathYr() && x->name.sortName() == name)
            result.push_back(x);
    return result;
}

QString TnamesakeDistinction::distinction(const Tindividual &person)
{
    std::vector<const Tindividual *> left = namesakes(person);
    if (left.empty())
        return QString();
    // Kept before narrowing: the text counts every namesake, not only those left.
    const size_t count = left.size();
    QStringList features;
    // Takes out the namesakes `differs` tells apart; the feature's text counts when it took some.
    const auto feature = [&](const auto &differs, const auto &text) {
        if (left.empty())
            return;
        const auto end = std::remove_if(left.begin(), left.end(), differs);
        if (end == left.end())
            return;
        left.erase(end, left.end());
        features << text();
    };
    const auto esc = [](const QString &t) { return HtmlEscape::text(t); };
    const auto ui = [this](const char *key) { return m_ui.getValue(QLatin1String(key)); };

    // The order sets priority: a later feature is named only if it separates someone an earlier
    // one left.
    feature([&](const Tindividual *x) { return x->RIN() != person.RIN(); },
            [&] { return QLatin1String(" RIN = ") + esc(person.RIN()); });
    feature([&](const Tindividual *x) { return x->REFN() != person.REFN(); },
            [&] { return QLatin1String(" REFN = ") + esc(person.REFN()); });
    feature([&](const Tindividual *x) { return x->DeathDate() != person.DeathDate(); },
            [&] { return QLatin1String(" DEAT = ") + esc(person.DeathDate()); });
    feature([&](const Tindividual *x) { return x->BaptiseDate() != person.BaptiseDate(); },
            [&] { return QLatin1String(" BAPT = ") + esc(person.BaptiseDate()); });
    feature([&](const Tindividual *x) { return x->BirthDate() != person.BirthDate(); },
            [&] { return QLatin1String(" BIRT = ") + esc(person.BirthDate()); });
    // Notes and sources of clearly different lengths; the text points at the record.
    const auto byLength = [&](qsizetype a, const auto &lengthOf, const char *field, const char *none) {
        // Lengths differ when they are off by more than a fifth of the person's own. Example: with
        // 100, a length of 121 differs (105 > 100) and 120 does not. With 0, any namesake with a
        // note or source differs, and the text says the person has none.
        feature([&](const Tindividual *x) { return 5 * std::abs(lengthOf(*x) - a) > a; },
                [&] {
                    if (a == 0)
                        return QLatin1Char(' ') + ui(none);
                    return QLatin1Char(' ') + ui(field) + QLatin1String(" (") + ui("dupSee") + QLatin1String(" <A HREF=\"INDI-")
                        + esc(person.ID) + QLatin1String("\">") + ui("dupHere") + QLatin1String("</A>)");
                });
    };
    const auto noteLength = [this](const Tindividual &x) { return x.NOTE(m_store).size(); };
    const auto sourceLength = [this](const Tindividual &x) { return x.SOUR(m_store).size(); };
    byLength(noteLength(person), noteLength, "noteField", "noNotes");
    byLength(sourceLength(person), sourceLength, "sourceField", "noSource");

    const Range own = relationships(person);
    // Only disjoint ranges differ, so a count that a pending instruction may change never tells
    // persons apart on its own.
    feature([&](const Tindividual *x) { return !relationships(*x).overlaps(own); },
            [&] {
                if (own.lo != own.hi)
                    return QLatin1Char(' ') + TUI::Format1(ui("nRelationships"), QStringLiteral("%1-%2").arg(own.lo).arg(own.hi))
                        + QLatin1String(" (") + ui("famsRemoved") + QLatin1Char(')');
                return QLatin1Char(' ') + TUI::Format1(ui("nRelationships"), own.lo);
            });

    Tfamily *family = nullptr;
    // A namesake without one comparable family stays in the list. Missing partners compare as the
    // empty name, so two partnerless families match.
    if (partnerComparable(person, family) && !(person.tag & processing)) {
        const Tindividual *partner = family->PartnerOf(&person);
        const QString partnerKey = partner ? partner->name.sortName() : QString();
        feature(
            [&](const Tindividual *x) {
                Tfamily *theirs = nullptr;
                if (!partnerComparable(*x, theirs))
                    return false;
                const Tindividual *other = theirs->PartnerOf(x);
                return (other ? other->name.sortName() : QString()) != partnerKey;
            },
            [&] {
                return partner ? QLatin1Char(' ') + TUI::Format1(ui("partnerKnown"), esc(partner->name.sortName()))
                               : QLatin1Char(' ') + ui("partner unknown");
            });
    }
    // A parent an instruction gives is not yet the person's parent in the file.
    const auto parent = [&](Tindividual *Tindividual::*which, qint64 bit, const char *label, const char *unknown) {
        // Skipped when the person gets a new parent of this kind; namesakes getting one are never
        // taken out by it.
        if (person.tag & (bit | processing))
            return;
        const Tindividual *ownParent = person.*which;
        const QString ownText = DuplicateDescriptions::shortDescription(ownParent, m_ui).trimmed();
        feature([&](const Tindividual *x) {
                    return !(x->tag & bit) && DuplicateDescriptions::shortDescription(x->*which, m_ui).trimmed() != ownText;
                },
                [&] {
                    return ownParent ? QLatin1Char(' ') + ui(label) + QLatin1String(" = ") + ownText
                               : QLatin1Char(' ') + ui(unknown);
                });
    };
    parent(&Tindividual::father, newFather, "Father", "FatherUnknown");
    parent(&Tindividual::mother, newMother, "Mother", "MotherUnknown");

    QString text = TUI::FormatN(ui("TwoPersons"), {QString::number(count + 1), DuplicateDescriptions::shortDescription(&person, m_ui).trimmed()})
        + QLatin1Char(' ');
    // m_ambiguous is never reset, so it reports any person asked about during this object's life.
    if (features.isEmpty()) {
        text += DuplicateDescriptions::red(ui("AmbiguousPersons"));
        m_ambiguous = true;
    } else {
        text += TUI::FormatN(ui("DifferentPersons"), {features.join(QLatin1String("; "))});
    }
    return DuplicateDescriptions::gray(text) + QLatin1String("&nbsp;<br>");
}
