// Layout of a relationship graph (declared in relationship_graph.h): integer levels, heights by a
// spring relaxation between the junctions, then horizontal positions from the bottom up with the
// boxes kept apart, relaxed towards their relatives and with crossing lines swapped.
#include "kinship/relationship_graph.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

class GraphLayout {
public:
    explicit GraphLayout(TrelationshipNodes &graph)
    {
        for (const auto &node : graph)
            if (node->visible) {
                m_index.insert(node.get(), int(m_nodes.size()));
                m_nodes.push_back(node.get());
            }
        const size_t n = m_nodes.size();
        m_up.resize(n);
        m_down.resize(n);
        for (size_t i = 0; i < n; ++i) {
            for (const TrelationshipNode *p : m_nodes[i]->parents)
                if (m_index.contains(p))
                    m_up[i].push_back(m_index.value(p));
            for (const TrelationshipNode *c : m_nodes[i]->offspring)
                if (m_index.contains(c))
                    m_down[i].push_back(m_index.value(c));
        }
        m_x.assign(n, 0);
        m_y.assign(n, 0);
        m_shift.assign(n, 0);
        m_level.assign(n, 0);
    }

    bool run()
    {
        if (m_nodes.empty())
            return true;
        if (!levels() || !heights())
            return false;
        horizontal();
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i]->x = m_x[i];
            m_nodes[i]->y = m_y[i];
            m_nodes[i]->lvl = m_level[i];
        }
        return true;
    }

private:
    int count() const { return int(m_nodes.size()); }

    // Level 1 for the nodes without offspring, else one above the highest of its offspring, by one
    // topological pass from the bottom. False when some node is never reached: it lies on a loop.
    bool levels()
    {
        std::vector<int> waiting(m_nodes.size()), ready;
        for (int i = 0; i < count(); ++i) {
            waiting[size_t(i)] = int(m_down[size_t(i)].size());
            if (waiting[size_t(i)] == 0) {
                m_level[size_t(i)] = 1;
                ready.push_back(i);
            }
        }
        for (size_t k = 0; k < ready.size(); ++k)
            for (int p : m_up[size_t(ready[k])]) {
                m_level[size_t(p)] = std::max(m_level[size_t(p)], m_level[size_t(ready[k])] + 1);
                if (--waiting[size_t(p)] == 0)
                    ready.push_back(p);
            }
        return int(ready.size()) == count();
    }

    bool isChain(int i) const { return m_up[size_t(i)].size() == 1 && m_down[size_t(i)].size() == 1; }

    // Follows single-link nodes from `first` in one direction to the next junction; the number of
    // edges walked goes to `steps`. -1 when the walk does not end (a loop of chain nodes).
    int followChain(int first, bool upward, int &steps) const
    {
        int node = first;
        steps = 1;
        while (isChain(node)) {
            node = upward ? m_up[size_t(node)].front() : m_down[size_t(node)].front();
            if (++steps > count())
                return -1;
        }
        return node;
    }

    // Heights: every edge is a spring of rest length 1 per edge walked, so lines of different
    // lengths between the same junctions share the difference. Each junction keeps every neighbour.
    bool heights()
    {
        struct Spring {
            int to;
            double steps;
        };
        std::vector<int> junctions;
        std::vector<std::vector<Spring>> springs(m_nodes.size());
        std::vector<double> fixed(m_nodes.size(), 0);
        int number = 0;
        for (int i = 0; i < count(); ++i) {
            m_nodes[size_t(i)]->GenNr = isChain(i) ? 0 : ++number;
            if (!isChain(i))
                junctions.push_back(i);
        }
        for (int j : junctions) {
            for (const bool upward : {true, false})
                for (int first : upward ? m_up[size_t(j)] : m_down[size_t(j)]) {
                    int steps = 0;
                    const int other = followChain(first, upward, steps);
                    if (other < 0)
                        return false;
                    springs[size_t(j)].push_back({other, double(steps)});
                    fixed[size_t(j)] += upward ? -1 : 1;
                }
            m_y[size_t(j)] = m_level[size_t(j)];
        }
        // Gauss-Seidel sweeps until the mean squared change is small.
        const int sweeps = std::max(int(junctions.size()), 100);
        for (int sweep = 0; sweep < sweeps && !junctions.empty(); ++sweep) {
            double change = 0;
            for (int j : junctions) {
                const auto &list = springs[size_t(j)];
                if (list.empty())
                    continue;
                double sum = fixed[size_t(j)], weight = 0;
                for (const Spring &s : list) {
                    sum += m_y[size_t(s.to)] / s.steps;
                    weight += 1 / s.steps;
                }
                const double y = sum / weight;
                change += (y - m_y[size_t(j)]) * (y - m_y[size_t(j)]);
                m_y[size_t(j)] = y;
            }
            if (change / double(junctions.size()) < 0.000001)
                break;
        }
        double lowest = m_y[size_t(junctions.front())];
        for (int j : junctions)
            lowest = std::min(lowest, m_y[size_t(j)]);
        for (int j : junctions)
            m_y[size_t(j)] -= lowest;
        // Chain nodes evenly between the junctions at their ends.
        for (int j : junctions)
            for (int first : m_up[size_t(j)]) {
                if (!isChain(first))
                    continue;
                std::vector<int> chain;
                int node = first;
                while (isChain(node)) {
                    chain.push_back(node);
                    node = m_up[size_t(node)].front();
                }
                const double bottom = m_y[size_t(j)], top = m_y[size_t(node)];
                for (size_t k = 0; k < chain.size(); ++k)
                    m_y[size_t(chain[k])] = bottom + (top - bottom) * double(k + 1) / double(chain.size() + 1);
            }
        for (int i = 0; i < count(); ++i)
            for (int p : m_up[size_t(i)])
                if (m_y[size_t(p)] <= m_y[size_t(i)])
                    return false;
        return true;
    }

    // Boxes closer in height than 0.6 must keep apart horizontally: by 1.001 less the square of
    // their height difference.
    static constexpr double kNear = 0.6;
    double separation(int a, int b) const
    {
        const double dy = m_y[size_t(a)] - m_y[size_t(b)];
        return 1.001 - dy * dy;
    }

    void findConflicts()
    {
        m_conflicts.assign(m_nodes.size(), {});
        std::vector<int> byHeight(m_nodes.size());
        std::iota(byHeight.begin(), byHeight.end(), 0);
        std::stable_sort(byHeight.begin(), byHeight.end(), [&](int a, int b) { return m_y[size_t(a)] < m_y[size_t(b)]; });
        for (size_t k = 0; k < byHeight.size(); ++k)
            for (size_t l = k + 1; l < byHeight.size(); ++l) {
                const int a = byHeight[k], b = byHeight[l];
                if (m_y[size_t(b)] - m_y[size_t(a)] > kNear)
                    break;
                m_conflicts[size_t(a)].push_back(b);
                m_conflicts[size_t(b)].push_back(a);
            }
    }

    // Moves the placed nodes from their wished positions (in m_x) as little as it takes to keep
    // every conflicting pair apart, in the left-to-right order of the wishes; then centres them.
    void resolve()
    {
        std::vector<int> order;
        for (int i = 0; i < count(); ++i)
            if (m_placed[size_t(i)])
                order.push_back(i);
        if (order.empty())
            return;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return m_x[size_t(a)] < m_x[size_t(b)]; });
        std::vector<int> rank(m_nodes.size(), -1);
        for (size_t k = 0; k < order.size(); ++k)
            rank[size_t(order[k])] = int(k);
        // Pushing both boxes of a pair apart by half of what is missing shares the move; a few
        // sweeps settle most clusters, and the pass after them makes the separation exact.
        for (int sweep = 0; sweep < 30; ++sweep) {
            bool moved = false;
            for (int a : order)
                for (int b : m_conflicts[size_t(a)]) {
                    if (rank[size_t(b)] <= rank[size_t(a)])
                        continue;
                    const double missing = separation(a, b) - (m_x[size_t(b)] - m_x[size_t(a)]);
                    if (missing > 1e-9) {
                        m_x[size_t(a)] -= missing / 2;
                        m_x[size_t(b)] += missing / 2;
                        moved = true;
                    }
                }
            if (!moved)
                break;
        }
        for (int b : order)
            for (int a : m_conflicts[size_t(b)])
                if (rank[size_t(a)] >= 0 && rank[size_t(a)] < rank[size_t(b)])
                    m_x[size_t(b)] = std::max(m_x[size_t(b)], m_x[size_t(a)] + separation(a, b));
        double lo = m_x[size_t(order.front())], hi = lo;
        for (int i : order) {
            lo = std::min(lo, m_x[size_t(i)]);
            hi = std::max(hi, m_x[size_t(i)]);
        }
        const double centre = (lo + hi) / 2;
        for (int i : order)
            m_x[size_t(i)] -= centre;
    }

    double relativesMean(int i, bool &any) const
    {
        double sum = 0;
        int n = 0;
        for (const auto *list : {&m_up[size_t(i)], &m_down[size_t(i)]})
            for (int r : *list)
                if (m_placed[size_t(r)]) {
                    sum += m_x[size_t(r)];
                    ++n;
                }
        any = n > 0;
        return any ? sum / n : 0;
    }

    // Pulls every placed node towards the mean of its placed relatives (damped by its last move),
    // keeping the separation, until the total movement falls below `tolerance`.
    void relax(double tolerance, int passes)
    {
        std::vector<double> before(m_nodes.size());
        for (int pass = 0; pass < passes; ++pass) {
            before = m_x;
            for (int i = 0; i < count(); ++i) {
                if (!m_placed[size_t(i)])
                    continue;
                bool any = false;
                const double mean = relativesMean(i, any);
                const double shift = (any ? 0.5 * (mean - m_x[size_t(i)]) : 0) - 0.15 * m_shift[size_t(i)];
                m_x[size_t(i)] += shift;
            }
            resolve();
            double movement = 0;
            for (int i = 0; i < count(); ++i)
                if (m_placed[size_t(i)]) {
                    m_shift[size_t(i)] = m_x[size_t(i)] - before[size_t(i)];
                    movement += std::abs(m_shift[size_t(i)]);
                }
            if (movement < tolerance)
                break;
        }
    }

    // Mean x of the nearest placed ancestors within 12 generations, nearer ones weighing more.
    bool ancestorsMean(int i, double &x) const
    {
        std::vector<int> level{i}, next;
        std::vector<bool> seen(m_nodes.size(), false);
        seen[size_t(i)] = true;
        double sum = 0, weight = 0;
        for (int d = 1; d <= 12 && !level.empty() && weight == 0; ++d) {
            next.clear();
            for (int node : level)
                for (int p : m_up[size_t(node)]) {
                    if (seen[size_t(p)])
                        continue;
                    seen[size_t(p)] = true;
                    if (m_placed[size_t(p)]) {
                        sum += m_x[size_t(p)] / d;
                        weight += 1.0 / d;
                    } else {
                        next.push_back(p);
                    }
                }
            level.swap(next);
        }
        if (weight == 0)
            return false;
        x = sum / weight;
        return true;
    }

    void horizontal()
    {
        findConflicts();
        m_placed.assign(m_nodes.size(), false);
        std::vector<int> bottoms;
        for (int i = 0; i < count(); ++i)
            if (m_down[size_t(i)].empty())
                bottoms.push_back(i);
        std::stable_sort(bottoms.begin(), bottoms.end(), [&](int a, int b) { return m_y[size_t(a)] < m_y[size_t(b)]; });
        const int roundPasses = std::max(count() / 10, 1);
        size_t nextBottom = 0;
        std::vector<int> fresh;
        double highest = 0, rightmost = 0;
        auto place = [&](int i, double x) {
            m_placed[size_t(i)] = true;
            m_x[size_t(i)] = x;
            fresh.push_back(i);
            highest = std::max(highest, m_y[size_t(i)]);
        };
        while (true) {
            std::vector<int> previous;
            previous.swap(fresh);
            // Parents of the nodes placed last round, above the mean of their placed offspring.
            for (int i : previous)
                for (int p : m_up[size_t(i)])
                    if (!m_placed[size_t(p)]) {
                        double sum = 0;
                        int n = 0;
                        for (int c : m_down[size_t(p)])
                            if (m_placed[size_t(c)]) {
                                sum += m_x[size_t(c)];
                                ++n;
                            }
                        place(p, n ? sum / n : 0);
                    }
            // Bottom nodes up to the height reached, below their nearest placed ancestors; with no
            // node placed yet, or none left to climb to, the next bottom node starts anew.
            while (nextBottom < bottoms.size()) {
                const int b = bottoms[size_t(nextBottom)];
                if (!fresh.empty() && m_y[size_t(b)] >= highest + 0.3)
                    break;
                ++nextBottom;
                double x = 0;
                if (!ancestorsMean(b, x)) {
                    bool any = false;
                    for (int i = 0; i < count(); ++i)
                        if (m_placed[size_t(i)]) {
                            rightmost = any ? std::max(rightmost, m_x[size_t(i)]) : m_x[size_t(i)];
                            any = true;
                        }
                    x = any ? rightmost + 1.5 : 0;
                }
                place(b, x);
            }
            if (fresh.empty())
                break;
            resolve();
            relax(0.001, roundPasses);
        }
        crossings();
        relax(0.0001, count());
    }

    // Swaps neighbouring boxes whose order disagrees with the order of their relatives.
    void crossings()
    {
        const int limit = count() / 10 + 10;
        int lastSwaps = INT_MAX;
        for (int attempt = 0; attempt < std::min(4, limit); ++attempt) {
            std::vector<double> centre(m_nodes.size());
            for (int i = 0; i < count(); ++i) {
                bool any = false;
                centre[size_t(i)] = relativesMean(i, any);
                if (!any)
                    centre[size_t(i)] = m_x[size_t(i)];
            }
            int swaps = 0;
            for (int a = 0; a < count(); ++a)
                for (int b : m_conflicts[size_t(a)])
                    if (b > a && (m_x[size_t(a)] - m_x[size_t(b)]) * (centre[size_t(a)] - centre[size_t(b)]) < 0) {
                        std::swap(m_x[size_t(a)], m_x[size_t(b)]);
                        ++swaps;
                    }
            if (swaps == 0)
                break;
            resolve();
            relax(0.001, count());
            if (swaps < std::max(count() / 20, 1) || swaps >= lastSwaps)
                break;
            lastSwaps = swaps;
        }
    }

    std::vector<TrelationshipNode *> m_nodes; // the visible nodes
    QHash<const TrelationshipNode *, int> m_index;
    std::vector<std::vector<int>> m_up, m_down, m_conflicts;
    std::vector<double> m_x, m_y, m_shift;
    std::vector<int> m_level;
    std::vector<bool> m_placed;
};

} // namespace

bool LayoutRelationshipGraph(TrelationshipNodes &graph)
{
    return GraphLayout(graph).run();
}
