/*
 * An HTML workspace stays, and an empty previous type gives the family workspace.
 */
#include "app/workspace_choice.h"

#include "charts/tableau_set.h"

Workspace chooseWorkspace(Workspace showing, const QString &previousType, const QString &currentType)
{
    if (showing == Workspace::html)
        return showing;
    if (previousType.isEmpty())
        return Workspace::family;
    const TableauGroup before = tableauGroup(previousType);
    // The "other" group never matches, even itself.
    if (before != TableauGroup::other && before == tableauGroup(currentType))
        return Workspace::tree;
    return Workspace::family;
}
