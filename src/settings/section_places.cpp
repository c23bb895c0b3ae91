#include "settings/section_places.h"

namespace {

// The sections a tableau writes, in the order it writes them: its base settings, the relationship
// chart's targets, sections of its own kind, and last its output file names.
struct TableauSection {
    const char *name;
    int order;
};
const TableauSection tableauSections[] = {
    {"tableau dimensions", 0}, {"tableau colors", 1}, {"tableau layout", 2},   {"relationship", 3},
    {"intermarriage", 4},      {"user name styles", 4}, {"output files", 5},
};
constexpr int otherTableauSection = 4;

std::optional<int> tableauSectionOrder(const QString &generic)
{
    for (const TableauSection &s : tableauSections)
        if (generic.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s.order;
    return std::nullopt;
}

} // namespace

namespace SectionPlaces {

std::optional<SectionPlace> known(const QString &name, const QStringList &tableauClasses)
{
    if (name.compare(QLatin1String("language"), Qt::CaseInsensitive) == 0)
        return SectionPlace{ParameterPart::dialect, SectionRank::languageRules};
    if (name.compare(QLatin1String("conditional phrases"), Qt::CaseInsensitive) == 0)
        return SectionPlace{ParameterPart::dialect, SectionRank::conditionalPhrases};
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0) {
        // A generic tableau section serves every tableau that has none of its own.
        if (const std::optional<int> order = tableauSectionOrder(name))
            return SectionPlace{ParameterPart::parameter, SectionRank::tableaux, -1, *order};
        return std::nullopt;
    }
    const QString className = name.mid(colon + 1);
    int tableau = 0;
    while (tableau < tableauClasses.size() && tableauClasses.at(tableau).compare(className, Qt::CaseInsensitive) != 0)
        ++tableau;
    if (tableau == tableauClasses.size())
        return std::nullopt;
    const int order = tableauSectionOrder(name.left(colon)).value_or(otherTableauSection);
    return SectionPlace{ParameterPart::parameter, SectionRank::tableaux, tableau, order};
}

} // namespace SectionPlaces
