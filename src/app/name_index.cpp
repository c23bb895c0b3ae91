/*
 * Builds the surname rows of the name index and keeps them in step with one unfolded group.
 * m_order holds the persons sorted by name, m_base marks where each surname group starts in it,
 * and show rebuilds the visible rows together with the m_order position of each row. unfold and
 * rowOf call show to change which group is open, while personAt and rowForTyped only read the
 * current rows.
 */
#include "app/name_index.h"

#include "model/individual.h"
#include "model/individual_list.h"

#include <algorithm>

namespace {
QString surnameKey(const Tindividual &p)
{
    // For example, surname "Berg" with prefixes "van den" gives the key "Berg, van den".
    return p.name.prefixes().isEmpty() ? p.name.surname : p.name.surname + QStringLiteral(", ") + p.name.prefixes();
}
} // namespace

void TnameIndex::MakeBaseList(TindividualList &persons)
{
    persons.claimOrder();
    persons.SortNAMEwise();
    m_order.assign(persons.begin(), persons.end());
    persons.releaseOrder();
    m_position.clear();
    m_position.reserve(qsizetype(m_order.size()));
    m_base.clear();
    QString previous;
    for (int i = 0; i < int(m_order.size()); ++i) {
        m_position.insert(m_order[size_t(i)], i);
        const QString key = surnameKey(*m_order[size_t(i)]);
        // Keys differing only in case share one base row, whose text is the first spelling met:
        // "smith" right after "Smith" adds no row.
        if (i == 0 || key.compare(previous, Qt::CaseInsensitive) != 0)
            m_base.push_back({key, i});
        previous = key;
    }
    // A surname with more than one person says so (the last one too: it unfolds like the others).
    for (int b = 0; b < int(m_base.size()); ++b)
        if (groupEnd(b) - m_base[size_t(b)].first > 1)
            m_base[size_t(b)].text += QStringLiteral("...");
    // All groups start folded: one row per surname.
    show(-1);
}

int TnameIndex::groupEnd(int base) const
{
    // A group ends where the next one starts, or at the end of m_order for the last group; its
    // size is groupEnd(b) minus its first.
    return base + 1 < int(m_base.size()) ? m_base[size_t(base) + 1].first : int(m_order.size());
}

int TnameIndex::baseOfPosition(int position) const
{
    // The group holding a position is the one before the first group starting after it: groups
    // starting at 0, 3 and 7 put position 5 in group 1.
    const auto it = std::upper_bound(m_base.begin(), m_base.end(), position,
                                     [](int p, const BaseRow &row) { return p < row.first; });
    return int(it - m_base.begin()) - 1;
}

void TnameIndex::show(int base)
{
    m_shown.clear();
    m_shownPerson.clear();
    m_expandedBase = base;
    m_expansion1 = m_expansion2 = -1;
    // Each base row stands for its group's first person; the chosen group's persons follow its
    // row, indented, bracketed by m_expansion1 and m_expansion2.
    for (int b = 0; b < int(m_base.size()); ++b) {
        m_shown << m_base[size_t(b)].text;
        m_shownPerson.push_back(m_base[size_t(b)].first);
        if (b != base)
            continue;
        m_expansion1 = int(m_shown.size());
        for (int i = m_base[size_t(b)].first; i < groupEnd(b); ++i) {
            m_shown << QStringLiteral("  ") + m_order[size_t(i)]->indexName();
            m_shownPerson.push_back(i);
        }
        m_expansion2 = int(m_shown.size()) - 1;
    }
}

int TnameIndex::unfold(int row)
{
    if (row < 0 || row >= rowCount())
        return row;
    if (expanded() && row >= m_expansion1 && row <= m_expansion2)
        return row;
    // The base row behind `row` (rows below an unfolding move back up by its size).
    const int base = expanded() && row > m_expansion2 ? row - (m_expansion2 - m_expansion1 + 1) : row;
    // A one-person group folds everything instead, so its base index is also its row.
    if (groupEnd(base) - m_base[size_t(base)].first <= 1) {
        show(-1);
        return base;
    }
    show(base);
    return base;
}

Tindividual *TnameIndex::personAt(int row) const
{
    if (row < 0 || row >= int(m_shownPerson.size()))
        return nullptr;
    const int position = m_shownPerson[size_t(row)];
    return position < int(m_order.size()) ? m_order[size_t(position)] : nullptr;
}

int TnameIndex::rowOf(const Tindividual *person)
{
    const auto it = m_position.constFind(person);
    if (it == m_position.constEnd())
        return -1;
    const int base = baseOfPosition(*it);
    if (base < 0)
        return -1;
    // The base row index equals the base only while nothing above it is unfolded, so an open group
    // is folded first.
    if (groupEnd(base) - m_base[size_t(base)].first <= 1) {
        if (m_expandedBase >= 0)
            show(-1);
        return base;
    }
    if (m_expandedBase != base)
        show(base);
    // Example: base 2 starting at position 10, person at position 12; the group's rows start at 3,
    // giving row 3 + 2 = 5.
    return m_expansion1 + (*it - m_base[size_t(base)].first);
}

int TnameIndex::rowForTyped(const QString &typed, int start) const
{
    int row = qMax(0, start);
    // A start past the end gives the last row, which is -1 when there are no rows.
    if (row >= rowCount())
        return rowCount() - 1;
    // Typed letters look for a surname: the unfolded persons' rows (given names) are moved over.
    const auto unfoldedPerson = [this](int r) { return expanded() && r >= m_expansion1 && r <= m_expansion2; };
    while (row < rowCount() - 1
           && (unfoldedPerson(row) || QString::localeAwareCompare(m_shown[row].toLower(), typed.toLower()) < 0))
        ++row;
    return row;
}
