#include "model_fixture.h"

#include "model/clock.h"
#include "model/event_data.h"
#include "model/event_recalculation.h"
#include "model/family.h"
#include "model/individual.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

namespace {

// F1: married, divorced before 1910, the husband died later.
// F2: the husband was born 111 years before 2000; F3: 110 years, with children but no marriage.
// I20 married twice (F4, F5); his first wife died before the second marriage.
// I30 married twice (F6, F7); his first wife died after the second marriage.
// I40 has two families without marriage (F8, F9), told apart by their children's births.
// F10 starts with MARB; F11 has no wife; F12 ended with the wife's burial, before the husband died.
const char *kFamilies = R"(0 @I10@ INDI
1 DEAT
2 DATE 1920
1 FAMS @F1@
0 @I11@ INDI
1 FAMS @F1@
0 @F1@ FAM
1 HUSB @I10@
1 WIFE @I11@
1 MARR
2 DATE 1 JAN 1900
1 DIV
2 DATE BEF 1910
0 @I12@ INDI
1 BIRT
2 DATE 1889
1 FAMS @F2@
0 @I13@ INDI
1 FAMS @F2@
0 @F2@ FAM
1 HUSB @I12@
1 WIFE @I13@
1 MARR
2 DATE 1910
0 @I14@ INDI
1 BIRT
2 DATE 1890
1 FAMS @F3@
0 @I15@ INDI
1 FAMS @F3@
0 @I16@ INDI
1 BIRT
2 DATE 1915
0 @I17@ INDI
1 CHR
2 DATE 1918
0 @F3@ FAM
1 HUSB @I14@
1 WIFE @I15@
1 CHIL @I16@
1 CHIL @I17@
0 @I20@ INDI
1 FAMS @F4@
1 FAMS @F5@
0 @I21@ INDI
1 DEAT
2 DATE 1905
1 FAMS @F4@
0 @I22@ INDI
1 FAMS @F5@
0 @F4@ FAM
1 HUSB @I20@
1 WIFE @I21@
1 MARR
2 DATE 1895
0 @F5@ FAM
1 HUSB @I20@
1 WIFE @I22@
1 MARR
2 DATE 1 JUN 1910
0 @I30@ INDI
1 FAMS @F6@
1 FAMS @F7@
0 @I31@ INDI
1 DEAT
2 DATE 1915
1 FAMS @F6@
0 @I32@ INDI
1 FAMS @F7@
0 @F6@ FAM
1 HUSB @I30@
1 WIFE @I31@
1 MARR
2 DATE 1895
0 @F7@ FAM
1 HUSB @I30@
1 WIFE @I32@
1 MARR
2 DATE 1910
0 @I40@ INDI
1 FAMS @F8@
1 FAMS @F9@
0 @I41@ INDI
1 FAMS @F8@
0 @I42@ INDI
1 FAMS @F9@
0 @I43@ INDI
1 BIRT
2 DATE 1900
0 @I44@ INDI
1 BIRT
2 DATE 1905
0 @F8@ FAM
1 HUSB @I40@
1 WIFE @I41@
1 CHIL @I43@
0 @F9@ FAM
1 HUSB @I40@
1 WIFE @I42@
1 CHIL @I44@
0 @I50@ INDI
1 FAMS @F10@
0 @I51@ INDI
1 FAMS @F10@
0 @F10@ FAM
1 HUSB @I50@
1 WIFE @I51@
1 MARB
2 DATE 1880
0 @F11@ FAM
1 HUSB @I50@
0 @I60@ INDI
1 DEAT
2 DATE 1930
1 FAMS @F12@
0 @I61@ INDI
1 BURI
2 DATE ABT 1920
1 FAMS @F12@
0 @F12@ FAM
1 HUSB @I60@
1 WIFE @I61@)";

struct FixedYear {
    explicit FixedYear(int year) { ModelClock::setCurrentYear(year); }
    ~FixedYear() { ModelClock::setCurrentYear(0); }
};

// Banns in place of the marriage, annulment in place of divorce.
class BannsConventions : public FamConventions {
public:
    QString translateTAG(const Tfamily &, const QString &tag) const override
    {
        return tag == QLatin1String("MARR") ? QStringLiteral("MARB") : QStringLiteral("ANUL");
    }
    bool isFormalFAM(const Tfamily &) const override { return false; }
};

struct Loaded {
    ModelFixture m;
    TdateInterpretor dates;

    Loaded()
    {
        m.load(kFamilies);
        // These families are read without the reader's event scan: their convention counts as
        // known, so the conventions place their start and end events.
        for (int i = 0; i < m.families.count(); ++i)
            m.families.getFamily(i)->phraseIndex = 0;
        EventRecalculation::RecalculateAll(m.persons, m.families, context(), FamConventions::standIn());
    }
    EventContext context() const { return EventContext{m.store, dates}; }
};

} // namespace

TEST(FamilyYears, StartEndAndHowFamiliesEnded)
{
    struct Row {
        const char *id;
        const char *startDate, *endDate;
        int startedIn, lastKnown, estimateEnd;
        bool ended;
        TmarriageEndType endType;
    };
    const Row rows[] = {
        {"F1", "1 JAN 1900", "BEF 1910", 1900, 1908, 1908, true, meDivorce}, // divorce wins over a death
        {"F2", "1910", "", 1910, 1910, 2000, true, meUnknown},               // husband older than 110
        {"F3", "", "", 1915, 1918, 2000, false, meUnknown},                   // 110 is not too old
        {"F4", "1895", "", 1895, 1905, 1908, true, meDeath},                  // wife died before his next marriage
        {"F5", "1 JUN 1910", "", 1910, 1910, 2000, false, meUnknown},
        {"F6", "1895", "", 1895, 1915, 1908, true, meUnknown},                // a later formal union ends it
        {"F8", "", "", 1900, 1900, 1903, true, meUnknown},                    // a later family started after it
        {"F9", "", "", 1905, 1905, 2000, false, meUnknown},
        {"F11", "", "", 0, 0, 2000, false, meUnknown},                        // no wife
        {"F12", "", "", 0, 1920, 2000, true, meDeath},
    };
    FixedYear year(2000);
    Loaded l;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        const Tfamily *f = l.m.family(row.id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->StartDate(), row.startDate);
        EXPECT_EQ(f->EndDate(), row.endDate);
        EXPECT_EQ(f->StartedInYear(), row.startedIn);
        EXPECT_EQ(f->LastKnownYear(), row.lastKnown);
        EXPECT_EQ(f->EstimateEndYear(), row.estimateEnd);
        EXPECT_EQ(f->Ended(EventSettings()), row.ended);
        EXPECT_EQ(f->EndType(), row.endType);
    }
}

TEST(FamilyYears, EstimatedEndYearsTakeTheSmallerKnownEstimate)
{
    FixedYear year(2000);
    Loaded l;
    Tfamily *f = l.m.family("F3");
    f->husbandREF->LestDeathYr = 1960; // the wife has no estimate (0): it must not win
    EXPECT_EQ(f->EstimateEndYear(), 1960);
    f->wifeREF->LestDeathYr = 1950;
    EXPECT_EQ(f->EstimateEndYear(), 1950);
    f->husbandREF->LestDeathYr = 2010; // after the current year: the current year bounds it
    f->wifeREF->LestDeathYr = 0;
    EXPECT_EQ(f->EstimateEndYear(), 2000);
}

TEST(FamilyYears, ConventionsChooseTheEventsAndAMissingTagKeepsTheEarlierOne)
{
    FixedYear year(2000);
    Loaded l;
    const BannsConventions banns;
    Tfamily *f10 = l.m.family("F10");
    EXPECT_EQ(f10->StartEvent, 0);
    f10->RecalculateEventData(l.context(), banns);
    EXPECT_EQ(f10->StartDate(), "1880");
    EXPECT_EQ(f10->EndEvent, 0);
    EXPECT_FALSE(f10->Ended(EventSettings(), banns));

    // F1 has neither MARB nor ANUL: its marriage and divorce stay.
    Tfamily *f1 = l.m.family("F1");
    const int start = f1->StartEvent, end = f1->EndEvent;
    f1->RecalculateEventData(l.context(), banns);
    EXPECT_EQ(f1->StartEvent, start);
    EXPECT_EQ(f1->EndEvent, end);
    EXPECT_EQ(f1->StartDate(), "1 JAN 1900");
    EXPECT_EQ(f1->EndType(), meDivorce);
}
