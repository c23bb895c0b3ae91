#pragma once
// Idle-time precomputation of FAM phrase indices, in small steps of one person or one family, so
// that the user interface can take input between any two steps.
#include <QList>
#include <QSet>

class Tfamily;
class TfamilyList;
class TfamSituationList;
class Tindividual;

class TidleWork {
public:
    enum Walk { walkNone, walkAncestors, walkDescendants };

    // Starts a new pass: first the persons the current chart needs (from `focus`, along `walk`),
    // then every family of the list.
    void start(Tindividual *focus, Walk walk);
    // Forgets the pass (the model changed).
    void reset() { start(nullptr, walkNone); m_started = false; }
    bool started() const { return m_started; }
    // Does one step; false when the pass is complete (PhrasesToDo is then cleared).
    bool step(TfamilyList &families, TfamSituationList &phrases);

private:
    void computeFamiliesOf(Tindividual *person, TfamSituationList &phrases);
    void queueNext(Tindividual *person);

    Walk m_walk = walkNone;
    bool m_started = false;
    QList<Tindividual *> m_generation; // visited from the last member to the first
    QList<Tindividual *> m_next;
    qsizetype m_position = 0;
    QSet<Tindividual *> m_visited; // pedigree collapse and loops visit a person only once
    qsizetype m_familyIndex = 0;
};
