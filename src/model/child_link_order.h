#pragma once
// The order of a person's child links when he or she is the child of several families: links whose
// families share a partner follow that partner's order of families.
#include <vector>

struct Tchild;
class Tindividual;

namespace ChildLinkOrder {

// The links in their new order. Two links whose families share the husband keep his order of
// families (FAMS); failing that, two that share the wife keep hers; other pairs are free and keep
// their order in the list. Every pair's rule holds in the result unless the rules contradict each
// other around a circle; then the earliest link of the circle goes first.
std::vector<Tchild *> byPartners(const std::vector<Tchild *> &links);

} // namespace ChildLinkOrder
