#pragma once
// How a person's name is written: the principal name of the report text in one of eight formats,
// and the short box name of the charts in one of seven styles, chosen per person by a rule table
// of six rows (or by the person's explicit style).
#include <QList>
#include <QString>
#include <QStringList>

class Tindividual;

namespace NamePresentation {

constexpr int formatCount = 8;
constexpr int styleCount = 7;
constexpr int ruleRows = 6;
constexpr int suppressedStyle = 4;

// What the rule table's conditions look at besides the person.
struct RuleContext {
    QList<int> conditions; // one condition code per row
    QList<int> styles;     // one box style per row
    QString probandSurname;
    int currentYear = 0;
};

// Formats outside 0..7 are clamped. `gedcomName` is the NAME value as written (format 7). A known
// nickname is added as " ('Lou')"; an empty result is "NN"; no person gives an empty text.
QString PrincipalName(const Tindividual *person, int format, const QString &gedcomName = QString());
// Given names, prefixes, surname and suffix joined with single blanks; "NN" for no person.
QString plainFullName(const Tindividual *person);
// " C M": a blank and the initial of each word; a Roman numeral (I, V, X only) stays whole and a
// word opening with a bracket, "-" or "/" gives nothing.
QString initials(const QString &text);
// The box name in `style` (clamped to 0..6); empty for style 4 and for no person.
QString BoxNameStyle(int style, const Tindividual *person);
bool conditionHolds(int condition, const Tindividual &person, const RuleContext &context);
// The first row whose condition holds; 0 when none does.
int determineNameStyleIndex(const Tindividual &person, const RuleContext &context);
// The style the box shows: the explicit style (4 shows no name), else the rule table's.
int boxStyleOf(const Tindividual &person, const RuleContext &context);
QString ShowBoxName(const Tindividual *person, const RuleContext &context);
// The seven box names of the person, an empty one replaced by `suppressNameText`.
QStringList ListBoxNameStyles(const Tindividual *person, const QString &suppressNameText);

} // namespace NamePresentation
