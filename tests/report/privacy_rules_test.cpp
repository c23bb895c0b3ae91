#include "report/privacy_rules.h"

#include "app/cli/model_session.h"
#include "model/individual.h"
#include "test_paths.h"

#include <gtest/gtest.h>

namespace {

using namespace Privacy;

// I1 born 1913 (alive in 2024) is the father of I2 (no dates: the life-span rules estimate its
// birth from the father's, some decades after 1913); I3 born 1912 is married to I6 born
// 1950; I4 born 1920 died 1990 is married to I5 born 1800, died "BEF 1990".
class PrivacyRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(session.open(TestPaths::fixture(QStringLiteral("report/privacy.ged")), error)) << error.toStdString();
        rules.currentYear = 2024;
        rules.personPhrase = QStringLiteral("a private man/a private woman");
        rules.noSexPhrase = QStringLiteral("a child");
    }
    Tindividual *person(const char *id) { return session.program().persons.Retrieve(QString::fromLatin1(id)); }

    Cli::ModelSession session;
    Rules rules;
};

TEST_F(PrivacyRulesTest, RuleTable)
{
    struct Row {
        int bits;
        const char *hidden; // the IDs hidden, of I1..I6
    } rows[] = {
        {0, ""},
        {stillAlive, "I1 I2 I6"},            // 1913 > 2024 - 112; 1912 is not
        {bornRecently, "I2 I6"},             // born less than 100 years ago
        {parentAlive, "I2"},                 // the father I1 may be alive; I2's own birth is unknown
        {partnerAlive, "I3"},                // married to I6
        {diedRecently, "I4 I5"},             // 1990 and BEF 1990 are less than 50 years ago
        {stillAlive | parentAlive, "I1 I2 I6"},
        {bornRecently | diedRecently, "I2 I4 I5 I6"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.bits);
        rules.suppressRules = row.bits;
        QStringList hidden;
        for (const char *id : {"I1", "I2", "I3", "I4", "I5", "I6"})
            if (SuppressPerson(person(id), rules))
                hidden << QString::fromLatin1(id);
        EXPECT_EQ(hidden.join(u' '), QString::fromLatin1(row.hidden));
    }
    EXPECT_TRUE(SuppressPerson(nullptr, rules));
}

TEST_F(PrivacyRulesTest, ExplicitStylesOverrideTheRules)
{
    rules.suppressRules = 0;
    Tindividual *old = person("I3");
    old->nameStyle = 4;
    EXPECT_TRUE(SuppressPerson(old, rules));
    EXPECT_EQ(revealLevel(old, rules), 0); // the name stays hidden although names are revealed
    EXPECT_EQ(suppressedNamePhrase(*old, rules), QStringLiteral("a private woman"));

    rules.suppressRules = stillAlive;
    Tindividual *alive = person("I1");
    alive->nameStyle = 0;
    EXPECT_FALSE(SuppressPerson(alive, rules));
}

TEST_F(PrivacyRulesTest, ExplicitStylesFromAFileAreClamped)
{
    session.program().persons.ApplyExplicitNameStyles(StringList(QStringList{QStringLiteral("I1=9"), QStringLiteral("I2=4")}));
    EXPECT_EQ(person("I1")->nameStyle, 6);
    EXPECT_EQ(person("I2")->nameStyle, 4);
    EXPECT_EQ(person("I3")->nameStyle, -1);
}

TEST_F(PrivacyRulesTest, RevealLevelsAndPhrases)
{
    rules.suppressRules = stillAlive;
    Tindividual *alive = person("I1");
    // A hidden partner or parent is named by the person phrase whatever is revealed: the sex-neutral
    // phrase is the children lists' word ("married a child" is wrong).
    struct Row {
        int reveal, level;
        const char *phrase, *birth;
    } rows[] = {
        {0, 0, "a private man", ""},
        {revealSex, 0, "a private man", ""},
        {revealBirth, 0, "a private man", "1913"},
        {revealName, 1, "", ""},
        {revealName | revealBirth, 2, "", "1913"},
        {revealName | revealBirth | revealSex, 2, "", "1913"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.reveal);
        rules.revealRules = row.reveal;
        EXPECT_EQ(revealLevel(alive, rules), row.level);
        EXPECT_EQ(suppressedNamePhrase(*alive, rules), QString::fromLatin1(row.phrase));
        EXPECT_EQ(suppressedBirthYear(*alive, rules), QString::fromLatin1(row.birth));
    }
    EXPECT_EQ(revealLevel(person("I3"), rules), 3);
}

TEST_F(PrivacyRulesTest, UndatedPersonUsesTheEstimatedBirthYearOnly)
{
    // In 2030 the father born 1913 no longer tells that his child may be living.
    rules.currentYear = 2030;
    rules.suppressRules = stillAlive;
    Tindividual *undated = person("I2");
    undated->LestBirthYr = 0;
    EXPECT_FALSE(SuppressPerson(undated, rules));
    undated->LestDeathYr = 2030; // an estimated end says nothing about being alive
    EXPECT_FALSE(SuppressPerson(undated, rules));
    undated->LestBirthYr = 1960;
    EXPECT_TRUE(SuppressPerson(undated, rules));
}

} // namespace

// Whether a person is possibly alive when the own dates are missing or conflict with the
// relatives'. F2: Fruela (745-768) and Munia (no dates) with their son Alfonso, born ten years
// after his father's death; F10 a living family (Paul born 1950, Anna without dates, Clara born
// 1980, Tom without dates); F20 a family without any date; F30: Karl died 1970, Eva without dates,
// their daughter Lena born 1990.
TEST(PrivacyRelatives, TheLongDeadAreNotHiddenAndTheLivingAre)
{
    Cli::ModelSession session;
    QString error;
    ASSERT_TRUE(session.open(TestPaths::fixture(QStringLiteral("report/privacy_relatives.ged")), error))
        << error.toStdString();
    const auto person = [&session](const char *id) {
        return session.program().persons.Retrieve(QString::fromLatin1(id));
    };
    Rules rules;
    rules.currentYear = 2024;
    rules.suppressRules = stillAlive | parentAlive;
    struct Row {
        const char *id;
        bool hidden;
    } rows[] = {
        {"I1", false}, {"I2", false}, {"I3", false},                // the conflict hides nobody
        {"I10", true}, {"I11", true}, {"I12", true}, {"I13", true}, // the living family
        {"I20", false}, {"I21", false}, {"I22", false},             // no date anywhere near them
        {"I30", false},                                             // died
        {"I31", true},  // no estimate (the daughter's dates conflict), but a daughter born 1990
        {"I32", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(SuppressPerson(person(row.id), rules), row.hidden);
    }
    // A failed estimate is no estimate, and the excluded father keeps his own year.
    EXPECT_EQ(person("I1")->estimateBirthYr(), 745);
    EXPECT_EQ(person("I22")->estimateBirthYr(), 0);

    // Whatever the estimate says, a child born (or a parent died) more than the limit ago rules
    // the person out; a parent born within the limit makes the person possibly alive.
    Tindividual *munia = person("I2");
    munia->LestBirthYr = 2000;
    EXPECT_FALSE(possiblyAlive(*munia, 2024));
    Tindividual *tom = person("I13");
    tom->LestBirthYr = 1900;
    EXPECT_TRUE(possiblyAlive(*tom, 2024));
}
