#pragma once
// Similarity measures between persons and families, each from 0 (different) to 100 (alike), used to
// spot persons that were recorded twice.
#include <QHash>
#include <QSet>

#include <utility>

struct RdateRecord;
class Tfamily;
class Tindividual;

namespace Similarity {

// 50 when either date (or its year) is unknown; 100 for the same year, month and day; 75 when the
// two can lie within 3 days of each other; else 0.
int dates(const RdateRecord *a, const RdateRecord *b);
// Surnames (equal 100, sound-alike 75, else 0) and given names word by word; 0 when either surname
// has no letter.
int names(const Tindividual &a, const Tindividual &b);
// From the estimated years and the birth/baptism and death/burial dates; 0 when the estimates differ
// by more than 5 years.
int lifeDates(const Tindividual &a, const Tindividual &b);
// Name and life dates of persons of the same sex.
int persons(const Tindividual &a, const Tindividual &b);
// Start and end dates of two families.
int families(const Tfamily &a, const Tfamily &b);

// The ancestry similarity, remembered per pair of persons. A pair still being compared counts as a
// missing pair (100), so an ancestor loop ends the recursion, and a pair met again through pedigree
// collapse is not compared twice. One memo serves any number of questions about an unchanged model.
class AncestryMemo {
public:
    int ancestry(const Tindividual *a, const Tindividual *b);

private:
    using Pair = std::pair<const Tindividual *, const Tindividual *>;
    QHash<Pair, int> m_known;
    QSet<Pair> m_inProgress;
};

// Fathers and mothers compared by person similarity, then their own ancestry, side by side.
int ancestry(const Tindividual &a, const Tindividual &b);
// Person similarity, refined by the ancestry and the partners and families.
int full(const Tindividual &a, const Tindividual &b, AncestryMemo &memo);
int full(const Tindividual &a, const Tindividual &b);

} // namespace Similarity
