#pragma once
// The marks the merge instructions for a duplicate person leave on persons and families, and the
// text that tells a person named in an instruction apart from its namesakes: the other persons with
// the same sort name and the same birth and death years.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

class TUI;
class Tgedcom;
class Tindividual;
class TindividualList;

namespace DuplicateMarks {
enum : qint64 {
    inGroup = 1,         // of the group of the person to merge, not dealt with yet
    kept = 2,            // kept, its links change (a person made parent, a new partner; a family's partners)
    removed = 4,         // removed
    newFather = 8,       // a person who gets a new father
    newMother = 16,      // ... a new mother
    partnerRemoved = 32, // a family a partner is removed from
    temporary = 64,      // a family made for the instructions only
    newMarriage = 128,   // a person who gets a new marriage
    processing = 1024,   // being processed (no second visit on the way)
};
} // namespace DuplicateMarks

class TnamesakeDistinction {
public:
    // The namesakes are found among the persons of the same birth year (instead of sorting the
    // shared list by name); the list's order stays.
    TnamesakeDistinction(const TindividualList &persons, const Tgedcom &store, const TUI &ui);

    // Empty without namesakes; otherwise, in gray, how many persons bear the name and the features
    // that tell `person` apart (or, in red, that none does), then "&nbsp;<br>".
    QString distinction(const Tindividual &person);
    // Some person could not be told apart by any feature.
    bool ambiguous() const { return m_ambiguous; }

private:
    std::vector<const Tindividual *> namesakes(const Tindividual &person);

    const TindividualList &m_persons;
    const Tgedcom &m_store;
    const TUI &m_ui;
    // The persons of each birth year asked for so far, each year gathered in one pass over the
    // list when first asked for: the persons a page names have few birth years between them, and a
    // full index of every person would cost each page more than all its questions.
    // Within a year, by surname and given names.
    using ByName = QHash<std::pair<QString, QString>, std::vector<const Tindividual *>>;
    QHash<qint16, ByName> m_byBirthYear;
    bool m_ambiguous = false;
};
