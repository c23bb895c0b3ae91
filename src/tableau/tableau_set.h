#pragma once
// The eleven tableaux of the program, in creation order (also the order of lookups by type name).
// Minimal until the real chart types are built: every tableau is a plain TtableauArea.
#include "tableau/tableau_area.h"

#include <memory>
#include <vector>

using TableauList = std::vector<std::unique_ptr<TtableauArea>>;

// The class names of the eleven tableaux, in their fixed order.
QStringList tableauTypeNames();
// Creates the eleven tableaux in their fixed order.
TableauList createTableaux();
// The first tableau whose type name is `typeName`; the ancestor chart (the first) when none is.
TtableauArea *findTableau(const TableauList &tableaux, const QString &typeName);

enum class TableauGroup { ancestors, descendants, other };
TableauGroup tableauGroup(const QString &typeName);
