#include "checks/sibling_years.h"

#include "model/family.h"
#include "model/individual.h"

#include "check_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A family whose children are born in `years` (0: no birth date), listed in that order, with the
// first child listed once more at the end.
QString familyOf(const QList<int> &years)
{
    QString records = QStringLiteral("0 @F@ FAM\n");
    for (int i = 0; i < years.size(); ++i)
        records += QStringLiteral("1 CHIL @C%1@\n").arg(i);
    records += QStringLiteral("1 CHIL @C0@\n");
    for (int i = 0; i < years.size(); ++i) {
        records += QStringLiteral("0 @C%1@ INDI\n1 FAMC @F@\n").arg(i);
        if (years[i])
            records += QStringLiteral("1 BIRT\n2 DATE %1\n").arg(years[i]);
    }
    records += QStringLiteral("0 @X@ INDI");
    return records;
}

} // namespace

// Small families are looked through, large ones hashed: both must give what a plain walk over the
// family's children (as the open left them) gives.
TEST(SiblingYears, PositionsAndNeighbouringYearsInSmallAndLargeFamilies)
{
    for (const int size : {4, 40}) {
        SCOPED_TRACE(size);
        QList<int> years;
        for (int i = 0; i < size; ++i)
            years << (i == 1 ? 0 : 1800 + (i == 2 ? 20 : i)); // child 1 undated, child 2 born late
        CheckFixture f;
        f.open(familyOf(years));
        const Tfamily &family = *f.p.families.Retrieve(QStringLiteral("F"));
        const int n = family.childCount();
        ASSERT_EQ(n, size + 1);
        SiblingYears siblings;
        EXPECT_EQ(siblings.position(family, f.p.persons.Retrieve(QStringLiteral("X"))), -1);
        for (int k = -1; k <= n + 1; ++k) {
            int latest = INT_MIN, earliest = INT_MAX;
            for (int i = 0; i < n; ++i) {
                const int year = family.getChild(i)->birthYr();
                if (i < k)
                    latest = qMax(latest, year);
                if (i > k && year > 0)
                    earliest = qMin(earliest, year);
            }
            EXPECT_EQ(siblings.latestBefore(family, k), k <= 0 ? INT_MIN : latest) << k;
            EXPECT_EQ(siblings.earliestAfter(family, k), earliest) << k;
            if (k >= 0 && k < n) {
                const Tindividual *child = family.getChild(k);
                int first = 0;
                while (family.getChild(first) != child)
                    ++first;
                EXPECT_EQ(siblings.position(family, child), first) << k;
            }
        }
    }
}
