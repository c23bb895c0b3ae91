#pragma once
// Generated family files for the chart benchmarks: a founder's descendants and a full ancestry.
#include <QString>

namespace FamilyFiles {

// The founder D0 and `descendants` descendants D1..; descendant i's spouse is S<i>, their family
// F<i>. Generation by generation, three children a couple; every person has a birth year and a
// place, most a death year.
void writeDescendants(const QString &path, int descendants);
// A proband A1 with every ancestor of `generations` generations (A<2k> the father and A<2k+1> the
// mother of A<k>), each born 30 years before the child, with a place and a death year.
void writeAncestors(const QString &path, int generations);

} // namespace FamilyFiles
