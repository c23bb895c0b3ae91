#pragma once
// The generic layout of tree-shaped tableaux: the column of a node is its depth below the root, and
// rows are given so that no two nodes of one column lie closer than one row, each parent centred
// over its leaves. Used by the ancestor and descendant charts and trees.
class TtableauNode;

namespace TreeLayout {

// Places the tree below `root` (columns in xx, rows in yy). Nodes deeper than `maxColumns`
// columns are skipped; a negative limit lays out every column.
void layoutTree(TtableauNode &root, int maxColumns = -1);
// Centres `node` over its leaves, first gathering leafless leaves next to the leaves that have
// leaves of their own; a leaf within 0.2 rows of the centre gives the node its row exactly.
void centerOverLeaves(TtableauNode &node);
// Moves the node and every node below it down by `amount` rows.
void shiftBranch(TtableauNode &node, float amount);

struct Extent {
    float maxColumn = 0;
    float maxRow = 0;
};
// Shifts the tree so that the smallest row of its visible nodes is 0 and reports the largest
// column and row of the visible nodes. Without visible nodes nothing moves and both are 0.
Extent normalizeTree(TtableauNode &root);

} // namespace TreeLayout
