#pragma once
// A generated closed population, as in a village or on an island: each generation has
// `perGeneration` persons, half men and half women, paired at random (fixed seed); each couple has
// one son and one daughter, who pair in the next generation. Nearly every couple is related a few
// generations back and every person has a large ancestry: the hard case for searches that walk
// whole ancestries. The last generation stays unmarried.
#include <QString>

namespace ClosedPopulation {

// Writes the GEDCOM file; false when it cannot be written.
bool write(const QString &path, int generations, int perGeneration);

} // namespace ClosedPopulation
