#pragma once
// Coefficients of blood relationship over the whole file's parent links (`father` and `mother`).
// r(A, A) = 1; otherwise, with A the lower of the two (the one with the larger generation depth),
// r(A, B) = 1/2 r(father of A, B) + 1/2 r(mother of A, B), a missing parent contributing 0. The
// generation depth is the longest line of ancestors above a person; a parent link that would close
// an ancestor loop is ignored, so every computation ends. Results are remembered per pair of
// persons, so lines that meet again and again are followed once.
#include <QHash>

#include <vector>

class Tindividual;
class TindividualList;

class KinshipCoefficient {
public:
    // The persons must outlive this object and keep their parent links while it is used.
    explicit KinshipCoefficient(const TindividualList &persons);

    // r(a, b) as a fraction 0..1 (it can exceed 1/2 only through inbreeding); 0 for a person not in
    // the list or nullptr.
    double relationship(const Tindividual *a, const Tindividual *b);
    // r(father, mother); 0 unless both parents are known.
    double parentsRelated(const Tindividual *person);
    // The inbreeding coefficient: parentsRelated / 2.
    double inbreeding(const Tindividual *person) { return parentsRelated(person) / 2; }
    // The pedigree loss of the person over its whole ancestry: with every ancestor at the longest
    // line of generations above the person (the person at 0), each ancestor adds, for every child
    // through which it is reached except the child nearest to the person, 2^-(depth of that child
    // + 1). 0 for a person not in the list.
    double pedigreeLoss(const Tindividual *person);

    // The generation depth of a person (0 without parents); -1 when not in the list.
    int depth(const Tindividual *person) const;

private:
    int indexOf(const Tindividual *person) const;
    // The parents of person i kept for the computation (those with a smaller depth), -1 for none.
    int fatherOf(int i) const { return m_father[size_t(i)]; }
    int motherOf(int i) const { return m_mother[size_t(i)]; }

    QHash<const Tindividual *, int> m_index;
    std::vector<const Tindividual *> m_persons;
    std::vector<int> m_father, m_mother, m_depth;
    QHash<quint64, double> m_memo; // r per unordered pair of indexes
};
