/*
 * Checks ProgramVersion. isNewer compares dotted version strings, and caption builds the window
 * title from the program name, the current version, the pointer width and an optional chart name
 * in brackets.
 */
#include "foundation/version.h"

#include <gtest/gtest.h>

// Components compare as numbers, so 26.2 beats 9.9 and 26.10 beats 26.2. "V1.26" is not newer than
// "V1.26.0", and "1.26.2" is not newer than "V1.0".
TEST(ProgramVersion, ComparesComponentsAsNumbers)
{
    struct Row {
        const char *a;
        const char *b;
        bool newer;
    };
    const Row rows[] = {
        {"V1.26.2", "V1.26.1", true},   {"V1.26.2", "V1.9.9", true},  {"V1.26.2", "", true},
        {"V1.26.2", "1.26.2", true},    {"V1.26.2", "V1.26.2", false}, {"V1.26.2", "V1.27", false},
        {"1.26.2", "V1.0", false},      {"V1.26.2", "V1.26", true},    {"V1.26", "V1.26.0", false},
        {"V2", "V1.99.99", true},       {"V1.26.2", "V1.26.10", false}, {"V1.26.x", "V1.26", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.a) + " vs " + r.b);
        EXPECT_EQ(ProgramVersion::isNewer(QString::fromLatin1(r.a), QString::fromLatin1(r.b)), r.newer);
    }
    EXPECT_TRUE(ProgramVersion::isNewer(ProgramVersion::current(), QStringLiteral("V1.26.1")));
}

TEST(ProgramVersion, CaptionNamesVersionBitnessAndTableau)
{
    // The suffix follows the pointer size of the build under test.
    const QString bits = sizeof(void *) == 8 ? QStringLiteral("/64bit") : QStringLiteral("/32bit");
    EXPECT_EQ(ProgramVersion::caption(QString()), QStringLiteral("Tellavine  [V1.26.2") + bits + QLatin1Char(']'));
    EXPECT_EQ(ProgramVersion::caption(QStringLiteral("Ancestor chart")),
              QStringLiteral("Tellavine  [V1.26.2") + bits + QStringLiteral("]   (Ancestor chart)"));
}
