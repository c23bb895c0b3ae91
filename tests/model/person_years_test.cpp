/*
 * Loads GEDCOM records into a fixture and checks that recalculation derives each person's birth
 * and death years, date texts and event records from the right events. Loaded loads the records
 * and runs EventRecalculation::RecalculateAll in its constructor, so every test starts with
 * computed years. context() pairs the fixture's store with the date interpreter on each call.
 * Tests that edit a line, an event index or the date settings must recalculate again before they
 * read the years.
 */
#include "model_fixture.h"

#include "model/event_data.h"
#include "model/event_recalculation.h"
#include "model/event_text_pool.h"
#include "model/family.h"
#include "model/individual.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

namespace {

// One individual per row of the first test's table; @S1@ is there so that I1's SOUR line refers to
// a record that exists.
const char *kPersons = R"(0 @I1@ INDI
1 BIRT
2 DATE ABT 1850
2 PLAC Leiden
2 SOUR @S1@
0 @I2@ INDI
1 BIRT
2 DATE Y
1 CHR
2 DATE 1851
0 @I3@ INDI
1 DEAT
2 DATE BEF 1900
0 @I4@ INDI
1 DEAT
2 DATE AFT 1900
0 @I5@ INDI
1 BURI
2 DATE 3 MAR 1901
0 @I6@ INDI
1 DEAT
2 DATE sometime
1 CREM
2 DATE 1905
0 @I7@ INDI
1 BIRT
2 TYPE Stillborn
2 DATE 1870
0 @I8@ INDI
1 BIRT
2 DATE 31 APR 1850
1 BAPM
2 DATE (12 MAY 1850)
0 @I9@ INDI
1 BIRT
2 DATE ?
1 DEAT
2 DATE BEF 1 JAN 1900
0 @I10@ INDI
1 BIRT
2 DATE (illegible in the register)
1 CHR
2 DATE @#DJULIAN@ 29 FEB 1700
1 DEAT
2 DATE (at sea)
1 BURI
2 DATE TO 1787
0 @I11@ INDI
1 DEAT
2 DATE BEF 32767 BC
0 @S1@ SOUR)";

struct Loaded {
    ModelFixture m;
    // Held by value in Loaded, so months added here and set up are used by the next context() and
    // recalculation.
    TdateInterpretor dates;

    explicit Loaded(const char *records)
    {
        m.load(records);
        EventRecalculation::RecalculateAll(m.persons, m.families, context(), FamConventions::standIn());
    }
    // Builds a new context on each call and leaves its texts pool unset; the pooling test sets one
    // on its own copy.
    EventContext context() const { return EventContext{m.store, dates}; }
};

} // namespace

TEST(PersonYears, BirthAndDeathYearsFromTheEvents)
{
    // A year of 0 means none was found; startDate and endDate are the original date texts of the
    // events chosen for the start and end of life, empty when there is none.
    struct Row {
        const char *id;
        int birthYr, deathYr;
        const char *birthDate, *startDate, *endDate;
    };
    // BEF and TO give two years earlier: BEF 1900 becomes 1898 and TO 1787 becomes 1785; I11 shows
    // that this subtraction is clamped at -32768.
    const Row rows[] = {
        {"I1", 1850, 0, "ABT 1850", "ABT 1850", ""},
        {"I2", 1851, 0, "Y", "1851", ""},          // "Y" is no year: the baptism gives it
        {"I3", 0, 1898, "", "", "BEF 1900"},       // before 1900: two years earlier
        {"I4", 0, 1900, "", "", "AFT 1900"},
        {"I5", 0, 1901, "", "", "3 MAR 1901"},     // burial in place of death
        {"I6", 0, 1905, "", "", "1905"},           // unreadable death date: the cremation
        {"I7", 1870, 1870, "1870", "1870", ""},    // still-born without a death line
        {"I8", 1850, 0, "31 APR 1850", "12 MAY 1850", ""}, // an impossible birth date is no year
        {"I9", 0, 1898, "", "", "BEF 1 JAN 1900"},
        // Date phrases date nothing: the baptism and the burial (before 1787) stand in for them
        {"I10", 1700, 1785, "illegible in the register", "@#DJULIAN@ 29 FEB 1700", "TO 1787"},
        {"I11", 0, -32768, "", "", "BEF 32767 BC"}, // two years earlier stops at the oldest year kept
    };
    Loaded l(kPersons);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        const Tindividual *p = l.m.person(row.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->birthYr(), row.birthYr);
        EXPECT_EQ(p->deathYr(), row.deathYr);
        // The text forms follow the numbers, so a missing year reads "0", not an empty text.
        EXPECT_EQ(p->BirthYear(), QString::number(row.birthYr));
        EXPECT_EQ(p->DeathYear(), QString::number(row.deathYr));
        EXPECT_EQ(p->BirthDate(), row.birthDate);
        // startData or endData may be null, and then an empty text is expected.
        EXPECT_EQ(p->startData() ? p->startData()->date.original : QString(), row.startDate);
        EXPECT_EQ(p->endData() ? p->endData()->date.original : QString(), row.endDate);
    }
    // A birth record is kept even when its date gives no year; the reason is in date.error.
    EXPECT_EQ(l.m.person("I8")->birthData()->date.error, dateERROR);
    EXPECT_EQ(l.m.person("I2")->birthData()->date.error, dateY);
    EXPECT_EQ(l.m.person("I9")->birthData()->date, RdateRecord()); // "?" is the empty date
}

// A record exists only for an event the person has; its source is the store line of the SOUR tag,
// or -1 when there is none.
TEST(PersonYears, EventRecordsHoldPlaceSourceAndOnlyExistingEvents)
{
    Loaded l(kPersons);
    const Tindividual *p = l.m.person("I1");
    ASSERT_NE(p->birthData(), nullptr);
    EXPECT_EQ(p->birthData()->place, "Leiden");
    EXPECT_EQ(p->birthData()->calcNr, 1);
    EXPECT_TRUE(l.m.store.line(p->birthData()->source).startsWith(QLatin1String("2 SOUR")));
    EXPECT_EQ(l.m.person("I2")->birthData()->source, -1);
    EXPECT_EQ(p->baptiseData(), nullptr);
    EXPECT_EQ(p->deathData(), nullptr);
    EXPECT_EQ(p->burialData(), nullptr);
}

TEST(PersonYears, PooledPlacesAndDatesReadTheSameAndShareTheirCharacters)
{
    Loaded l(R"(0 @I1@ INDI
1 BIRT
2 DATE ABT 1850
2 PLAC Leiden
1 DEAT
2 DATE ABT 1850
2 PLAC Leiden)");
    const Tindividual *p = l.m.person("I1");
    // With a text pool set, filled records compare equal to the unpooled ones, and equal places or
    // dates from two events share one character buffer.
    EventTextPool texts;
    EventContext pooled = l.context();
    pooled.texts = &texts;
    ReventData birth, death;
    EventData::FillEventData(pooled, p->BirthEvent, birth);
    EventData::FillEventData(pooled, p->DeathEvent, death);
    EXPECT_EQ(birth.place, p->birthData()->place);
    EXPECT_EQ(birth.date, p->birthData()->date);
    EXPECT_EQ(death.date, p->deathData()->date);
    EXPECT_EQ(birth.place.constData(), death.place.constData());
    EXPECT_EQ(birth.date.original.constData(), death.date.original.constData());
}

// A known birth year is shown in brackets even when LestBirthYr differs, as 1850 against 1849.
// With no year the text is empty until LestBirthYr is set, and that estimate is marked with "~".
TEST(PersonYears, BirthYearIndication)
{
    Loaded l(kPersons);
    Tindividual *known = l.m.person("I1");
    known->LestBirthYr = 1849;
    EXPECT_EQ(known->birthyrIndication(), " [1850]");
    Tindividual *estimated = l.m.person("I3");
    EXPECT_EQ(estimated->birthyrIndication(), "");
    estimated->LestBirthYr = 1850;
    EXPECT_EQ(estimated->birthyrIndication(), " [~1850]");
}

TEST(PersonYears, RecalculationRereadsEditedDatesAndClearsTheYearCaches)
{
    Loaded l(kPersons);
    Tindividual *p = l.m.person("I3");
    ASSERT_EQ(p->deathYr(), 1898);
    // DeathEvent + 1 is the DATE line under DEAT; editing the store alone leaves the cached 1898
    // until RecalculateEventData reads the line again.
    l.m.store.setLine(p->DeathEvent + 1, QStringLiteral("2 DATE 1910"));
    p->RecalculateEventData(l.context());
    EXPECT_EQ(p->deathYr(), 1910);
    EXPECT_EQ(p->DeathDate(), "1910");

    // A removed event line frees the record.
    p->DeathEvent = 0;
    p->RecalculateEventData(l.context());
    EXPECT_EQ(p->deathData(), nullptr);
    EXPECT_EQ(p->deathYr(), 0);
}

// A month name the interpreter does not know leaves the year at 0; after the mapping is added and
// set up, a full recalculation reads 3 MAR 1850.
TEST(PersonYears, NewDateSettingsReachEveryPersonOnRecalculation)
{
    Loaded l(R"(0 @I1@ INDI
1 BIRT
2 DATE 3 MAART 1850)");
    Tindividual *p = l.m.person("I1");
    ASSERT_EQ(p->birthYr(), 0);
    l.dates.gedcomMonths.add(QStringLiteral("MAART=MAR"));
    l.dates.setUp();
    EventRecalculation::RecalculateAll(l.m.persons, l.m.families, l.context(), FamConventions::standIn());
    EXPECT_EQ(p->birthYr(), 1850);
    EXPECT_EQ(p->birthData()->date.month, 3);
}
