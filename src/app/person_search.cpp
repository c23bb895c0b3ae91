#include "app/person_search.h"

#include "foundation/char_tables.h"
#include "model/family_list.h"
#include "model/individual_list.h"
#include "settings/globals.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace PersonSearch {

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::name: return QStringLiteral("name");
    case Kind::id: return QStringLiteral("id");
    case Kind::treeSize: return QStringLiteral("treeSize");
    case Kind::relatedParents: return QStringLiteral("relatedParents");
    }
    return QString();
}

Kind kindOf(const QString &query)
{
    if (query.startsWith(QLatin1Char('?')))
        return Kind::treeSize;
    if (query.startsWith(QLatin1Char('&')))
        return Kind::relatedParents;
    if ((query.size() > 0 && query[0].isDigit()) || (query.size() > 1 && query[1].isDigit()))
        return Kind::id;
    return Kind::name;
}

QString fold(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out[i] = c.unicode() < 256 ? CharTables::foldChar(c).toLower() : c.toLower();
    }
    return out;
}

namespace {

bool lessText(const Result &a, const Result &b) { return a.text.compare(b.text, Qt::CaseInsensitive) < 0; }

// IDs with their numbers in order: shorter first, then by characters ("I2" before "I10").
bool lessID(const QString &a, const QString &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

QList<Result> byID(const QString &query, const TindividualList &persons, const TfamilyList &families)
{
    const QString wanted = query.toUpper();
    std::vector<const Tindividual *> foundPersons;
    for (const Tindividual *p : persons)
        if (p->ID.toUpper().contains(wanted))
            foundPersons.push_back(p);
    std::sort(foundPersons.begin(), foundPersons.end(),
              [](const Tindividual *a, const Tindividual *b) { return lessID(a->ID, b->ID); });
    std::vector<const Tfamily *> foundFamilies;
    for (const Tfamily *f : families)
        if (f->ID.toUpper().contains(wanted))
            foundFamilies.push_back(f);
    std::sort(foundFamilies.begin(), foundFamilies.end(),
              [](const Tfamily *a, const Tfamily *b) { return lessID(a->ID, b->ID); });
    QList<Result> results;
    for (const Tindividual *p : foundPersons)
        results.append({p->ID, QStringLiteral("%1 %2").arg(p->ID, -5).arg(p->name.sortName())});
    for (const Tfamily *f : foundFamilies)
        results.append({f->ID, f->ID, true});
    return results;
}

QString personText(const Tindividual &p)
{
    QString text = p.name.sortName();
    if (!p.name.nickName().isEmpty())
        text += QStringLiteral(" (") + p.name.nickName() + QLatin1Char(')');
    return text;
}

QList<Result> byName(const QString &query, const TindividualList &persons)
{
    struct Word {
        QString first, second; // second empty when it equals the first
    };
    std::vector<Word> words;
    for (const QString &w : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString second = w;
        second.replace(QLatin1String("ae"), QStringLiteral("\u00E6"))
            .replace(QLatin1String("oe"), QStringLiteral("\u00F6"))
            .replace(QLatin1String("ue"), QStringLiteral("\u00FC"));
        words.push_back({fold(w), second == w ? QString() : fold(second)});
    }
    QList<Result> results;
    for (Tindividual *p : persons) {
        const QString text = personText(*p);
        const QString folded = fold(text);
        const bool all = std::all_of(words.begin(), words.end(), [&folded](const Word &w) {
            return folded.contains(w.first) || (!w.second.isEmpty() && folded.contains(w.second));
        });
        if (all)
            results.append({p->ID, text + p->birthyrIndication()});
    }
    std::stable_sort(results.begin(), results.end(), lessText);
    return results;
}

// The number of distinct persons in each person's ancestor (or descendant) tree, the person
// included, in list order. Counted by one walk per person with two or more next persons, marking
// the persons reached with the person's number in a shared array: a person reached along two lines
// (cousins who married) counts once, and a loop in a faulty file ends. The cost is the number of
// ancestor-descendant pairs below such persons, the same for both directions.
std::vector<int> treeSizes(const TindividualList &persons, bool ancestors)
{
    const int count = persons.count();
    QHash<const Tindividual *, int> number;
    number.reserve(count);
    for (int i = 0; i < count; ++i)
        number.insert(persons.at(i), i);
    // The next persons of each person as numbers, so the walks below need no look-ups.
    std::vector<int> firstNext(size_t(count) + 1, 0);
    std::vector<int> next;
    auto add = [&](const Tindividual *n) {
        const auto it = number.constFind(n);
        if (it != number.constEnd())
            next.push_back(*it);
    };
    for (int i = 0; i < count; ++i) {
        const Tindividual *p = persons.at(i);
        if (ancestors) {
            if (p->father)
                add(p->father);
            if (p->mother)
                add(p->mother);
        } else {
            for (int f = 0; f < p->FAMSlist.count(); ++f)
                if (const Tfamily *family = p->getFAMS(f))
                    for (int c = 0; c < family->childCount(); ++c)
                        if (const Tindividual *child = family->getChild(c))
                            add(child);
        }
        firstNext[size_t(i) + 1] = int(next.size());
    }

    std::vector<int> sizes(size_t(count), 0);
    std::vector<int> reachedBy(size_t(count), -1);
    std::vector<int> stack;
    const auto walk = [&](int start) {
        int size = 0;
        stack.assign(1, start);
        reachedBy[size_t(start)] = start;
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            ++size;
            for (int k = firstNext[size_t(n)]; k < firstNext[size_t(n) + 1]; ++k) {
                const int m = next[size_t(k)];
                if (reachedBy[size_t(m)] != start) {
                    reachedBy[size_t(m)] = start;
                    stack.push_back(m);
                }
            }
        }
        return size;
    };
    // A person with one next person (one parent in the list, or one child) has that person's tree
    // and itself: such persons are counted without a walk, in an order that counts the next persons
    // first, so a line of thousands of generations is not walked once per generation. The order
    // starts at the persons without next ones; persons in a loop, or with a loop behind them, never
    // come up in it and are walked afterwards.
    std::vector<int> firstPrevious(size_t(count) + 1, 0), previous(next.size());
    for (const int m : next)
        ++firstPrevious[size_t(m) + 1];
    for (int i = 0; i < count; ++i)
        firstPrevious[size_t(i) + 1] += firstPrevious[size_t(i)];
    {
        std::vector<int> fill(firstPrevious.begin(), firstPrevious.end() - 1);
        for (int i = 0; i < count; ++i)
            for (int k = firstNext[size_t(i)]; k < firstNext[size_t(i) + 1]; ++k)
                previous[size_t(fill[size_t(next[size_t(k)])]++)] = i;
    }
    std::vector<int> waiting(static_cast<size_t>(count), 0); // next persons not counted yet
    std::vector<int> ready;
    for (int i = 0; i < count; ++i) {
        waiting[size_t(i)] = firstNext[size_t(i) + 1] - firstNext[size_t(i)];
        if (waiting[size_t(i)] == 0)
            ready.push_back(i);
    }
    while (!ready.empty()) {
        const int n = ready.back();
        ready.pop_back();
        const int nexts = firstNext[size_t(n) + 1] - firstNext[size_t(n)];
        sizes[size_t(n)] = nexts == 0 ? 1 : nexts == 1 ? 1 + sizes[size_t(next[size_t(firstNext[size_t(n)])])] : walk(n);
        for (int k = firstPrevious[size_t(n)]; k < firstPrevious[size_t(n) + 1]; ++k)
            if (--waiting[size_t(previous[size_t(k)])] == 0)
                ready.push_back(previous[size_t(k)]);
    }
    for (int start = 0; start < count; ++start)
        if (sizes[size_t(start)] == 0)
            sizes[size_t(start)] = walk(start);
    return sizes;
}

QList<Result> byTreeSize(const TindividualList &persons, bool ancestors)
{
    const std::vector<int> sizes = treeSizes(persons, ancestors);
    const int largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
    const int width = std::max(3, int(QString::number(largest).size()));
    std::vector<std::pair<int, Result>> rows;
    rows.reserve(sizes.size());
    for (int i = 0; i < persons.count(); ++i) {
        const Tindividual *p = persons.at(i);
        const int size = sizes[size_t(i)];
        rows.push_back({size, {p->ID, QStringLiteral("%1  ").arg(size, width) + p->name.sortName() + p->birthyrIndication()}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &x, const auto &y) {
        return x.first != y.first ? x.first > y.first : lessText(x.second, y.second);
    });
    QList<Result> results;
    results.reserve(qsizetype(rows.size()));
    for (auto &row : rows)
        results.append(row.second);
    return results;
}

QList<Result> byRelatedParents(const TindividualList &persons)
{
    QList<Result> results;
    for (const Tindividual *p : persons) {
        const Tfamily *birth = p->BirthFamily();
        if (birth && birth->related == relPartnersRelated)
            results.append({p->ID, p->name.sortName() + p->birthyrIndication()});
    }
    std::stable_sort(results.begin(), results.end(), lessText);
    return results;
}

} // namespace

Outcome run(const QString &query, const TindividualList &persons, const TfamilyList &families, bool ancestorTrees)
{
    Outcome outcome;
    outcome.query = query.trimmed().toLower();
    outcome.kind = kindOf(outcome.query);
    switch (outcome.kind) {
    case Kind::treeSize: outcome.results = byTreeSize(persons, ancestorTrees); break;
    case Kind::relatedParents: outcome.results = byRelatedParents(persons); break;
    case Kind::id: outcome.results = byID(outcome.query, persons, families); break;
    case Kind::name: outcome.results = byName(outcome.query, persons); break;
    }
    return outcome;
}

QList<Result> favourites(const QList<Tfavourite> &list, const TindividualList &persons)
{
    QList<Result> results;
    for (const Tfavourite &f : list)
        if (const Tindividual *p = persons.Retrieve(f.id))
            results.append({p->ID, p->name.sortName()});
    return results;
}

} // namespace PersonSearch
