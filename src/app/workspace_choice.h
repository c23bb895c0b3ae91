#pragma once
// Which workspace to show after the tableau or the GEDCOM changed.
#include <QString>

enum class Workspace { family, tree, html };

// The HTML workspace stays; otherwise the tree workspace when the previous and the current tableau
// belong to the same group (ancestors or descendants), else "Nearby family".
Workspace chooseWorkspace(Workspace showing, const QString &previousType, const QString &currentType);
