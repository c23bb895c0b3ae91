#pragma once
// Where a section stands in a parameter file. A file is written in two parts (the parameter part,
// then the dialect part); inside a part the owners follow their ranks, and the tableaux follow their
// list order, each with its own sections in the order it writes them.
#include <QString>
#include <QStringList>

#include <compare>
#include <optional>

enum class ParameterPart { parameter, dialect };

// Places of the owners in a file. Parameter part: the settings, the date interpretation, the
// tableaux. Dialect part: the settings, the language rules, the conditional phrases.
namespace SectionRank {
constexpr int globals = 0;
constexpr int dateInterpretation = 10;
constexpr int tableaux = 30;
constexpr int languageRules = 10;
constexpr int conditionalPhrases = 20;
} // namespace SectionRank

struct SectionPlace {
    ParameterPart part = ParameterPart::parameter;
    int rank = 0;
    int tableau = -1; // position of the tableau in the tableau list; -1 for sections of no one tableau
    int order = 0;    // position among the sections of one tableau
    auto operator<=>(const SectionPlace &) const = default;
};

namespace SectionPlaces {

// The place the file order gives to `name` by its name alone, for the sections of owners that may
// not exist yet: the language rules, the conditional phrases and the tableaux' sections (those of
// every tableau class in `tableauClasses` order, after the generic ones of no class). Nothing for
// any other name. Names compare without regard to letter case.
std::optional<SectionPlace> known(const QString &name, const QStringList &tableauClasses);

} // namespace SectionPlaces
