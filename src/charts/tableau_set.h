#pragma once
// The eleven tableaux of the program, in creation order (also the order of lookups by type name).
// The ancestor and descendant charts and the descendant timelines are built; the others are
// stand-ins until their chart types exist.
#include "tableau/tableau_area.h"

#include <memory>
#include <vector>

using TableauList = std::vector<std::unique_ptr<TtableauArea>>;

// The class names of the eleven tableaux, in their fixed order.
QStringList tableauTypeNames();
// The text metrics of the screen (96 dpi), for tableaux that draw on screen or into pictures.
const TextMetrics &screenTextMetrics();
// Creates the eleven tableaux in their fixed order (the first creation step; each still needs
// setUp). `metrics` must outlive them.
TableauList createTableaux(const TextMetrics &metrics = screenTextMetrics());
// The first tableau whose type name is `typeName`; the ancestor chart (the first) when none is.
TtableauArea *findTableau(const TableauList &tableaux, const QString &typeName);

enum class TableauGroup { ancestors, descendants, other };
TableauGroup tableauGroup(const QString &typeName);
