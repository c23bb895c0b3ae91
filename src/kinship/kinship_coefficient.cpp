#include "kinship/kinship_coefficient.h"

#include "model/individual_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

quint64 pairKey(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (quint64(quint32(a)) << 32) | quint32(b);
}

} // namespace

KinshipCoefficient::KinshipCoefficient(const TindividualList &persons)
{
    const int n = persons.count();
    m_persons.reserve(size_t(n));
    m_index.reserve(n);
    for (int i = 0; i < n; ++i) {
        m_persons.push_back(persons.at(i));
        m_index.insert(persons.at(i), i);
    }
    m_father.assign(size_t(n), -1);
    m_mother.assign(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        m_father[size_t(i)] = indexOf(m_persons[size_t(i)]->father);
        const int mother = indexOf(m_persons[size_t(i)]->mother);
        m_mother[size_t(i)] = mother == m_father[size_t(i)] ? -1 : mother;
    }

    // Depths by a depth-first walk with its own stack (a line of ten thousand generations must not
    // exhaust the call stack). A parent still on the stack closes a loop: that link is dropped, so
    // every kept link leads to a strictly smaller depth and the recursions below end.
    enum : char { unseen, open, done };
    std::vector<char> state(size_t(n), unseen);
    m_depth.assign(size_t(n), 0);
    struct Frame {
        int person;
        int next; // 0: father to look at, 1: mother, 2: both done
    };
    std::vector<Frame> stack;
    for (int root = 0; root < n; ++root) {
        if (state[size_t(root)] != unseen)
            continue;
        stack.push_back({root, 0});
        state[size_t(root)] = open;
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.next < 2) {
                std::vector<int> &links = top.next == 0 ? m_father : m_mother;
                const int parent = links[size_t(top.person)];
                ++top.next;
                if (parent < 0)
                    continue;
                if (state[size_t(parent)] == open)
                    links[size_t(top.person)] = -1;
                else if (state[size_t(parent)] == unseen) {
                    state[size_t(parent)] = open;
                    stack.push_back({parent, 0});
                }
                continue;
            }
            const int person = top.person;
            int depth = 0;
            for (int parent : {m_father[size_t(person)], m_mother[size_t(person)]})
                if (parent >= 0)
                    depth = std::max(depth, m_depth[size_t(parent)] + 1);
            m_depth[size_t(person)] = depth;
            state[size_t(person)] = done;
            stack.pop_back();
        }
    }
}

int KinshipCoefficient::indexOf(const Tindividual *person) const
{
    return person ? m_index.value(person, -1) : -1;
}

int KinshipCoefficient::depth(const Tindividual *person) const
{
    const int i = indexOf(person);
    return i < 0 ? -1 : m_depth[size_t(i)];
}

double KinshipCoefficient::relationship(const Tindividual *a, const Tindividual *b)
{
    const int first = indexOf(a), second = indexOf(b);
    if (first < 0 || second < 0)
        return 0;
    if (first == second)
        return 1;
    // r of a pair needs r of the lower person's parents with the other one: worked out with an
    // explicit stack, each pair once (the memo), so lines that meet again are not followed again.
    auto known = [this](int x, int y, double &value) {
        if (x < 0 || y < 0) {
            value = 0;
            return true;
        }
        if (x == y) {
            value = 1;
            return true;
        }
        auto it = m_memo.constFind(pairKey(x, y));
        if (it == m_memo.constEnd())
            return false;
        value = *it;
        return true;
    };
    std::vector<std::pair<int, int>> stack{{first, second}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        double value = 0;
        if (known(x, y, value)) {
            stack.pop_back();
            continue;
        }
        // The lower one is the one with the larger depth; on equal depths the larger index, so
        // that a pair is always expanded the same way.
        const bool xLower = m_depth[size_t(x)] != m_depth[size_t(y)] ? m_depth[size_t(x)] > m_depth[size_t(y)] : x > y;
        const int lower = xLower ? x : y, other = xLower ? y : x;
        const int father = fatherOf(lower), mother = motherOf(lower);
        double viaFather = 0, viaMother = 0;
        const bool haveFather = known(father, other, viaFather);
        const bool haveMother = known(mother, other, viaMother);
        if (haveFather && haveMother) {
            m_memo.insert(pairKey(x, y), (viaFather + viaMother) / 2);
            stack.pop_back();
            continue;
        }
        if (!haveFather)
            stack.push_back({father, other});
        if (!haveMother)
            stack.push_back({mother, other});
    }
    double value = 0;
    known(first, second, value);
    return value;
}

double KinshipCoefficient::parentsRelated(const Tindividual *person)
{
    if (!person || !person->father || !person->mother)
        return 0;
    return relationship(person->father, person->mother);
}

double KinshipCoefficient::pedigreeLoss(const Tindividual *person)
{
    const int proband = indexOf(person);
    if (proband < 0)
        return 0;
    // The ancestry (the person included), then children before parents: every kept link goes to a
    // smaller depth, so ordering by descending depth is a topological order.
    std::vector<int> ancestry{proband};
    QHash<int, int> slot{{proband, 0}};
    for (size_t k = 0; k < ancestry.size(); ++k)
        for (int parent : {fatherOf(ancestry[k]), motherOf(ancestry[k])})
            if (parent >= 0 && !slot.contains(parent)) {
                slot.insert(parent, int(ancestry.size()));
                ancestry.push_back(parent);
            }
    std::vector<int> order(ancestry.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = int(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m_depth[size_t(ancestry[size_t(a)])] > m_depth[size_t(ancestry[size_t(b)])];
    });
    // Longest line from the person up to each ancestor; and, per ancestor, the nearest child
    // through which it is reached.
    std::vector<int> longest(ancestry.size(), 0);
    for (int k : order)
        for (int parent : {fatherOf(ancestry[size_t(k)]), motherOf(ancestry[size_t(k)])})
            if (parent >= 0) {
                const int p = slot.value(parent);
                longest[size_t(p)] = std::max(longest[size_t(p)], longest[size_t(k)] + 1);
            }
    std::vector<int> nearest(ancestry.size(), -1);
    double sum = 0;
    std::vector<double> childTotal(ancestry.size(), 0);
    for (size_t k = 0; k < ancestry.size(); ++k)
        for (int parent : {fatherOf(ancestry[k]), motherOf(ancestry[k])})
            if (parent >= 0) {
                const size_t p = size_t(slot.value(parent));
                const double share = std::ldexp(1.0, -(longest[k] + 1));
                childTotal[p] += share;
                if (nearest[p] < 0 || longest[k] < longest[size_t(nearest[p])])
                    nearest[p] = int(k);
            }
    // Each ancestor counts every child but the nearest.
    for (size_t p = 0; p < ancestry.size(); ++p)
        if (nearest[p] >= 0)
            sum += childTotal[p] - std::ldexp(1.0, -(longest[size_t(nearest[p])] + 1));
    return sum;
}
