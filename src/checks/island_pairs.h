#pragma once
// The search for one person recorded twice in two islands, within one group of persons with alike
// names: every pair of persons of different islands and the same sex whose life dates are alike
// enough gives both islands its similarity, when higher than the island's best so far.
#include <vector>

class Tindividual;
struct Tisland;

namespace IslandPairs {

// `group` in name order; the persons' marks hold their island numbers, `byNumber` the islands by
// number. Pairs are taken in group order (each person with those after it), so that of equally
// good pairs the first wins. Only pairs that can change an island are compared: their estimated
// years lie within 5 of each other, their dates within 3 days, and a pair whose dates are unknown
// on one side (similarity 50 at best) is compared only while one of its islands has nothing yet.
void compare(const std::vector<Tindividual *> &group, const std::vector<Tisland *> &byNumber);

} // namespace IslandPairs
