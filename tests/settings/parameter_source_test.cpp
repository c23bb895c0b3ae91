#include "settings/parameter_source.h"

#include "settings/parameter_sections.h"

#include "foundation/qstring_printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TparameterSource parsed(const QStringList &lines)
{
    TparameterSource s;
    s.loadFromList(lines);
    return s;
}

QStringList sectionNames(const TparameterSource &s)
{
    QStringList names;
    for (int i = 0; i < s.sectionCount(); ++i)
        names.append(s.sectionName(i));
    return names;
}

} // namespace

TEST(ParameterSource, ParsesHeadersCommentsAndLinesBeforeTheFirstHeader)
{
    TparameterSource s = parsed({"", "gedcom=x.ged", "// comment", "/", "[colors", "malecolor=clRed", "", "[Colors]",
                                 "malecolor=clBlue"});
    EXPECT_EQ(sectionNames(s), (QStringList{"general/P", "colors", "Colors"}));
    EXPECT_EQ(s.section("general/P").toStringList(), (QStringList{"gedcom=x.ged", "/"}));
    // A repeated header opens a section that lookups never reach.
    EXPECT_EQ(s.section("COLORS").value("malecolor"), "clRed");
    // The blank line closing a section is a separator: written once, never doubled by a round trip.
    EXPECT_EQ(s.toLines(), (QStringList{"[general/P]", "gedcom=x.ged", "/", "", "[colors]", "malecolor=clRed", "",
                                        "[Colors]", "malecolor=clBlue", ""}));
    EXPECT_EQ(parsed(s.toLines()).toLines(), s.toLines());
}

TEST(ParameterSource, PerClassLookupFallsBackToTheGenericSection)
{
    TparameterSource s = parsed({"[tableau layout]", "x=1"});
    EXPECT_EQ(s.section("tableau layout:TshowAllTableau").value("x"), "1");
    EXPECT_EQ(s.sectionCount(), 1);
    EXPECT_EQ(s.findSection("colors:TpedigreeTableau"), nullptr);
    EXPECT_TRUE(s.section("colors:TpedigreeTableau").isEmpty());
    EXPECT_EQ(sectionNames(s), (QStringList{"tableau layout", "colors"}));
    EXPECT_EQ(s.sectionLines("relationship:TrelationshipTableau"), QStringList());
}

TEST(ParameterSource, ConvertsAVersionOneFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    TparameterSource old = parsed({"gedcom=C:\\trees\\x.ged", "focusID=I1", "maleColor=clRed", "linkText=Go",
                                   "prepositions=van", "NOTEphrase=[n: %]", "[report layout]", "IncludeItems=5",
                                   "[name format]", "NameFormat=2", "[suppress rules]", "SuppressRules=3",
                                   "PERSONphrase=someone"});
    ASSERT_TRUE(old.SaveToFile(path));

    TparameterSource s;
    ASSERT_TRUE(s.LoadFromFile(path, "english"));
    EXPECT_FALSE(s.betterSave());
    EXPECT_EQ(s.section("general/P").value("paramVersion"), "2");
    EXPECT_EQ(s.section("general/P").value("gedcom"), "C:\\trees\\x.ged");
    EXPECT_EQ(s.section("general/P").indexOfName("traceID"), -1); // empty values leave no line
    EXPECT_EQ(s.section("general/D").value("defaultDialct"), "english");
    EXPECT_EQ(s.section("colors").value("malecolor"), "clRed");
    EXPECT_FALSE(s.hasSection("report layout"));
    EXPECT_EQ(s.section("tableau layout").value("IncludeItems"), "5");
    EXPECT_EQ(s.section("tableau layout").value("IncludeDefined"), "32639");
    EXPECT_EQ(s.section("report layout/D").value("tableauText"), "Go");
    EXPECT_EQ(s.section("report layout/D").value("NOTEphrase"), "[n: %]");
    EXPECT_EQ(s.section("name format/P").value("NameFormat"), "2");
    EXPECT_EQ(s.section("name format/D").value("Prepositions"), "van");
    EXPECT_EQ(s.section("suppress rules/P").value("SuppressRules"), "3");
    EXPECT_EQ(s.section("suppress rules/D").value("PERSONphrase"), "someone");
    for (const char *name : {"INDI conditions", "PRINT options", "date interpretation", "language", "tableau dimensions",
                             "tableau colors", "output files", "user name styles", "dictionaries",
                             "conditional phrases", "relationship", "phrases", "dates/places", "gedcom checks"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(s.hasSection(name));
    }

    // A current file is taken as it stands.
    TparameterSource current;
    ASSERT_TRUE(current.SaveToFile(path));
    ASSERT_TRUE(current.LoadFromFile(path));
    TparameterSource v2 = parsed({"[general/P]", "ParamVersion=2", "[colors]"});
    ASSERT_TRUE(v2.SaveToFile(path));
    ASSERT_TRUE(current.LoadFromFile(path));
    EXPECT_EQ(sectionNames(current), (QStringList{"general/P", "colors"}));
}

TEST(ParameterSource, FailedReadOrWriteKeepsWhatIsThere)
{
    QTemporaryDir dir;
    TparameterSource s = parsed({"[colors]", "malecolor=clRed"});
    const Status read = s.LoadFromFile(dir.filePath("absent.txt"));
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().contains("absent.txt"));
    EXPECT_EQ(s.section("colors").value("malecolor"), "clRed");

    const QString path = dir.filePath("p.txt");
    ASSERT_TRUE(s.SaveToFile(path));
    const Status written = s.SaveToFile(dir.filePath("no/such/folder/p.txt"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error().contains("p.txt"));
}

TEST(ParameterSource, CopiesSections)
{
    const TparameterSource other = parsed({"[gedcom checks]", "checkAI=-1", "checkSEX=0", "explicitDateFormats=c,A",
                                           "[colors]", "malecolor=clRed", "[empty]"});
    struct Row {
        const char *name;
        QStringList here;
        const char *section;
        QStringList listKeys;
        bool merge;
        QStringList expected;
    };
    const Row rows[] = {
        {"replace", {"checkSEX=-1", "checkFAMC=0"}, "gedcom checks", {}, false,
         {"checkAI=-1", "checkSEX=0", "explicitDateFormats=c,A"}},
        {"merge keeps values and adds keys", {"checkSEX=-1"}, "gedcom checks", {}, true,
         {"checkSEX=-1", "checkAI=-1", "explicitDateFormats=c,A"}},
        {"merge keeps a key that is present with an empty value", {"checkAI="}, "gedcom checks", {}, true,
         {"checkAI=", "checkSEX=0", "explicitDateFormats=c,A"}},
        {"merge joins list keys into one sorted list", {"explicitDateFormats=b,a"}, "gedcom checks",
         {"EXPLICITDATEFORMATS"}, true, {"explicitDateFormats=a,b,c", "checkAI=-1", "checkSEX=0"}},
        {"replacing from a missing section keeps the section", {"a=1"}, "absent", {}, false, {"a=1"}},
        {"replacing from an empty section keeps the section", {"a=1"}, "empty", {}, false, {"a=1"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TparameterSource s;
        s.section(row.section).append(row.here);
        s.copySectionFrom(row.section, other, row.listKeys, row.merge);
        EXPECT_EQ(s.section(row.section).toStringList(), row.expected);
        EXPECT_FALSE(other.hasSection("absent"));
    }

    TparameterSource tableaux = parsed({"[colors:TancestorTree]", "malecolor=clBlue", "[colors]", "x=1"});
    tableaux.copyTableauSectionsFrom("colors:", other, false);
    EXPECT_EQ(tableaux.section("colors:TancestorTree").toStringList(), QStringList{"malecolor=clRed"});
    EXPECT_EQ(tableaux.section("colors").toStringList(), QStringList{"x=1"});
}

TEST(ParameterSections, OwnersWriteAndApplyInRankOrderWhateverTheRegistrationOrder)
{
    TparameterSections sections;
    QStringList applied;
    const auto owner = [&](ParameterPart part, int rank, const QString &name) {
        sections.add(
            part, rank, name, [name](StringList &lines) { lines.add("[" + name + "]"); },
            [&applied, name](TparameterSource &) { applied.append(name); });
    };
    owner(ParameterPart::dialect, SectionRank::conditionalPhrases, "conditional phrases");
    owner(ParameterPart::parameter, SectionRank::globals, "settings P");
    owner(ParameterPart::dialect, SectionRank::globals, "settings D");
    owner(ParameterPart::parameter, SectionRank::tableaux, "tableaux");
    owner(ParameterPart::dialect, SectionRank::languageRules, "language");
    owner(ParameterPart::parameter, SectionRank::dateInterpretation, "date interpretation");

    TparameterSource built;
    sections.build(built);
    QStringList names;
    for (int i = 0; i < built.sectionCount(); ++i)
        names.append(built.sectionName(i));
    EXPECT_EQ(names, (QStringList{"settings P", "date interpretation", "tableaux", "settings D", "language",
                                  "conditional phrases"}));
    TparameterSource s;
    sections.apply(ParameterPart::dialect, s);
    EXPECT_EQ(applied, (QStringList{"settings D", "language", "conditional phrases"}));

    bool missing = true;
    int repaired = 0;
    sections.addRequired(RequiredGroup::privacyPhrases, [&] { return missing; }, [&](TparameterSource &) { ++repaired; });
    sections.addRequired(RequiredGroup::reportPhrases, [] { return true; }, nullptr);
    EXPECT_EQ(sections.missingGroups(), (std::vector{RequiredGroup::reportPhrases, RequiredGroup::privacyPhrases}));
    sections.repair(RequiredGroup::privacyPhrases, s);
    missing = false;
    sections.repair(RequiredGroup::privacyPhrases, s);
    EXPECT_EQ(repaired, 1);
}
