/*
 * Spreads the phrase-index work over many calls of step: the chart's persons are walked generation
 * by generation from the focus, each person's FAM families being computed, and then the whole
 * family list is swept. Each call does at most one person or one family needing work. m_visited
 * keeps a person from being taken twice within one pass.
 */
#include "app/idle_work.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/fam_situation_list.h"

void TidleWork::start(Tindividual *focus, Walk walk)
{
    m_started = true;
    // Without a focus there is no walk, and the pass goes straight to the family sweep.
    m_walk = focus ? walk : walkNone;
    m_generation.clear();
    m_next.clear();
    m_visited.clear();
    m_familyIndex = 0;
    if (m_walk != walkNone) {
        m_generation.append(focus);
        m_visited.insert(focus);
    }
    // This is -1 when nothing was queued, so the first step finds no person to take.
    m_position = m_generation.size() - 1;
}

void TidleWork::computeFamiliesOf(Tindividual *person, TfamSituationList &phrases)
{
    for (Tfamily *family : person->FAMSlist)
        if (family->phraseIndex < 0)
            phrases.recalcPhraseIndex(family);
}

void TidleWork::queueNext(Tindividual *person)
{
    auto add = [this](Tindividual *p) {
        if (p && !m_visited.contains(p)) {
            m_visited.insert(p);
            m_next.append(p);
        }
    };
    if (m_walk == walkAncestors) {
        add(person->father());
        add(person->mother());
    } else {
        // Children are queued last to first, so reading a generation from its end takes each
        // family's children in their stored order.
        for (Tfamily *family : person->FAMSlist)
            for (qsizetype i = family->children.size() - 1; i >= 0; --i)
                add(family->children.at(i));
    }
}

bool TidleWork::step(TfamilyList &families, TfamSituationList &phrases)
{
    if (!m_started)
        start(nullptr, walkNone);
    // A finished generation gives way to the one queued from it; the walk is over when both lists
    // are empty.
    if (m_position < 0 && !m_next.isEmpty()) {
        m_generation = std::exchange(m_next, {});
        m_position = m_generation.size() - 1;
    }
    if (m_position >= 0) {
        Tindividual *person = m_generation.at(m_position--);
        computeFamiliesOf(person, phrases);
        queueNext(person);
        return true;
    }
    // Families already computed are skipped within the same call, so true is returned only after
    // real work; m_familyIndex stays at the end, so later calls return false at once.
    while (m_familyIndex < families.count()) {
        Tfamily *family = families.at(m_familyIndex++);
        if (family->phraseIndex < 0) {
            phrases.recalcPhraseIndex(family);
            return true;
        }
    }
    families.PhrasesToDo = false;
    return false;
}
