// The event data of persons and families filled on a helper thread: the same records as filled one
// by one on the calling thread, and a helper left without waiting for it stops and is waited for.
#include "../model/model_fixture.h"

#include "gedcom_model/background_event_data.h"
#include "model/event_text_pool.h"
#include "model/fam_conventions.h"
#include "model/family.h"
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

// Families of the persons two by two, every third with a divorce, the last without any event.
QString manyFamilies(int count)
{
    QString records;
    for (int i = 0; i < count; ++i) {
        records += QStringLiteral("0 @F%1@ FAM\n1 HUSB @I%2@\n1 WIFE @I%3@\n").arg(i).arg(2 * i).arg(2 * i + 1);
        if (i + 1 < count)
            records += QStringLiteral("1 MARR\n2 DATE %1 MAR %2\n2 PLAC Church %3\n").arg(1 + i % 28).arg(1720 + i % 200).arg(i % 40);
        if (i % 3 == 0 && i + 1 < count)
            records += QStringLiteral("1 DIV\n2 DATE AFT %1\n").arg(1740 + i % 200);
    }
    return records;
}

// The event lines as the reader notes them.
void noteFamilyEvents(ModelFixture &m)
{
    for (Tfamily *family : m.families) {
        family->StartEvent = qMax(0, m.store.locateTag(family->GedcomIndex, u"MARR"));
        family->EndEvent = qMax(0, m.store.locateTag(family->GedcomIndex, u"DIV"));
    }
}

std::vector<std::optional<ReventData>> copies(std::initializer_list<const ReventData *> records)
{
    std::vector<std::optional<ReventData>> out;
    for (const ReventData *r : records)
        out.push_back(r ? std::optional<ReventData>(*r) : std::nullopt);
    return out;
}

void expectSame(const std::vector<std::optional<ReventData>> &filled, std::initializer_list<const ReventData *> again)
{
    int i = 0;
    for (const ReventData *r : again) {
        ASSERT_EQ(filled[size_t(i)].has_value(), r != nullptr) << i;
        if (r) {
            EXPECT_EQ(filled[size_t(i)]->date, r->date) << i;
            EXPECT_EQ(filled[size_t(i)]->place, r->place) << i;
            EXPECT_EQ(filled[size_t(i)]->source, r->source) << i;
        }
        ++i;
    }
}

TEST(BackgroundEventData, FillsTheRecordsThePersonsAndFamiliesGetOneByOne)
{
    ModelFixture m;
    m.load(manyPersons(3000) + manyFamilies(1500) + QStringLiteral("0 @X@ INDI\n1 BIRT\n2 TYPE stillborn\n1 DEAT\n"));
    noteFamilyEvents(m);
    TdateInterpretor dates;
    EventTextPool texts;
    const FamConventions &conventions = FamConventions::standIn();
    BackgroundEventData helper(m.persons, m.families, EventContext{m.store, dates, {}, &texts}, conventions);
    helper.finish();
    helper.finish(); // a second wait finds the helper done

    for (Tindividual *person : m.persons) {
        SCOPED_TRACE(qPrintable(person->ID));
        const auto filled = copies({person->birthData(), person->baptiseData(), person->deathData(), person->burialData()});
        const bool stillBorn = person->LstillBorn;
        person->RecalculateEventData(EventContext{m.store, dates});
        expectSame(filled, {person->birthData(), person->baptiseData(), person->deathData(), person->burialData()});
        EXPECT_EQ(stillBorn, person->LstillBorn);
    }
    for (Tfamily *family : m.families) {
        SCOPED_TRACE(qPrintable(family->ID));
        const auto filled = copies({family->startData(), family->endData()});
        family->RecalculateEventData(EventContext{m.store, dates}, conventions);
        expectSame(filled, {family->startData(), family->endData()});
    }
    EXPECT_TRUE(m.person("X")->LstillBorn);
    EXPECT_EQ(m.person("I7")->birthYr(), 1707);
    EXPECT_EQ(m.family("F4")->startData()->date.year, 1724);
    EXPECT_EQ(m.family("F3")->endData()->date.original, QStringLiteral("AFT 1743"));
    EXPECT_EQ(m.family("F1499")->startData(), nullptr);
}

// Leaving early (a stop asked for, an error on the main thread) destroys the helper unfinished,
// or ends the wait by throwing: the helper ends after the person or family it is filling and is
// waited for, and every person and family has either all its records or none yet.
TEST(BackgroundEventData, LeftUnfinishedItStopsAndIsWaitedFor)
{
    struct Stop {};
    for (const bool throwWhileWaiting : {false, true}) {
        SCOPED_TRACE(throwWhileWaiting);
        ModelFixture m;
        m.load(manyPersons(20000) + manyFamilies(10000));
        noteFamilyEvents(m);
        TdateInterpretor dates;
        {
            EventTextPool texts;
            BackgroundEventData helper(m.persons, m.families, EventContext{m.store, dates, {}, &texts},
                                       FamConventions::standIn());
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
        for (const Tfamily *family : m.families) {
            if (family->EndEvent > 0) {
                EXPECT_EQ(family->startData() != nullptr, family->endData() != nullptr) << qPrintable(family->ID);
            }
        }
    }
}

} // namespace
