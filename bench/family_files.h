#pragma once
// Generated family files for the chart benchmarks: a founder's descendants, a full ancestry and a
// ladder of cousin marriages.
#include <QString>

namespace FamilyFiles {

// The founder D0 and `descendants` descendants D1..; descendant i's spouse is S<i>, their family
// F<i>. Generation by generation, three children a couple; every person has a birth year and a
// place, most a death year.
void writeDescendants(const QString &path, int descendants);
// A proband A1 with every ancestor of `generations` generations (A<2k> the father and A<2k+1> the
// mother of A<k>), each born 30 years before the child, with a place and a death year.
void writeAncestors(const QString &path, int generations);
// A ladder of `generations` generations of two couples, (a<g>, b<g>) and (c<g>, d<g>): a<g+1> and
// c<g+1> are the children of the first couple, b<g+1> and d<g+1> of the second, so the partners
// of every couple after the first generation are double first cousins. The proband P is the child
// of the last (a, b) couple.
void writeCousinLadder(const QString &path, int generations);

} // namespace FamilyFiles
