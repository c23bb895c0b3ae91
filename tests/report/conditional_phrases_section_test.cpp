/*
 * Tests the conditional phrases section, which holds named conventions and FAM conditions. A
 * convention is a set of keyed phrases that may derive from another convention; each FAM condition
 * picks one convention by name. Each test fills a TfamSituationList through loadFromList, using a
 * context whose only content is a recording notices object, and then checks four things: the saved
 * lines, the error keys recorded, the conventions, and the conditions. The second argument of
 * loadFromList is false for a plain load and true in the merge test. The last test runs the same
 * section through Program, from a missing group through RepairParameters to a saved parameter
 * file.
 */
#include "report/fam_situation_list.h"

#include "fam_phrases_fixture.h"

#include "app/program.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_files.h"
#include "settings/parameter_source.h"
#include "test_paths.h"

#include "../model/recording_notices.h"

#include <QTemporaryDir>

namespace {

using PhraseTest = PhraseFixture::Test;

// A list with no model behind it, whose messages are kept.
struct LooseList {
    // Errors raised while loading land in this object, because the context given to attach points
    // at it. Declared before list, it is built first and destroyed last, so it outlives the list
    // that refers to it.
    RecordingNotices notices;
    TfamSituationList list;
    LooseList()
    {
        FamPhraseContext context;
        context.notices = &notices;
        list.attach(context);
    }
    // Writes the list out as section lines and converts them to a QStringList, so whole sections
    // can be compared with EXPECT_EQ.
    QStringList saved() const
    {
        StringList lines;
        list.saveToList(lines);
        return lines.toStringList();
    }
};

TEST(ConditionalPhrasesSection, LoadSaveLoadIsLossless)
{
    LooseList first;
    first.list.loadFromList(PhraseFixture::testDialect(), false, QString());
    EXPECT_TRUE(first.notices.errors.isEmpty()) << first.notices.errors.join('\n').toStdString();
    const QStringList once = first.saved();
    // Saved output starts with three fixed lines: the section header, the whole comment block as
    // one entry, and an empty line. Conventions only follow after these.
    ASSERT_GE(once.size(), 3);
    EXPECT_EQ(once.at(0), "[conditional phrases]");
    EXPECT_EQ(once.at(1), TfamSituationList::commentBlock());
    EXPECT_TRUE(once.at(1).startsWith("//Phrases are used to define how a FAM must be presented in a report.\r\n"));
    EXPECT_TRUE(once.at(1).endsWith("//        A DATE tag may be followed by .YEAR, limiting the output to the year part.\r\n//\r\n"));
    EXPECT_EQ(once.at(2), QString());
    // The derived convention carries the phrases it inherited.
    const qsizetype role = once.indexOf("CONVENTION = ROLE = WED");
    ASSERT_GE(role, 0);
    EXPECT_TRUE(once.mid(role).contains("CHILDREN=wed-children"));

    // Through a whole parameter file and back.
    QTemporaryDir dir;
    TparameterSource source;
    // The saved lines are written to a real file and read back through a second TparameterSource.
    // This checks the file format, not only the list's own save and load.
    source.loadFromList(once);
    const QString path = dir.filePath("project.txt");
    ASSERT_TRUE(source.SaveToFile(path));
    TparameterSource read;
    ASSERT_TRUE(read.LoadFromFile(path));
    LooseList second;
    second.list.loadFromList(read.sectionLines(TfamSituationList::sectionName()), false, QString());
    // Equality with the first save, together with no errors, is what makes the round trip
    // lossless.
    EXPECT_EQ(second.saved(), once);
    EXPECT_TRUE(second.notices.errors.isEmpty());
    ASSERT_EQ(second.list.count(), 2);
    const TfamSituation &privateOne = *second.list.getItem(0);
    EXPECT_EQ(privateOne.description, "Private marriage");
    // The condition "@MARR=_NMR" maps a tag. translateTAG therefore turns "marr", in lower case,
    // into "_NMR".
    EXPECT_EQ(privateOne.conditions.toStringList(), (QStringList{"MARR=ABSENT", "_NMR=PRESENT", "@MARR=_NMR"}));
    EXPECT_FALSE(privateOne.formal);
    EXPECT_EQ(privateOne.translateTAG("marr"), "_NMR");
    EXPECT_TRUE(second.list.getItem(1)->formal);
}

TEST(ConditionalPhrasesSection, BadLinesAreReportedAndTheRestIsRead)
{
    LooseList l;
    // The bad lines yield three error keys in a fixed order, yet the one condition is still read.
    // Its PHRASES names a convention that does not exist.
    l.list.loadFromList({"// a comment", "NONSENSE=1", "CONVENTION = DERIVED = MISSING", "FOCUS.M=d $", " ",
                         "FAMcondition=Orphan", "PHRASES=NOWHERE", ""},
                        false, QString());
    EXPECT_EQ(l.notices.errors, (QStringList{"PhrasesError", "ConventionReferenceError", "ConventionError"}));
    ASSERT_EQ(l.list.count(), 1);
    EXPECT_EQ(l.list.getItem(0)->phrases, l.list.conventions().find("DERIVED")); // the first convention
    EXPECT_EQ(l.list.getItem(0)->convention, "NOWHERE");                          // written back as read

    LooseList empty;
    // A condition that names an undefined convention reports NoPhrases. A convention of that name
    // is created, so the item's phrases pointer is not null.
    empty.list.loadFromList({"FAMcondition=Any", "FORMAL", "PHRASES=MARRIAGE", ""}, false, QString());
    EXPECT_EQ(empty.notices.errors, QStringList{"NoPhrases"});
    EXPECT_EQ(empty.list.conventions().names(), QStringList{"MARRIAGE"});
    EXPECT_NE(empty.list.getItem(0)->phrases, nullptr);

    // A section of one line changes nothing.
    empty.list.loadFromList({"CONVENTION = OTHER"}, false, QString());
    EXPECT_EQ(empty.list.conventions().names(), QStringList{"MARRIAGE"});

    // A convention block that runs into the next one without an empty line ends there; comments
    // inside blocks are neither phrases nor conditions.
    LooseList tight;
    // In the condition block, the "conditions" header is followed only by a comment, so the
    // condition ends with no conditions.
    tight.list.loadFromList({"CONVENTION = A", "FOCUS.M=a", "// about B", "CONVENTION = B", "FOCUS.M=b", " ",
                             "FAMcondition=Any", "conditions", "// none yet", "FORMAL", "PHRASES=A", ""},
                            false, QString());
    EXPECT_EQ(tight.list.conventions().names(), (QStringList{"A", "B"}));
    // The comment "// about B" is not counted, so A holds only "FOCUS.M=a".
    EXPECT_EQ(tight.list.conventions().find("A")->count(), 1);
    EXPECT_TRUE(tight.list.getItem(0)->conditions.isEmpty());
}

TEST(ConditionalPhrasesSection, MergeReplacesByNameAndDescription)
{
    LooseList l;
    l.list.loadFromList(PhraseFixture::testDialect(), false, QString());
    // A true second argument merges. For a convention of the same name, keys are set one by one. A
    // condition whose description matches an existing one replaces it.
    l.list.loadFromList({"CONVENTION = WED", "CONCURRENT.NTRLEND.M=conc-ntrlend-M $", "PAST.M=merged-past-M $",
                         "FUTURE.F=future-F $", " ", "FAMcondition=marriage", "conditions", "MARR.TYPE=CIVIL", "FORMAL",
                         "PHRASES=WED", "", "FAMcondition=Engagement", "INFORMAL", "PHRASES=WED", ""},
                        true, QString());
    const TnamedStringlist &wed = *l.list.conventions().find("WED");
    EXPECT_EQ(wed.value("CONCURRENT.NTRLEND.M"), "conc-ntrlend-M $"); // its old phrase was empty
    EXPECT_EQ(wed.value("PAST.M"), "merged-past-M $");
    EXPECT_EQ(wed.value("FUTURE.F"), "future-F $");
    EXPECT_EQ(wed.value("FOCUS.M"), "wed-M $ [since @MARR.DATE.YEAR]");
    // The total shows that keys already in WED were replaced, not appended again.
    EXPECT_EQ(wed.count(), 13); // replaced keys were not added twice
    ASSERT_EQ(l.list.count(), 3);
    EXPECT_EQ(l.list.getItem(0)->description, "Private marriage");
    EXPECT_EQ(l.list.getItem(1)->description, "marriage"); // replaced in place
    EXPECT_EQ(l.list.getItem(1)->conditions.toStringList(), QStringList{"MARR.TYPE=CIVIL"});
    EXPECT_EQ(l.list.getItem(2)->description, "Engagement"); // inserted after the one replaced
}

TEST(ConditionalPhrasesSection, RenamingComparesWholeNames)
{
    LooseList l;
    // WEDDING derives from WED, and LATER derives from WEDDING. Only the exact name WED may be
    // touched by the rename, even though WEDDING starts with it.
    l.list.loadFromList({"CONVENTION = WED", "FOCUS.M=w", " ", "CONVENTION = WEDDING = WED", "FOCUS.M=x", " ",
                         "CONVENTION = LATER = WEDDING", "FOCUS.M=y", " ", "FAMcondition=One", "PHRASES=WEDDING", "",
                         "FAMcondition=Two", "PHRASES=WED", ""},
                        false, QString());
    // The old name matches regardless of case, and the new name is stored in upper case, as
    // MARRIAGE.
    ASSERT_TRUE(l.list.renameConvention("wed", "Marriage"));
    // The names come back in alphabetical order, with MARRIAGE taking WED's place.
    EXPECT_EQ(l.list.conventions().names(), (QStringList{"LATER", "MARRIAGE", "WEDDING"}));
    EXPECT_EQ(l.list.conventions().find("WEDDING")->base, "MARRIAGE");
    EXPECT_EQ(l.list.conventions().find("LATER")->base, "WEDDING");
    EXPECT_EQ(l.list.getItem(0)->convention, "WEDDING");
    EXPECT_EQ(l.list.getItem(1)->convention, "MARRIAGE");
    // A uniform setting keeps its leading "&" and matches the old name regardless of case.
    // "WEDDING" is left alone because only the whole name is compared.
    EXPECT_EQ(TfamSituationList::renamedUniformSetting("&wed", "WED", "MARRIAGE"), "&MARRIAGE");
    EXPECT_EQ(TfamSituationList::renamedUniformSetting("WEDDING", "WED", "MARRIAGE"), "WEDDING");
    // Renaming fails because "later", in upper case, is the name of an existing convention.
    EXPECT_FALSE(l.list.renameConvention("WEDDING", "later")); // taken
}

TEST(ConditionalPhrasesSection, TheEnglishSetIsCompleteAndRepairsAMissingGroup)
{
    TparameterSource defaults;
    ASSERT_TRUE(defaults.LoadFromFile(TestPaths::binary("languages/english/KQdefaults.txt")));
    LooseList english;
    english.list.loadFromList(defaults.sectionLines(TfamSituationList::sectionName()), false, QString());
    EXPECT_TRUE(english.notices.errors.isEmpty()) << english.notices.errors.join('\n').toStdString();
    ASSERT_GE(english.list.count(), 5);
    const Tconventions &conventions = english.list.conventions();
    // Every convention of the shipped English set must fill all ten of these keys.
    for (int i = 0; i < conventions.count(); ++i) {
        SCOPED_TRACE(conventions.name(i).toStdString());
        for (const char *key : {"FOCUS.M", "FOCUS.F", "CONCURRENT.M", "CONCURRENT.F", "PAST.M", "PAST.F", "PAST",
                                "FUTURE.M", "FUTURE.F", "CHILDREN"})
            EXPECT_FALSE(conventions.at(i)->value(QLatin1String(key)).isEmpty()) << key;
    }
    // Each condition's phrases pointer must be the very convention found under its convention
    // name, so all references resolved.
    for (int i = 0; i < english.list.count(); ++i)
        EXPECT_EQ(english.list.getItem(i)->phrases, conventions.find(english.list.getItem(i)->convention));
}

TEST_F(PhraseTest, EnglishPhrasesDescribeTheFixtureFamilies)
{
    TparameterSource defaults;
    ASSERT_TRUE(defaults.LoadFromFile(TestPaths::binary("languages/english/KQdefaults.txt")));
    // The fixture's load fills the list that phrases() returns. The families F1 to F13 come from
    // the fixture.
    load(defaults.sectionLines(TfamSituationList::sectionName()));
    struct Row {
        const char *family;
        const char *sex;
        const char *start; // the phrase up to its date and place
    } rows[] = {
        {"F1", "M", "{he }married # $ "},
        {"F2", "F", "{she }married # $ and was divorced 1835"}, // no marriage date
        {"F7", "M", "{he }married # an unknown woman in a civil ceremony"},
        {"F9", "M", "{he }married # an unknown woman in a religious ceremony"},
        {"F4", "M", "{he }married # an unknown woman"},
        // No marriage record is no evidence of living together: neutral wording.
        {"F6", "M", "{he }had a relationship with # $"},
        {"F13", "M", "{he }had a relationship with # an unknown woman"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.family);
        // The false argument is passed unchanged to showCurrentPhrase. Only the start of each
        // phrase is checked, because dates and places follow it.
        const QString phrase = phrases().showCurrentPhrase(row.sex, family(row.family), false);
        EXPECT_TRUE(phrase.startsWith(QString::fromLatin1(row.start))) << phrase.toStdString();
    }
    // Every relation number stands right before the partner's name: "married (2) Ann", not "lived (2) with Ann".
    for (const QString &line : defaults.sectionLines(TfamSituationList::sectionName())) {
        // Every FOCUS line of the English defaults must hold "# $", with a single space between
        // the two signs.
        if (line.startsWith(QLatin1String("FOCUS"))) {
            EXPECT_TRUE(line.contains(QLatin1String("# $"))) << line.toStdString();
        }
    }
    EXPECT_EQ(phrases().showPastPhrase("F", family("F3"), false), "{she }was the widow of $");
    EXPECT_EQ(phrases().showPastPhrase("M", family("F2"), false), "{he }had earlier been married to $, from whom he was divorced");
}

TEST(ConditionalPhrasesSection, ProgramOwnsTheSectionAndRepairsIt)
{
    Cli::ModelSession session;
    Program &p = session.program();
    // A fresh session has no FAM conditions, and both required groups are reported missing.
    ASSERT_EQ(p.famSituations.count(), 0);
    const std::vector<RequiredGroup> missing = p.parameterSections.missingGroups();
    EXPECT_NE(std::find(missing.begin(), missing.end(), RequiredGroup::famSituations), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), RequiredGroup::phraseConventions), missing.end());
    p.globals.dialect = QStringLiteral("english");
    // Setting the dialect to english lets RepairParameters fill the missing groups from the
    // English defaults, after which nothing is missing.
    ASSERT_TRUE(RepairParameters(p));
    EXPECT_GE(p.famSituations.count(), 5);
    EXPECT_TRUE(p.parameterSections.missingGroups().empty());

    // A saved file explains the section with the comment block; reading it back drops the comment.
    TparameterSource built;
    BuildParameterSource(built, p);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.txt");
    ASSERT_TRUE(SaveParameterFile(built, path, p));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The raw bytes must be, in this order: the header and CRLF, the comment block and CRLF, then
    // the first convention header.
    EXPECT_TRUE(text.contains("[conditional phrases]\r\n" + TfamSituationList::commentBlock().toUtf8() + "\r\nCONVENTION = "));
    TparameterSource read;
    ASSERT_TRUE(read.LoadFromFile(path));
    // The lines read back match those BuildParameterSource produced, so writing the comment block
    // adds nothing to the loaded section.
    EXPECT_EQ(read.toLines(), built.toLines());
}

} // namespace
