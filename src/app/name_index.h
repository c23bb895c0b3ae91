#pragma once
// The name list of the family browser without its list control: one row per surname (with "..."
// when the surname has more than one person), a surname unfolding into its persons, typing that
// moves to the first row not before the typed letters, and the row that shows a given person.
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class Tindividual;
class TindividualList;

class TnameIndex {
public:
    // Sorts the persons by name (the list order is claimed and released again) and makes one row
    // per surname key (surname, then ", " and the prefixes), case ignored. Folds everything.
    void MakeBaseList(TindividualList &persons);

    // The rows shown now.
    const QStringList &rows() const { return m_shown; }
    int rowCount() const { return int(m_shown.size()); }
    bool expanded() const { return m_expansion1 >= 0; }
    int expansion1() const { return m_expansion1; } // first row of the unfolded persons; -1: none
    int expansion2() const { return m_expansion2; } // last row of them

    // Unfolds the surname of row `row` (folding any other first); a group of one person does not
    // unfold. Returns the row that shows the same entry afterwards.
    int unfold(int row);
    // The person a row stands for: the person itself, or a surname's first person. nullptr when
    // out of range.
    Tindividual *personAt(int row) const;
    // Unfolds the person's surname when needed and returns the person's row; -1 when unknown.
    int rowOf(const Tindividual *person);
    // From row `start` (0 when negative), the first surname row whose text is not smaller than
    // `typed` (case ignored, by the locale's rules), or the last row.
    int rowForTyped(const QString &typed, int start) const;

private:
    struct BaseRow {
        QString text;
        int first; // index in m_order of the surname's first person
    };
    std::vector<Tindividual *> m_order; // persons by name
    QHash<const Tindividual *, int> m_position;
    std::vector<BaseRow> m_base;
    QStringList m_shown;
    std::vector<int> m_shownPerson; // index in m_order of each shown row
    int m_expansion1 = -1, m_expansion2 = -1;
    int m_expandedBase = -1;

    int groupEnd(int base) const;
    int baseOfPosition(int position) const;
    void show(int base); // -1 folds all
};
