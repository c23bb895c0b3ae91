#include "settings/globals.h"

#include "settings/globals_table.h"
#include "settings/parameter_source.h"

#include "foundation/qstring_printer.h"
#include "foundation/text_file.h"
#include "test_paths.h"

#include <gtest/gtest.h>

// The English defaults give every report-language setting a value of its own, so a new English
// project never falls back to the built-in texts.
TEST(EnglishDefaults, EveryDialectKeyHasAnEnglishValue)
{
    const Result<QStringList> lines = TextFile::readLines(TestPaths::binary(QStringLiteral("languages/english/KQdefaults.txt")));
    ASSERT_TRUE(lines.ok());
    TparameterSource source;
    source.loadFromList(lines.value());

    for (const auto &section : GlobalsTable::sections()) {
        if (section.group != GlobalsTable::Group::Dialect)
            continue;
        const TsectionValues values(source.sectionLines(QLatin1String(section.name)));
        for (const auto &row : section.rows) {
            if (!row.key)
                continue;
            SCOPED_TRACE(std::string(section.name) + " " + row.key);
            EXPECT_TRUE(values.contains(QLatin1String(row.key)));
        }
    }

    Tglobals g;
    g.LoadFromDIALECTlist(source);
    EXPECT_EQ(g.dialect, QStringLiteral("english"));
    EXPECT_EQ(g.showMonth.value(3), QStringLiteral("March"));
    ASSERT_EQ(g.ordinals.size(), 32);
    EXPECT_EQ(g.ordinals.at(1), QStringLiteral("1st"));
    EXPECT_EQ(g.ordinals.at(12), QStringLiteral("12th"));
    EXPECT_EQ(g.ordinals.at(22), QStringLiteral("22nd"));
    EXPECT_EQ(g.BETdateFormat, QStringLiteral("between @ and @"));
    EXPECT_EQ(g.repeatNoDatePlace, QStringLiteral("there"));
    // No home country is assumed: the lists hold one empty entry, which matches no place.
    EXPECT_EQ(g.supprCountries, QStringList{QString()});
    EXPECT_EQ(g.supprStates, QStringList{QString()});
    EXPECT_EQ(g.SOURCEtags.value(0), QStringLiteral("TITL=Title: "));
    EXPECT_TRUE(g.prepositions.contains(QStringLiteral("van")));
    EXPECT_EQ(g.NOSEXphrase, QStringLiteral("a child"));
    EXPECT_EQ(g.home.text(), QStringLiteral("Home"));

    // Written back and read again, the English settings stay as they are.
    StringList written;
    g.SaveToDIALECTlist(written);
    TparameterSource again;
    again.loadFromList(written.toStringList());
    Tglobals back;
    back.LoadFromDIALECTlist(again);
    StringList rewritten;
    back.SaveToDIALECTlist(rewritten);
    EXPECT_EQ(rewritten.toStringList(), written.toStringList());
}
