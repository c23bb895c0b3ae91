// The persons' event data filled on a helper thread: the same records as filled one by one on the
// calling thread, and a helper left without waiting for it stops and is waited for.
#include "../model/model_fixture.h"

#include "gedcom_model/background_person_events.h"
#include "model/event_text_pool.h"
#include "model/individual.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

QString manyPersons(int count)
{
    QString records;
    for (int i = 0; i < count; ++i)
        records += QStringLiteral("0 @I%1@ INDI\n1 BIRT\n2 DATE %2 JAN %3\n2 PLAC Place %4\n1 DEAT\n2 DATE ABT %5\n"
                                  "1 BURI\n2 DATE BEF %5\n")
                       .arg(i)
                       .arg(1 + i % 28)
                       .arg(1700 + i % 200)
                       .arg(i % 50)
                       .arg(1760 + i % 200);
    return records;
}

TEST(BackgroundPersonEvents, FillsTheRecordsThePersonsGetOneByOne)
{
    ModelFixture m;
    m.load(manyPersons(3000) + QStringLiteral("0 @X@ INDI\n1 BIRT\n2 TYPE stillborn\n1 DEAT\n"));
    TdateInterpretor dates;
    EventTextPool texts;
    BackgroundPersonEvents helper(m.persons, EventContext{m.store, dates, {}, &texts});
    helper.finish();
    helper.finish(); // a second wait finds the helper done

    for (Tindividual *person : m.persons) {
        SCOPED_TRACE(qPrintable(person->ID));
        const ReventData *records[] = {person->birthData(), person->baptiseData(), person->deathData(), person->burialData()};
        const bool stillBorn = person->LstillBorn;
        std::vector<std::optional<ReventData>> filled;
        for (const ReventData *r : records)
            filled.push_back(r ? std::optional<ReventData>(*r) : std::nullopt);
        person->RecalculateEventData(EventContext{m.store, dates});
        const ReventData *again[] = {person->birthData(), person->baptiseData(), person->deathData(), person->burialData()};
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(filled[size_t(i)].has_value(), again[i] != nullptr) << i;
            if (again[i]) {
                EXPECT_EQ(filled[size_t(i)]->date, again[i]->date) << i;
                EXPECT_EQ(filled[size_t(i)]->place, again[i]->place) << i;
                EXPECT_EQ(filled[size_t(i)]->source, again[i]->source) << i;
            }
        }
        EXPECT_EQ(stillBorn, person->LstillBorn);
    }
    EXPECT_TRUE(m.person("X")->LstillBorn);
    EXPECT_EQ(m.person("I7")->birthYr(), 1707);
}

// Leaving early (a stop asked for, an error on the main thread) destroys the helper unfinished,
// or ends the wait by throwing: the helper ends after the person it is filling and is waited for,
// and every person has either all its records or none yet.
TEST(BackgroundPersonEvents, LeftUnfinishedItStopsAndIsWaitedFor)
{
    struct Stop {};
    for (const bool throwWhileWaiting : {false, true}) {
        SCOPED_TRACE(throwWhileWaiting);
        ModelFixture m;
        m.load(manyPersons(20000));
        TdateInterpretor dates;
        {
            EventTextPool texts;
            BackgroundPersonEvents helper(m.persons, EventContext{m.store, dates, {}, &texts});
            if (throwWhileWaiting) {
                try {
                    helper.finish([] { throw Stop{}; });
                } catch (const Stop &) {
                }
            }
        }
        for (const Tindividual *person : m.persons) {
            const int records = (person->birthData() != nullptr) + (person->deathData() != nullptr) + (person->burialData() != nullptr);
            EXPECT_TRUE(records == 0 || records == 3) << qPrintable(person->ID);
        }
    }
}

} // namespace
