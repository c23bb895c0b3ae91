/*
 * Keeps one fixed table of chart kinds, giving each a class name, a title and a group. Name lists,
 * creation, lookup and grouping all walk this table, so they share its order. Creation gives
 * TpedigreeTableau its own class and builds every other kind as a TstandInTableau from its row.
 * Lookups return the first match and fall back to a default when nothing matches.
 */
#include "tableau/tableau_set.h"

#include "charts/pedigree_tableau.h"

namespace {
struct Kind {
    const char *typeName;
    const char *title;
    TableauGroup group;
};
// The row order fixes the order of tableauTypeNames and createTableaux, and which tableau
// findTableau's fallback returns.
const Kind kinds[] = {
    {"TpedigreeTableau", "Ancestor chart", TableauGroup::ancestors},
    {"TpedigreeCircle", "Ancestor circle", TableauGroup::ancestors},
    {"TgenealogyTableau", "Descendant chart", TableauGroup::descendants},
    {"TgenealogyCircle", "Descendant circle", TableauGroup::descendants},
    {"TdescendantTree", "Descendant tree", TableauGroup::descendants},
    {"TancestorTree", "Ancestor tree", TableauGroup::ancestors},
    {"TgenealogyTimelines", "Descendant timelines", TableauGroup::descendants},
    {"TintermarriageTableau", "Intermarriage chart", TableauGroup::other},
    {"TpedigreelossTableau", "Pedigree loss chart", TableauGroup::other},
    {"TrelationshipTableau", "Relationship chart", TableauGroup::other},
    {"TshowAllTableau", "All persons in context", TableauGroup::other},
};
} // namespace

QStringList tableauTypeNames()
{
    QStringList names;
    for (const Kind &k : kinds)
        names.append(QLatin1String(k.typeName));
    return names;
}

const TextMetrics &screenTextMetrics()
{
    // A function-local static, so every call returns the same instance, built on the first call.
    static const QtTextMetrics metrics; // holds nothing but measures at 96 dpi
    return metrics;
}

TableauList createTableaux(const TextMetrics &metrics)
{
    TableauList list;
    for (const Kind &k : kinds) {
        // The type name is compared as text, so renaming the first row's class name makes every
        // row a TstandInTableau.
        if (QLatin1String(k.typeName) == QLatin1String("TpedigreeTableau"))
            list.push_back(std::make_unique<TpedigreeTableau>(metrics));
        else
            list.push_back(std::make_unique<TstandInTableau>(QLatin1String(k.typeName), QLatin1String(k.title), metrics));
    }
    return list;
}

TtableauArea *findTableau(const TableauList &tableaux, const QString &typeName)
{
    for (const auto &t : tableaux)
        if (t->typeName() == typeName)
            return t.get();
    // An unknown name yields the first created tableau; an empty list yields null.
    return tableaux.empty() ? nullptr : tableaux.front().get();
}

TableauGroup tableauGroup(const QString &typeName)
{
    for (const Kind &k : kinds)
        if (typeName == QLatin1String(k.typeName))
            return k.group;
    // Names missing from the table fall into the other group.
    return TableauGroup::other;
}
