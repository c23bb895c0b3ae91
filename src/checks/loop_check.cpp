// Persons are cleared from the top (every parent cleared) and from the bottom (every child
// cleared); whoever is left lies on a loop or between loops. The state of a person counts its
// parent links not yet cleared: 2 for the father plus 1 for the mother; -1 once cleared.
//
// Children are found through the persons' own father and mother (the partners of their first,
// birth family), not through the children of each person's FAMS families. Only those links make a
// person an ancestor: a child adopted into a loop member's family has no father or mother link to
// its adoptive parents, so it is neither cleared through them nor holds them uncleared, and is not
// listed as a loop member. Partner lists out of step with the child links (possible when link
// checks are switched off) cannot make a loop appear either. Every walk is iterative: the depth of
// a file's pedigree is no limit.
#include "checks/loop_check.h"

#include "checks/check_report.h"
#include "checks/error_list.h"

#include "checks/check_context.h"

#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int cleared = -1;
constexpr int fatherBit = 2;
constexpr int motherBit = 1;

struct Pedigree {
    TindividualList &tagged; // the persons' list, whose tags the check holds
    std::vector<Tindividual *> persons;
    std::vector<int> state;
    // The children of person i are children[first[i]] up to children[first[i + 1]]: one array for
    // all, in person order.
    std::vector<int> first, children;

    // While the check runs each person's tag holds its position plus one: a file of a million
    // persons asks for positions millions of times, and a hash by pointer costs a cache miss or two.
    explicit Pedigree(TindividualList &all) : tagged(all)
    {
        tagged.claimTags(QStringLiteral("LoopCheck"));
        persons.assign(all.begin(), all.end());
        const size_t n = persons.size();
        for (size_t i = 0; i < n; ++i)
            persons[i]->tag = qint64(i) + 1;
        state.assign(n, 0);
        first.assign(n + 1, 0);
        std::vector<std::pair<int, int>> parents(n); // father, mother
        for (size_t i = 0; i < n; ++i) {
            const Tindividual *x = persons[i];
            const int f = indexOf(x->father), m = indexOf(x->mother);
            state[i] = (f >= 0 ? fatherBit : 0) + (m >= 0 ? motherBit : 0);
            parents[i] = {f, m != f ? m : -1};
            for (const int parent : {parents[i].first, parents[i].second})
                if (parent >= 0)
                    ++first[size_t(parent) + 1];
        }
        for (size_t i = 0; i < n; ++i)
            first[i + 1] += first[i];
        children.resize(size_t(first[n]));
        std::vector<int> next(first.begin(), first.end() - 1);
        for (size_t i = 0; i < n; ++i)
            for (const int parent : {parents[i].first, parents[i].second})
                if (parent >= 0)
                    children[size_t(next[size_t(parent)]++)] = int(i);
    }
    ~Pedigree() { tagged.releaseTags(); }
    Pedigree(const Pedigree &) = delete;
    Pedigree &operator=(const Pedigree &) = delete;

    // -1 for a person not in the list (its tag names no position of its own).
    int indexOf(const Tindividual *x) const
    {
        if (!x)
            return -1;
        const qint64 at = x->tag - 1;
        return at >= 0 && at < qint64(persons.size()) && persons[size_t(at)] == x ? int(at) : -1;
    }
    std::span<const int> childrenOf(int i) const
    {
        return {children.data() + first[size_t(i)], size_t(first[size_t(i) + 1] - first[size_t(i)])};
    }
    bool uncleared(int i) const { return state[size_t(i)] > 0; }

    // Clears `start` and every child whose last uncleared parent it was, and so on down.
    void clearDown(int start)
    {
        std::vector<int> stack{start};
        state[size_t(start)] = cleared;
        while (!stack.empty()) {
            const int x = stack.back();
            stack.pop_back();
            for (int c : childrenOf(x)) {
                int &s = state[size_t(c)];
                if (s <= 0)
                    continue;
                const Tindividual *child = persons[size_t(c)];
                if (child->father == persons[size_t(x)] && (s & fatherBit))
                    s -= fatherBit;
                if (child->mother == persons[size_t(x)] && (s & motherBit))
                    s -= motherBit;
                if (s == 0) {
                    s = cleared;
                    stack.push_back(c);
                }
            }
        }
    }

    void clearFromTop()
    {
        for (size_t i = 0; i < persons.size(); ++i)
            if (state[i] == 0)
                clearDown(int(i));
    }

    void clearFromBottom()
    {
        std::vector<int> list;
        for (size_t i = 0; i < persons.size(); ++i)
            if (state[i] > 0 && childrenOf(int(i)).empty())
                list.push_back(int(i));
        while (!list.empty()) {
            std::vector<int> next;
            for (int x : list) {
                if (!uncleared(x))
                    continue;
                bool childLeft = false;
                for (int c : childrenOf(x))
                    childLeft = childLeft || uncleared(c);
                if (childLeft)
                    continue;
                const int s = state[size_t(x)];
                state[size_t(x)] = cleared;
                if (s & motherBit)
                    next.push_back(indexOf(persons[size_t(x)]->mother));
                if (s & fatherBit)
                    next.push_back(indexOf(persons[size_t(x)]->father));
            }
            list.swap(next);
        }
    }
};

QString suspectMark(const CheckContext &p, const Tindividual *x)
{
    const int year = x->birthYr();
    if (year == 0)
        return QString();
    const auto bornLate = [year](const Tindividual *parent) {
        return parent && parent->birthYr() != 0 && parent->birthYr() > year - 10;
    };
    if (!bornLate(x->father) && !bornLate(x->mother))
        return QString();
    return CheckHtml::note(QLatin1String("*** ") + p.uiText(QStringLiteral("SuspectForLoop")) + QLatin1String(" ***"));
}

// One row per step along each loop: from a person on a loop to its mother while its mother link is
// pending, else to its father, until the walk reaches a person whose links are used up.
void listLoops(const CheckContext &p, Pedigree &g, TerrorList &rows)
{
    const QString mother = p.uiText(QStringLiteral("Mother"));
    const QString father = p.uiText(QStringLiteral("Father"));
    const auto addRow = [&](const QString &label, const Tindividual *x) {
        rows.addRow({label, CheckHtml::personCell(*x, p.model.gedcom), suspectMark(p, x)});
    };
    for (size_t start = 0; start < g.persons.size(); ++start) {
        if (!g.uncleared(int(start)))
            continue;
        addRow(QString(), g.persons[start]);
        int x = int(start);
        while (x >= 0 && g.uncleared(x)) {
            int &s = g.state[size_t(x)];
            const Tindividual *person = g.persons[size_t(x)];
            const bool toMother = s == 1 || s == 3;
            s = toMother ? s - 1 : 0;
            x = g.indexOf(toMother ? person->mother : person->father);
            if (x < 0)
                break;
            addRow(toMother ? mother : father, g.persons[size_t(x)]);
        }
    }
}

} // namespace

namespace LoopCheck {

int run(const CheckContext &p, TcheckReport &report)
{
    if (!p.globals.checkForLoops)
        return 0;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("LOOPS")));
    Pedigree g(p.model.persons);
    g.clearFromTop();
    g.clearFromBottom();
    int onLoops = 0;
    for (size_t i = 0; i < g.persons.size(); ++i)
        onLoops += g.uncleared(int(i)) ? 1 : 0;
    if (onLoops == 0) {
        p.model.gedcom.loopsDetected = Tgedcom::ldNOloops;
        return 0;
    }
    p.model.gedcom.loopsDetected = Tgedcom::ldLOOPSdetected;
    const QString title = TUI::Format1(p.uiText(QStringLiteral("GedcomHasLoops")), onLoops);
    p.shell.ReportMessage(title + QLatin1String(". ") + p.uiText(QStringLiteral("TableausDisabled")), true);
    TerrorList rows(report.folder());
    listLoops(p, g, rows);
    report.flush(false, rows, std::numeric_limits<int>::max(), title);
    return onLoops;
}

} // namespace LoopCheck
