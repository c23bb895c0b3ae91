#include "app/name_index.h"

#include "../checks/check_fixture.h"

#include <gtest/gtest.h>

namespace {
const char *names = "0 @I1@ INDI\n1 NAME Ann /Smith/\n"
                    "0 @I2@ INDI\n1 NAME Bob /smith/\n"
                    "0 @I3@ INDI\n1 NAME Carl /Jones/\n"
                    "0 @I4@ INDI\n1 NAME Dirk /Berg/\n2 SPFX van\n"
                    "0 @I5@ INDI\n1 NAME Eva /Young/\n"
                    "0 @I6@ INDI\n1 NAME Fay /Young/";
}

TEST(NameIndex, RowsUnfoldingAndFocus)
{
    CheckFixture f;
    f.open(QLatin1String(names));
    TnameIndex index;
    index.MakeBaseList(f.p.persons);
    EXPECT_FALSE(f.p.persons.keepOrder);
    // Keys differing only in case share a row; "..." only for groups of more than one, the last
    // surname included.
    EXPECT_EQ(index.rows(), (QStringList{"Berg, van", "Jones", "Smith...", "Young..."}));

    EXPECT_EQ(index.unfold(1), 1); // a single person does not unfold
    EXPECT_FALSE(index.expanded());
    EXPECT_EQ(index.personAt(1)->ID, QStringLiteral("I3"));

    EXPECT_EQ(index.unfold(2), 2);
    ASSERT_EQ(index.rowCount(), 6);
    EXPECT_TRUE(index.rows()[3].startsWith(QLatin1String("   Ann"))); // two blanks and the index name
    EXPECT_TRUE(index.rows()[4].startsWith(QLatin1String("   Bob")));
    EXPECT_EQ(index.rows()[5], QStringLiteral("Young..."));
    EXPECT_EQ(index.expansion1(), 3);
    EXPECT_EQ(index.expansion2(), 4);
    EXPECT_EQ(index.personAt(4)->ID, QStringLiteral("I2"));

    // The row below the unfolding moves back up when it unfolds itself.
    EXPECT_EQ(index.unfold(5), 3);
    ASSERT_EQ(index.rowCount(), 6);
    EXPECT_EQ(index.rows()[2], QStringLiteral("Smith..."));
    EXPECT_TRUE(index.rows()[5].startsWith(QLatin1String("   Fay")));

    // Following the focus unfolds the person's surname.
    const int row = index.rowOf(f.p.persons.Retrieve(QStringLiteral("I2")));
    EXPECT_TRUE(index.rows().value(row).startsWith(QLatin1String("   Bob")));
    EXPECT_EQ(index.rowOf(f.p.persons.Retrieve(QStringLiteral("I4"))), 0);
    EXPECT_FALSE(index.expanded());
}

TEST(NameIndex, Typing)
{
    CheckFixture f;
    f.open(QLatin1String(names));
    TnameIndex index;
    index.MakeBaseList(f.p.persons);
    EXPECT_EQ(index.rowForTyped(QStringLiteral("jo"), 0), 1);
    EXPECT_EQ(index.rowForTyped(QStringLiteral("s"), 0), 2);
    EXPECT_EQ(index.rowForTyped(QStringLiteral("zz"), 0), 3); // past the end: the last row
    EXPECT_EQ(index.rowForTyped(QStringLiteral("b"), 2), 2);  // never back from the start row
}
