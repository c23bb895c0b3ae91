/*
 * Tests for TidleWork, which chooses a phrase for each family one step at a time. start gives it a
 * focus person and a walk direction. Each step call takes the family list and a phrase list, and a
 * true return means one family with phraseIndex -1 got an index. A false return means none is
 * left, and by then the list's PhrasesToDo flag is false. Tree links persons and families by hand,
 * AnyFamilyPhrases gives a phrase list that every family matches, and runToEnd drives the steps
 * under a cap.
 */
#include "app/idle_work.h"

#include "model/family_list.h"
#include "model/individual_list.h"
#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"
#include "report/fam_situation_list.h"

#include <gtest/gtest.h>

namespace {
// A small linked model: persons, and families with partners and children.
struct Tree {
    TindividualList persons;
    TfamilyList families;
    // Creates a person with the given ID, adds it to persons and returns it, so that family() can
    // link it.
    Tindividual *person(const char *id)
    {
        auto *p = new Tindividual(QString::fromLatin1(id));
        persons.add(p);
        return p;
    }
    // Links both ways. Each non-null partner lists the family in FAMSlist, and each child is
    // listed in the family and gets husband and wife as father and mother. A null partner is
    // skipped, so one-parent and empty families can be built.
    Tfamily *family(const char *id, Tindividual *husband, Tindividual *wife, const QList<Tindividual *> &children)
    {
        auto *f = new Tfamily(QString::fromLatin1(id));
        families.add(f);
        f->husbandREF = husband;
        f->wifeREF = wife;
        for (Tindividual *partner : {husband, wife})
            if (partner)
                partner->FAMSlist.add(f->ID, f);
        for (Tindividual *child : children) {
            f->children.add(child->ID, child);
            child->father = husband;
            child->mother = wife;
        }
        return f;
    }
};

// Phrases with one situation that every family meets (it has no conditions).
struct AnyFamilyPhrases {
    Tgedcom store;
    TdateInterpretor dates;
    TfamSituationList list;
    AnyFamilyPhrases()
    {
        FamPhraseContext context;
        context.store = &store;
        context.dates = &dates;
        list.attach(context);
        // The lines make one convention whose only family situation has the condition Any, so
        // every family matches it; the second test expects index 0 from it.
        list.loadFromList({"CONVENTION = WED", "FOCUS.M=wed $", " ", "FAMcondition=Any", "FORMAL", "PHRASES=WED", ""},
                          false, QString());
    }
};

// Runs the pass to its end; fails instead of hanging when it never ends.
int runToEnd(TidleWork &work, TfamilyList &families)
{
    AnyFamilyPhrases any;
    TfamSituationList &phrases = any.list;
    // steps counts only calls that returned true. If a walk keeps going past 1000 it is reported
    // as a failure, and the loop still stops.
    int steps = 0;
    while (work.step(families, phrases))
        if (++steps > 1000) {
            ADD_FAILURE() << "idle work does not end";
            break;
        }
    return steps;
}
} // namespace

TEST(IdleWork, WalksEndEvenWhenTheTreeLoops)
{
    // A grandparent who is also a grandchild (a data error) and a couple who share both parents'
    // ancestry (pedigree collapse).
    Tree tree;
    TfamilyList &families = tree.families;
    Tindividual *child = tree.person("I1");
    Tindividual *father = tree.person("I2");
    Tindividual *mother = tree.person("I3");
    Tindividual *grandfather = tree.person("I4");
    // F3 makes the grandfather a child of I1, closing the loop I1 → I2/I3 → I4 → I1. F2 gives the
    // father and the mother the same parent.
    tree.family("F1", father, mother, {child});
    tree.family("F2", grandfather, nullptr, {father, mother});
    tree.family("F3", child, nullptr, {grandfather});

    for (TidleWork::Walk walk : {TidleWork::walkAncestors, TidleWork::walkDescendants}) {
        SCOPED_TRACE(int(walk));
        // Every family is reset to -1 and PhrasesToDo is set again before each walk, so the
        // descendant pass starts as fresh as the ancestor pass.
        for (int i = 0; i < families.count(); ++i)
            families.getFamily(i)->phraseIndex = -1;
        families.PhrasesToDo = true;
        TidleWork work;
        work.start(child, walk);
        const int steps = runToEnd(work, families);
        // With 4 persons and 3 families, a walk that takes each at most once stays within 7 true
        // steps. A repeated visit caused by the loop would go past that.
        EXPECT_LE(steps, 4 + 3) << "each person and each family at most once";
        for (int i = 0; i < families.count(); ++i)
            EXPECT_GE(families.getFamily(i)->phraseIndex, 0);
        EXPECT_FALSE(families.PhrasesToDo);
    }
}

TEST(IdleWork, FocusFamiliesComeFirstAndDoneFamiliesCostNoStep)
{
    Tree tree;
    TfamilyList &families = tree.families;
    // F9 is added before the focus family, so it comes first in the list. The focus family being
    // served first shows that the order comes from the focus, not from list position.
    Tfamily *unrelated = tree.family("F9", nullptr, nullptr, {});
    Tindividual *focus = tree.person("I1");
    Tfamily *own = tree.family("F1", focus, nullptr, {});
    Tfamily *done = tree.family("F2", nullptr, nullptr, {});
    // Already done. The third step returns false and leaves it at 5, so this family took no step.
    done->phraseIndex = 5;

    TidleWork work;
    AnyFamilyPhrases any;
    TfamSituationList &phrases = any.list;
    work.start(focus, TidleWork::walkAncestors);
    ASSERT_TRUE(work.step(families, phrases));
    EXPECT_EQ(own->phraseIndex, 0);
    EXPECT_EQ(unrelated->phraseIndex, -1);
    ASSERT_TRUE(work.step(families, phrases));
    EXPECT_EQ(unrelated->phraseIndex, 0);
    EXPECT_FALSE(work.step(families, phrases));
    EXPECT_EQ(done->phraseIndex, 5);
}
