/*
 * Keeps one table of the program's chart kinds and answers every question about kinds from it.
 * Each row holds a kind's class name, the UI text key of its caption and its group. The table's
 * order sets the order of the names list and of the created tableaux, and so the order of lookups
 * by type name, which take the first match. createTableaux walks the table and builds the object
 * of the matching class, so a kind added to the table also needs a branch there, or it gets a
 * TstandInTableau.
 */
#include "charts/tableau_set.h"

#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "charts/genealogy_circle.h"
#include "charts/genealogy_tableau.h"
#include "charts/genealogy_timelines.h"
#include "charts/intermarriage_tableau.h"
#include "charts/pedigree_circle.h"
#include "charts/pedigree_tableau.h"
#include "charts/relationship_tableau.h"
#include "charts/show_all_tableau.h"

namespace {
// One row of the table: the class name is the key that createTableaux, tableauGroup and the names
// list go by.
struct Kind {
    const char *typeName;
    const char *captionKey; // UI text key of the chart's name
    TableauGroup group;
};
const Kind kinds[] = {
    {"TpedigreeTableau", "ancestorChart", TableauGroup::ancestors},
    {"TpedigreeCircle", "pedigreeCircle", TableauGroup::ancestors},
    {"TgenealogyTableau", "genealogyTableau", TableauGroup::descendants},
    {"TgenealogyCircle", "genealogyCircle", TableauGroup::descendants},
    {"TdescendantTree", "descendantTree", TableauGroup::descendants},
    {"TancestorTree", "ancestorTree", TableauGroup::ancestors},
    {"TgenealogyTimelines", "genealogyTimelines", TableauGroup::descendants},
    {"TintermarriageTableau", "intermarriageTableau", TableauGroup::other},
    {"TpedigreelossTableau", "pedigreelossTableau", TableauGroup::other},
    {"TrelationshipTableau", "relationshipTableau", TableauGroup::other},
    {"TshowAllTableau", "showAllTableau", TableauGroup::other},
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
    // A function-local static is made once, on the first call, and lives until the program ends,
    // so it outlives every tableau made with the default argument of createTableaux.
    static const QtTextMetrics metrics; // holds nothing but measures at 96 dpi
    return metrics;
}

TableauList createTableaux(const TextMetrics &metrics)
{
    TableauList list;
    for (const Kind &k : kinds) {
        // The names are compared as text, branch by branch; each of the eleven rows of the table
        // has a branch here, so the final else is reached only by a row without one.
        if (QLatin1String(k.typeName) == QLatin1String("TpedigreeTableau"))
            list.push_back(std::make_unique<TpedigreeTableau>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TpedigreeCircle"))
            list.push_back(std::make_unique<TpedigreeCircle>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TgenealogyCircle"))
            list.push_back(std::make_unique<TgenealogyCircle>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TgenealogyTableau"))
            list.push_back(std::make_unique<TgenealogyTableau>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TdescendantTree"))
            list.push_back(std::make_unique<TdescendantTree>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TancestorTree"))
            list.push_back(std::make_unique<TancestorTree>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TgenealogyTimelines"))
            list.push_back(std::make_unique<TgenealogyTimelines>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TintermarriageTableau"))
            list.push_back(std::make_unique<TintermarriageTableau>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TpedigreelossTableau"))
            list.push_back(std::make_unique<TpedigreelossTableau>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TrelationshipTableau"))
            list.push_back(std::make_unique<TrelationshipTableau>(metrics));
        else if (QLatin1String(k.typeName) == QLatin1String("TshowAllTableau"))
            list.push_back(std::make_unique<TshowAllTableau>(metrics));
        else
            list.push_back(std::make_unique<TstandInTableau>(QLatin1String(k.typeName), QLatin1String(k.captionKey), metrics));
    }
    return list;
}

TtableauArea *findTableau(const TableauList &tableaux, const QString &typeName)
{
    for (const auto &t : tableaux)
        if (t->typeName() == typeName)
            return t.get();
    // With no match the first tableau is returned, which in createTableaux's order is the ancestor
    // chart; only an empty list gives null.
    return tableaux.empty() ? nullptr : tableaux.front().get();
}

TableauGroup tableauGroup(const QString &typeName)
{
    for (const Kind &k : kinds)
        if (typeName == QLatin1String(k.typeName))
            return k.group;
    // A name not in the table counts as other.
    return TableauGroup::other;
}
