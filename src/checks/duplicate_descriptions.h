#pragma once
// How the merge instructions for a duplicate person name persons and families: the life years, the
// short description (name and life years in maroon), the person description (with the record's ID
// as a link to it) and the family description (its partners and ID). Every name and ID is escaped.
#include <QString>

class TUI;
class Tfamily;
class Tindividual;

namespace DuplicateDescriptions {

// "[1800-1870]", "[1800-]", "[+1870]", or "[" + UI text "noDates" + "]".
QString lifeYears(const Tindividual &person, const TUI &ui);
// The general name ("NN" without a person) and the life years in maroon, followed by a blank.
QString shortDescription(const Tindividual *person, const TUI &ui);
// The short description followed by " (gedcom ID = " + the ID as a person link + ")".
QString personDescription(const Tindividual &person, const TUI &ui);
// The partners' short descriptions joined by " &amp; " (only the one present when one is missing),
// then " (gedcom ID = " + the ID as a family link + ")"; a family not yet in the file (empty ID) has
// no ID part.
QString familyDescription(const Tindividual *husband, const Tindividual *wife, const QString &id, const TUI &ui);
QString familyDescription(const Tfamily &family, const TUI &ui);

// Text in the colours the page uses.
QString maroon(const QString &html);
QString red(const QString &html);
QString gray(const QString &html);

} // namespace DuplicateDescriptions
