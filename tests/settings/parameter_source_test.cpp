/*
 * Tests two pieces. TparameterSource parses a list of lines into named sections, writes them back
 * with toLines, saves and loads files (converting the older flat layout on load) and copies
 * sections from another source. TparameterSections registers section owners by part and rank,
 * builds a source from them and applies a read source to them part by part. It also tracks
 * required groups and keeps the sections that no owner writes. The helpers parsed and sectionNames
 * turn sources into plain string lists, so every expectation is a list comparison.
 */
#include "settings/parameter_source.h"

#include "settings/parameter_sections.h"

#include "foundation/qstring_printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a fresh source with loadFromList and returns it by value, so it serves both as test input
// and as the reader in round-trip checks.
TparameterSource parsed(const QStringList &lines)
{
    TparameterSource s;
    s.loadFromList(lines);
    return s;
}

// Walks indices 0 to sectionCount()-1, so the result keeps the source's order and any repeated
// names, which lets tests check both order and duplicate headers.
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
    // Trace of the input: the leading blank line and "// comment" leave nothing. "gedcom=x.ged"
    // and "/", met before any header, go to "general/P". "[colors" opens "colors" even without its
    // closing bracket.
    TparameterSource s = parsed({"", "gedcom=x.ged", "// comment", "/", "[colors", "malecolor=clRed", "", "[Colors]",
                                 "malecolor=clBlue"});
    // "colors" and "Colors" are two sections: a header that differs only in case still opens a new
    // one.
    EXPECT_EQ(sectionNames(s), (QStringList{"general/P", "colors", "Colors"}));
    EXPECT_EQ(s.section("general/P").toStringList(), (QStringList{"gedcom=x.ged", "/"}));
    // A repeated header opens a section that lookups never reach.
    EXPECT_EQ(s.section("COLORS").value("malecolor"), "clRed");
    // The blank line closing a section is a separator: written once, never doubled by a round trip.
    EXPECT_EQ(s.toLines(), (QStringList{"[general/P]", "gedcom=x.ged", "/", "", "[colors]", "malecolor=clRed", "",
                                        "[Colors]", "malecolor=clBlue", ""}));
    // Reading back the written lines and writing again gives the same lines, so the separating
    // blank is consumed on read and never becomes part of a section.
    EXPECT_EQ(parsed(s.toLines()).toLines(), s.toLines());
}

TEST(ParameterSource, PerClassLookupFallsBackToTheGenericSection)
{
    TparameterSource s = parsed({"[tableau layout]", "x=1"});
    // No "tableau layout:TshowAllTableau" section exists, so the per-class name reads from the
    // generic "tableau layout". The next line shows that the lookup adds no section.
    EXPECT_EQ(s.section("tableau layout:TshowAllTableau").value("x"), "1");
    EXPECT_EQ(s.sectionCount(), 1);
    // With neither the per-class nor the generic section present, findSection returns null.
    EXPECT_EQ(s.findSection("colors:TpedigreeTableau"), nullptr);
    // section() on the absent name creates an empty section, and the following line shows it is
    // created under the generic name "colors", not the per-class one.
    EXPECT_TRUE(s.section("colors:TpedigreeTableau").isEmpty());
    EXPECT_EQ(sectionNames(s), (QStringList{"tableau layout", "colors"}));
    // sectionLines on an absent per-class name gives an empty list.
    EXPECT_EQ(s.sectionLines("relationship:TrelationshipTableau"), QStringList());
}

TEST(ParameterSource, ConvertsAVersionOneFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    // A flat old-style file: no general header and no version key. Keys such as maleColor and
    // linkText use their old names, and old sections such as "report layout" still appear.
    TparameterSource old = parsed({"gedcom=C:\\trees\\x.ged", "focusID=I1", "maleColor=clRed", "linkText=Go",
                                   "prepositions=van", "NOTEphrase=[n: %]", "[report layout]", "IncludeItems=5",
                                   "[name format]", "NameFormat=2", "[suppress rules]", "SuppressRules=3",
                                   "PERSONphrase=someone"});
    // The old text is saved unchanged so that LoadFromFile meets it as a file and converts it
    // while loading.
    ASSERT_TRUE(old.SaveToFile(path));

    TparameterSource s;
    // The second argument ends up as general/D's defaultDialct.
    ASSERT_TRUE(s.LoadFromFile(path, "english"));
    EXPECT_FALSE(s.betterSave());
    // Conversion sets paramVersion=2 in general/P and splits keys between parameter (/P) and
    // dialect (/D) sections. maleColor becomes "malecolor" in colors, linkText becomes tableauText
    // in report layout/D, and prepositions becomes Prepositions in name format/D.
    EXPECT_EQ(s.section("general/P").value("paramVersion"), "2");
    EXPECT_EQ(s.section("general/P").value("gedcom"), "C:\\trees\\x.ged");
    EXPECT_EQ(s.section("general/P").indexOfName("traceID"), -1); // empty values leave no line
    EXPECT_EQ(s.section("general/D").value("defaultDialct"), "english");
    EXPECT_EQ(s.section("colors").value("malecolor"), "clRed");
    // The "report layout" section itself is gone. Its IncludeItems moves to "tableau layout",
    // which also gets an IncludeDefined value that the input never had.
    EXPECT_FALSE(s.hasSection("report layout"));
    EXPECT_EQ(s.section("tableau layout").value("IncludeItems"), "5");
    EXPECT_EQ(s.section("tableau layout").value("IncludeDefined"), "32639");
    EXPECT_EQ(s.section("report layout/D").value("tableauText"), "Go");
    EXPECT_EQ(s.section("report layout/D").value("NOTEphrase"), "[n: %]");
    EXPECT_EQ(s.section("name format/P").value("NameFormat"), "2");
    EXPECT_EQ(s.section("name format/D").value("Prepositions"), "van");
    EXPECT_EQ(s.section("suppress rules/P").value("SuppressRules"), "3");
    EXPECT_EQ(s.section("suppress rules/D").value("PERSONphrase"), "someone");
    // The converted source also gains each of these sections, although the old file has none of
    // them.
    for (const char *name : {"INDI conditions", "PRINT options", "date interpretation", "language", "tableau dimensions",
                             "tableau colors", "output files", "user name styles", "dictionaries",
                             "conditional phrases", "relationship", "phrases", "dates/places", "gedcom checks"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(s.hasSection(name));
    }

    // A current file is taken as it stands.
    TparameterSource current;
    // An empty source saves and loads without error.
    ASSERT_TRUE(current.SaveToFile(path));
    ASSERT_TRUE(current.LoadFromFile(path));
    // A file that already has general/P with version 2 is loaded as it stands: only its own two
    // sections, with no conversion and no added sections.
    TparameterSource v2 = parsed({"[general/P]", "ParamVersion=2", "[colors]"});
    ASSERT_TRUE(v2.SaveToFile(path));
    ASSERT_TRUE(current.LoadFromFile(path));
    EXPECT_EQ(sectionNames(current), (QStringList{"general/P", "colors"}));
}

TEST(ParameterSource, FailedReadOrWriteKeepsWhatIsThere)
{
    QTemporaryDir dir;
    TparameterSource s = parsed({"[colors]", "malecolor=clRed"});
    // Loading a file that does not exist fails with an error that names the file, and the sections
    // loaded before stay as they were.
    const Status read = s.LoadFromFile(dir.filePath("absent.txt"));
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().contains("absent.txt"));
    EXPECT_EQ(s.section("colors").value("malecolor"), "clRed");

    const QString path = dir.filePath("p.txt");
    ASSERT_TRUE(s.SaveToFile(path));
    // Writing into folders that do not exist fails, and the error names the file.
    const Status written = s.SaveToFile(dir.filePath("no/such/folder/p.txt"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error().contains("p.txt"));
}

TEST(ParameterSource, CopiesSections)
{
    // The source to copy from. "[empty]" is a header with no lines, used by the last row.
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
    // Without merge, the target section is replaced by the other's lines. With merge, keys already
    // present keep their values, even an empty one, and missing keys are appended. For a list key,
    // matched case-insensitively, "b,a" here and "c,A" there give "a,b,c": the values are joined
    // and sorted, and a repeat differing only in case appears once.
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
    // Each row starts from a new source that holds only `here` in the named section, so the rows
    // do not affect each other.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TparameterSource s;
        s.section(row.section).append(row.here);
        s.copySectionFrom(row.section, other, row.listKeys, row.merge);
        EXPECT_EQ(s.section(row.section).toStringList(), row.expected);
        // Copying from a section the other source lacks does not add it there.
        EXPECT_FALSE(other.hasSection("absent"));
    }

    TparameterSource tableaux = parsed({"[colors:TancestorTree]", "malecolor=clBlue", "[colors]", "x=1"});
    // `other` has no "colors:TancestorTree", so the target's per-class section is replaced by the
    // lines of `other`'s generic "colors". The target's own generic "colors" keeps x=1.
    tableaux.copyTableauSectionsFrom("colors:", other, false);
    EXPECT_EQ(tableaux.section("colors:TancestorTree").toStringList(), QStringList{"malecolor=clRed"});
    EXPECT_EQ(tableaux.section("colors").toStringList(), QStringList{"x=1"});
}

TEST(ParameterSections, OwnersWriteAndApplyInRankOrderWhateverTheRegistrationOrder)
{
    TparameterSections sections;
    QStringList applied;
    // Each owner's writer emits only its header and its applier records its name, so build shows
    // writing order and apply shows calling order.
    const auto owner = [&](ParameterPart part, int rank, const QString &name) {
        sections.add(
            part, rank, name, [name](StringList &lines) { lines.add("[" + name + "]"); },
            [&applied, name](TparameterSource &) { applied.append(name); });
    };
    // Registered deliberately out of order, to show that ordering comes from part and rank alone.
    owner(ParameterPart::dialect, SectionRank::conditionalPhrases, "conditional phrases");
    owner(ParameterPart::parameter, SectionRank::globals, "settings P");
    owner(ParameterPart::dialect, SectionRank::globals, "settings D");
    owner(ParameterPart::parameter, SectionRank::tableaux, "tableaux");
    owner(ParameterPart::dialect, SectionRank::languageRules, "language");
    owner(ParameterPart::parameter, SectionRank::dateInterpretation, "date interpretation");

    TparameterSource built;
    sections.build(built);
    // Build writes the parameter part first and then the dialect part, each by ascending rank.
    EXPECT_EQ(sectionNames(built), (QStringList{"settings P", "date interpretation", "tableaux", "settings D", "language",
                                  "conditional phrases"}));
    TparameterSource s;
    // Applying the dialect part calls only the dialect owners, again in rank order.
    sections.apply(ParameterPart::dialect, s);
    EXPECT_EQ(applied, (QStringList{"settings D", "language", "conditional phrases"}));

    bool missing = true;
    int repaired = 0;
    // A required group has a test that reports it missing and a repair function. The
    // report-phrases group has no repair.
    sections.addRequired(RequiredGroup::privacyPhrases, [&] { return missing; }, [&](TparameterSource &) { ++repaired; });
    sections.addRequired(RequiredGroup::reportPhrases, [] { return true; }, nullptr);
    // missingGroups lists reportPhrases before privacyPhrases, the reverse of their registration.
    EXPECT_EQ(sections.missingGroups(), (std::vector{RequiredGroup::reportPhrases, RequiredGroup::privacyPhrases}));
    // Repair calls the group's function only while its test reports it missing, so the call after
    // missing=false adds nothing and the count stays 1.
    sections.repair(RequiredGroup::privacyPhrases, s);
    missing = false;
    sections.repair(RequiredGroup::privacyPhrases, s);
    EXPECT_EQ(repaired, 1);
}

namespace {

// Owners of a few sections, as the program registers them: the settings in both parts, and a
// relationship chart that writes its targets only when it has some.
struct KeepingOwners {
    TparameterSections sections;
    bool chartHasTargets = true;

    // The class order given here decides the order of per-class tableau sections in the built
    // output. Two owners sit at the globals rank, one in each part.
    KeepingOwners()
    {
        sections.setTableauClasses({"TpedigreeTableau", "TancestorTree", "TrelationshipTableau"});
        owner(ParameterPart::parameter, SectionRank::globals, {"general/P", "colors"});
        owner(ParameterPart::dialect, SectionRank::globals, {"general/D", "phrases"});
    }
    // `writes` off: the owner leaves its sections out of the file (a chart without targets).
    void owner(ParameterPart part, int rank, const QStringList &names, const bool *writes = nullptr)
    {
        // The owner's name is its section names joined by '+'. The last lambda claims a section
        // name case-insensitively, which is why the read "[COLORS]" is dropped in the next test.
        sections.add(
            part, rank, names.join('+'),
            [names, writes](StringList &lines) {
                // With `writes` pointing at false the owner writes nothing but still claims its
                // names, so a kept copy from the file is not written in its place either.
                if (writes && !*writes)
                    return;
                for (const QString &name : names)
                    lines.append({"[" + name + "]", "by=owner"});
            },
            nullptr, [names](const QString &name) { return names.contains(name, Qt::CaseInsensitive); });
    }
    // Builds from the owners plus the sections kept from the last apply, and returns the written
    // lines.
    QStringList build()
    {
        TparameterSource built;
        sections.build(built);
        return built.toLines();
    }
};

} // namespace

TEST(ParameterSections, SectionsNoOwnerWritesComeBackInTheirPlace)
{
    KeepingOwners o;
    TparameterSource read = parsed({
        "[mystery]", "first=1",                                  // before everything: stays first
        "[general/P]", "by=file",
        "[notes of my own]", "n=1", "", "n=2",                   // unknown: stays after general/P
        "[output files:TancestorTree]", "PframesFile=a.htm",     // a tableau's, in class order
        "[colors]", "by=file",
        "[COLORS]", "duplicate=dropped",                         // an owner's name: the owner writes it
        "[tableau dimensions:TancestorTree]", "fontsize=12",
        "[relationship:TrelationshipTableau]", "relationships=I1,I2",
        "[tableau layout:TpedigreeTableau]", "NrOfGenerations=5",
        "[tableau dimensions]", "fontsize=10",                   // generic: before every class
        "[conditional phrases]", "CONVENTION = MARRIAGE", " ",
        "[general/D]", "by=file",
        "[language]", "LanguageRules=\"a a=an a\"",
        "[tail]", "t=1",                                         // unknown, after a kept one
    });
    // Both parts are applied so that every section nobody claims is kept for the next build.
    o.sections.apply(ParameterPart::parameter, read);
    o.sections.apply(ParameterPart::dialect, read);
    // Kept sections stay in their place: "[mystery]" stays first and "[notes of my own]" stays
    // after general/P, inner blank line included. Tableau sections come generic first, then by the
    // class order set in the constructor. The owners' own sections carry by=owner.
    EXPECT_EQ(o.build(), (QStringList{
        "[mystery]", "first=1", "",
        "[general/P]", "by=owner", "",
        "[notes of my own]", "n=1", "", "n=2", "",
        "[colors]", "by=owner", "",
        "[tableau dimensions]", "fontsize=10", "",
        "[tableau layout:TpedigreeTableau]", "NrOfGenerations=5", "",
        "[tableau dimensions:TancestorTree]", "fontsize=12", "",
        "[output files:TancestorTree]", "PframesFile=a.htm", "",
        "[relationship:TrelationshipTableau]", "relationships=I1,I2", "",
        "[general/D]", "by=owner", "",
        "[phrases]", "by=owner", "",
        "[language]", "LanguageRules=\"a a=an a\"", "",
        "[tail]", "t=1", "",
        "[conditional phrases]", "CONVENTION = MARRIAGE", " ", "",
    }));

    // Once an owner exists it writes its own sections, also by leaving one out.
    o.owner(ParameterPart::dialect, SectionRank::languageRules, {"language"});
    // A relationship owner that writes its section only while chartHasTargets is true.
    o.owner(ParameterPart::parameter, SectionRank::tableaux, {"relationship:TrelationshipTableau"}, &o.chartHasTargets);
    QStringList built = o.build();
    // Now that owners exist for "language" and the relationship section, the kept copies are
    // dropped. The owners' versions replace them and "[language]" appears once.
    EXPECT_FALSE(built.contains("LanguageRules=\"a a=an a\""));
    EXPECT_EQ(built.count("[language]"), 1);
    EXPECT_FALSE(built.contains("relationships=I1,I2"));
    o.chartHasTargets = false;
    // With targets off, the section is left out entirely rather than taken from the kept copy.
    EXPECT_FALSE(o.build().contains("[relationship:TrelationshipTableau]"));

    // Applying one part replaces the kept sections of that part only.
    TparameterSource dialectOnly = parsed({"[general/D]", "[extra]", "e=1"});
    // Applying only the dialect part drops the kept dialect sections, "[conditional phrases]" and
    // "[tail]" (read after general/D), and keeps the new "[extra]". Kept parameter sections such
    // as "[mystery]" stay.
    o.sections.apply(ParameterPart::dialect, dialectOnly);
    built = o.build();
    EXPECT_FALSE(built.contains("[conditional phrases]"));
    EXPECT_FALSE(built.contains("[tail]"));
    EXPECT_TRUE(built.contains("[extra]"));
    EXPECT_TRUE(built.contains("[mystery]"));
    EXPECT_TRUE(built.contains("[output files:TancestorTree]"));
}
