#include "app/idle_work.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/fam_situation_list.h"

#include <gtest/gtest.h>

namespace {
// Runs the pass to its end; fails instead of hanging when it never ends.
int runToEnd(TidleWork &work, TfamilyList &families)
{
    TfamSituationList phrases;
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
    TindividualList persons;
    TfamilyList families;
    Tindividual *child = persons.add(QStringLiteral("I1"));
    Tindividual *father = persons.add(QStringLiteral("I2"));
    Tindividual *mother = persons.add(QStringLiteral("I3"));
    Tindividual *grandfather = persons.add(QStringLiteral("I4"));
    linkFamily(families.add(QStringLiteral("F1")), father, mother, {child});
    linkFamily(families.add(QStringLiteral("F2")), grandfather, nullptr, {father, mother});
    linkFamily(families.add(QStringLiteral("F3")), child, nullptr, {grandfather});
    families.PhrasesToDo = true;

    for (TidleWork::Walk walk : {TidleWork::walkAncestors, TidleWork::walkDescendants}) {
        SCOPED_TRACE(int(walk));
        for (qsizetype i = 0; i < families.count(); ++i)
            families.at(i)->phraseIndex = -1;
        families.PhrasesToDo = true;
        TidleWork work;
        work.start(child, walk);
        const int steps = runToEnd(work, families);
        EXPECT_LE(steps, 4 + 3) << "each person and each family at most once";
        for (qsizetype i = 0; i < families.count(); ++i)
            EXPECT_GE(families.at(i)->phraseIndex, 0);
        EXPECT_FALSE(families.PhrasesToDo);
    }
}

TEST(IdleWork, FocusFamiliesComeFirstAndDoneFamiliesCostNoStep)
{
    TindividualList persons;
    TfamilyList families;
    Tfamily *unrelated = families.add(QStringLiteral("F9"));
    Tindividual *focus = persons.add(QStringLiteral("I1"));
    Tfamily *own = families.add(QStringLiteral("F1"));
    linkFamily(own, focus, nullptr, {});
    Tfamily *done = families.add(QStringLiteral("F2"));
    done->phraseIndex = 5;

    TidleWork work;
    TfamSituationList phrases;
    work.start(focus, TidleWork::walkAncestors);
    ASSERT_TRUE(work.step(families, phrases));
    EXPECT_EQ(own->phraseIndex, 0);
    EXPECT_EQ(unrelated->phraseIndex, -1);
    ASSERT_TRUE(work.step(families, phrases));
    EXPECT_EQ(unrelated->phraseIndex, 0);
    EXPECT_FALSE(work.step(families, phrases));
    EXPECT_EQ(done->phraseIndex, 5);
}
