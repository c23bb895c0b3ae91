#pragma once
// The relationship network of a set of persons: their common ancestors within a number of
// generations and the persons on the lines that lead from those ancestors down to them. The charts
// of blood relationships count and draw these persons.
//
// Marks: the network is left in the persons' `tag` fields, -2 for the common ancestors and for the
// persons where lines join, -1 for the other persons on the connecting lines (and the start persons
// of the builders); every other person the walk touched is set back to 0. The walks keep their own
// working state, so they are right whatever the tags held before, but the graph built afterwards
// (relationship_graph.h) reads the marks of the neighbours: the caller claims the person tags
// (TindividualList::claimTags), clears them (ResetTags) before calling a builder, and releases them
// when it is done with the graph.
//
// Walks follow `father` and `mother` only (blood lines, not adoptive links) and end on any input,
// an ancestor loop included.
#include <QList>

class Tindividual;

// A builder marks the persons to show for one person and returns a count (see each builder).
using TbuilderProc = int (*)(int generationLimit, Tindividual *person);

// The network of `persons` (nullptrs and repeats ignored): every person who lies within
// `generationLimit` generations above two different start persons is a common ancestor, as is a
// start person found above another one; then every person on a line from a common ancestor down to
// a start person is added. Returns the number of persons in the network: the start persons that
// connect, the common ancestors and the persons between them; the start persons alone (marked -1)
// when no common ancestor was found; 0 when fewer than two persons are given or the limit is below 2.
int RelationshipNetwork(int generationLimit, const QList<Tindividual *> &persons);

// The network of the person's father and mother (the common ancestors of the parents). Returns the
// network size, or 1 when the person lacks a parent or the parents' network holds 2 persons or
// fewer (the parents then are left unmarked). The person is marked -1 in every case.
int IntermarriageBuilder(int generationLimit, Tindividual *person);

// The ancestors reached more than once when walking up from the person at most `generationLimit`
// generations (marked -2; the walk does not go above an ancestor the second time it is reached),
// and the persons on the lines from them down to the person (-1). The person is marked -1. Returns
// the number of ancestors reached more than once.
int PedigreeLossBuilder(int generationLimit, Tindividual *person);
