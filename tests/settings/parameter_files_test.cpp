/*
 * Tests for project parameter files: building a parameter source from a Program's live settings,
 * saving and opening it, listing and repairing missing setting groups from a report language's
 * defaults, guessing the dialect, and making a defaults source without project data. Each test
 * makes its own ProjectProgram in a temporary folder, so written files, preferences and
 * application data never leak between tests. A second ProjectProgram acts as a fresh session that
 * opens what the first one saved. The last test checks how ProjectPaths::resolve maps stored
 * Windows-style paths onto files in a working folder.
 */
#include "settings/parameter_files.h"

#include "settings/dialects.h"
#include "settings/label_setting.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_source.h"
#include "settings/project_paths.h"

#include "app/program.h"
#include "foundation/qstring_printer.h"
#include "foundation/text_file.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program with the shipped dialects and UI texts and folders of its own.
struct ProjectProgram {
    // Declared before program, so on destruction the Program goes first and the folder is removed
    // only after it.
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    ProjectProgram()
    {
        ProgramOptions o;
        // The folder of the test binary, where the shipped dialects and UI texts are found.
        o.programFolder = TestPaths::binary(QString());
        // Data and temporary folders live inside dir, so SaveApplicationData and preferences
        // written by a test stay in its temporary folder.
        o.applicationDataFolder = dir.filePath("data");
        o.temporaryFolder = dir.filePath("tmp");
        program = std::make_unique<Program>(o);
        // The English UI texts; later checks compare messages against p.uiText, which reads them.
        program->ui.LoadFromFile(program->folders.englishUI + "UID.EN");
        // Tableaux are needed before building sources, which read currentTableau (see tableauType
        // in DefaultsSourceDropsProjectData).
        program->createTableaux();
        // As after start-up, which always applies a project: the defaults made of UI texts are set.
        TparameterSource nothing;
        program->globals.LoadFromDIALECTlist(nothing);
        program->globals.LoadFromPARAMlist(nothing);
    }
    Program &p() { return *program; }
    // Path of the English dialect's defaults file, used throughout as a complete project.
    QString englishDefaults() const { return dialectDefaultsFile(program->folders.dialects, "english"); }
};

} // namespace

TEST(ParameterFiles, BuildSaveLoadAndBuildAgainGiveTheSameLines)
{
    ProjectProgram t;
    Program &p = t.p();
    // A complete project: opening it has nothing to fill.
    TparameterSource english;
    // Starting from complete defaults means the later load has no missing groups to fill, so the
    // rebuilt lines can match exactly.
    ASSERT_TRUE(english.LoadFromFile(t.englishDefaults()));
    ApplyParameterSource(english, p);
    // Values that differ from the defaults, including a Windows path and an extra month mapping,
    // so the round trip is seen to carry edits and not just defaults.
    p.globals.checkAI = true;
    p.globals.BIRTphrase = "born @";
    p.globals.gedcom = "C:\\trees\\x.ged";
    p.dateInterpretor.gedcomMonths.add("Maerz=MAR");

    TparameterSource built;
    BuildParameterSource(built, p);
    // A source just built from the live settings counts as unchanged.
    EXPECT_FALSE(ParametersChanged(built, p));
    const QString path = t.dir.filePath("project.txt");
    ASSERT_TRUE(SaveParameterFile(built, path, p));
    // A successful save puts the saved path first in the recent files.
    EXPECT_EQ(p.preferences.recentFiles.value(0), path);

    ProjectProgram fresh;
    Program &q = fresh.p();
    ASSERT_TRUE(LoadParameterFile(path, q));
    EXPECT_EQ(q.preferences.parameters, path);
    // Opening sets preferences.parameters but does not add the file to the recent files;
    // AddCurrentFile does that separately (see TheFileInUseIsStoredInFull).
    EXPECT_FALSE(q.preferences.recentFiles.contains(path));
    EXPECT_EQ(q.globals.gedcom, "C:\\trees\\x.ged"); // kept as written
    EXPECT_TRUE(q.dateInterpretor.gedcomMonths.toStringList().contains("Maerz=MAR"));
    TparameterSource again;
    BuildParameterSource(again, q);
    EXPECT_EQ(again.toLines().join(u'\n').toStdString(), built.toLines().join(u'\n').toStdString());
    // Opening keeps the source as read in q.parameterSource, and it equals a fresh build, so
    // ParametersChanged reports false right after opening.
    EXPECT_EQ(q.parameterSource.toLines().join(u'\n').toStdString(), again.toLines().join(u'\n').toStdString());
    EXPECT_FALSE(ParametersChanged(q.parameterSource, q));

    q.globals.checkSEX = false;
    EXPECT_TRUE(ParametersChanged(q.parameterSource, q));
    // An empty source never matches live settings, so it counts as changed.
    EXPECT_TRUE(ParametersChanged(TparameterSource(), q));
}

TEST(ParameterFiles, UnreadableOrUnwritableFilesChangeNothing)
{
    ProjectProgram t;
    Program &p = t.p();
    p.globals.checkAI = true;
    BuildParameterSource(p.parameterSource, p);
    const QStringList before = p.parameterSource.toLines();

    // A missing file returns false and leaves both the live settings and the stored source as they
    // were, adding exactly one message that names the file.
    EXPECT_FALSE(LoadParameterFile(t.dir.filePath("absent.txt"), p));
    EXPECT_TRUE(p.globals.checkAI);
    EXPECT_EQ(p.parameterSource.toLines(), before);
    ASSERT_EQ(p.messages.count(), 1);
    EXPECT_TRUE(p.messages.lines().at(0).contains("absent.txt"));

    QDir().mkdir(t.dir.filePath("blocked"));
    // A folder in the place of the temporary file's target: the rename fails, the folder stays.
    const Status failed = SaveParameterFile(p.parameterSource, t.dir.filePath("blocked"), p);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(QFileInfo(t.dir.filePath("blocked")).isDir());
    // A failed save leaves the recent files alone.
    EXPECT_FALSE(p.preferences.recentFiles.contains(t.dir.filePath("blocked")));
}

TEST(ParameterFiles, MissingGroupsAreListedAndRepairedFromTheDialectDefaults)
{
    ProjectProgram t;
    Program &p = t.p();
    TparameterSource defaults;
    ASSERT_TRUE(defaults.LoadFromFile(t.englishDefaults()));
    ApplyParameterSource(defaults, p);
    EXPECT_EQ(missingParameterGroups(p), QStringList());
    EXPECT_EQ(ListMissingParameters(p), QString());

    // Clearing two phrases and the date qualifiers empties three groups; NOSEXphrase belongs to
    // "Layout - Privacy rules", as the expected list shows.
    p.globals.DEATphrase.clear();
    p.globals.NOSEXphrase.clear();
    p.dateInterpretor.gedcomQualifiers.clear();
    EXPECT_EQ(missingParameterGroups(p), (QStringList{"Options - Report phrases (Personal life events & Children)",
                                                     "Layout - Privacy rules", "Options - Gedcom date translation"}));
    // The HTML form indents each group with four &nbsp; and puts "&nbsp;<br>" between groups:
    // three groups give two separators.
    EXPECT_TRUE(ListMissingParameters(p).startsWith("&nbsp;&nbsp;&nbsp;&nbsp;Options - Report"));
    EXPECT_EQ(ListMissingParameters(p).count("&nbsp;<br>"), 2);

    p.globals.dialect = "?";
    p.preferences.defaultDialect.clear();
    // With an unknown dialect and no default dialect, repair has no defaults to read, fails and
    // fills nothing.
    EXPECT_FALSE(RepairParameters(p));
    EXPECT_EQ(missingParameterGroups(p).size(), 3);

    // globals.dialect is still "?", so the repair below can only take its defaults from the
    // default dialect.
    p.preferences.defaultDialect = "english";
    p.globals.BIRTphrase = "mine";
    ASSERT_TRUE(RepairParameters(p));
    EXPECT_EQ(missingParameterGroups(p), QStringList());
    EXPECT_EQ(p.globals.DEATphrase, "{he }died @/{she }died @");
    EXPECT_EQ(p.globals.BIRTphrase, "mine"); // only the empty phrases are filled
    EXPECT_EQ(p.globals.NOSEXphrase, "a child");
    // The qualifiers group is refilled too: "about" maps to ABT again.
    EXPECT_EQ(p.dateInterpretor.QualifierOf(u"about"), "ABT");
}

// Opening a project that names only a few texts: the groups it lacks are listed as read, then the
// rest comes from its report language in memory (not the built-in values, nor the phrases of the
// project open before). From then on they are ordinary settings: build and apply give the same
// settings, a save writes them, and the defaults made of them are complete.
TEST(ParameterFiles, WhatAProjectLeavesOutIsListedThenFilledFromItsReportLanguage)
{
    ProjectProgram t;
    Program &p = t.p();
    // An earlier project's family phrases with an OLD convention; the checks below show they are
    // replaced, not kept.
    p.famSituations.loadFromList({"CONVENTION = OLD", "FOCUS.M=old $", " ", "FAMcondition=Old", "FORMAL", "PHRASES=OLD", ""},
                                 false, QString());
    const QString path = t.dir.filePath("few.txt");
    // A project naming only a birth phrase, a uniform phrasing and one date-place text; every
    // other group is missing.
    ASSERT_TRUE(TextFile::writeText(path, "[general/P]\nparamVersion=2\n[phrases]\nBIRTphrase={he }came into the world @\nuniformPhrasing=PARTNERS\n"
                                      "[dates/places]\nRepeatNoDatePlace=in the same place\n"));
    QString missingAsRead;
    // The third argument receives the missing groups as they were when read, before they are
    // filled.
    ASSERT_TRUE(LoadParameterFile(path, p, &missingAsRead));
    EXPECT_TRUE(missingAsRead.contains(p.uiText("MissingFamPhrases"))) << missingAsRead.toStdString();
    EXPECT_TRUE(missingAsRead.contains(p.uiText("MissingPrivacyPhrases")));
    // After opening, the gaps are already filled, so nothing is missing any more.
    EXPECT_EQ(missingParameterGroups(p), QStringList());
    EXPECT_EQ(p.globals.BIRTphrase, "{he }came into the world @"); // the project's own
    EXPECT_EQ(p.globals.repeatNoDatePlace, "in the same place");
    EXPECT_EQ(p.globals.BAPTphrase, "{he was }baptised @/{she was }baptised @");
    EXPECT_EQ(p.globals.datePlaceStyle, "@D in @P");
    EXPECT_EQ(p.famSituations.conventions().indexOf("OLD"), -1);
    EXPECT_GE(p.famSituations.conventions().indexOf("MARRIAGE"), 0);
    // uniformPhrasing=PARTNERS from the file is applied to the language's family phrases, so the
    // first item takes the PARTNERS convention.
    ASSERT_TRUE(p.famSituations.forcedUniform()); // the project's uniform phrasing, on the language's phrases
    EXPECT_EQ(p.famSituations.getItem(0)->convention, "PARTNERS");

    // Build and apply again (a settings window's Undo) changes nothing.
    TparameterSource built;
    BuildParameterSource(built, p);
    // Applying the source just built must not bring the gaps back or alter the filled texts.
    ApplyParameterSource(built, p);
    EXPECT_EQ(missingParameterGroups(p), QStringList());
    EXPECT_EQ(p.globals.BAPTphrase, "{he was }baptised @/{she was }baptised @");
    EXPECT_EQ(p.globals.repeatDatePlace, "@D there");
    TparameterSource rebuilt;
    BuildParameterSource(rebuilt, p);
    EXPECT_EQ(rebuilt.toLines().join(u'\n').toStdString(), built.toLines().join(u'\n').toStdString());

    // A save writes what is live; opened again, the project reads the same and lacks nothing.
    const QString text = built.toLines().join(u'\n');
    EXPECT_TRUE(text.contains("BIRTphrase={he }came into the world @"));
    EXPECT_TRUE(text.contains("baptised"));
    EXPECT_TRUE(text.contains("CONVENTION = MARRIAGE"));
    const QString again = t.dir.filePath("again.txt");
    ASSERT_TRUE(SaveParameterFile(built, again, p));
    ProjectProgram fresh;
    Program &q = fresh.p();
    QString missingAgain;
    ASSERT_TRUE(LoadParameterFile(again, q, &missingAgain));
    // The saved file was complete, so reopening it reports no missing groups.
    EXPECT_EQ(missingAgain, QString());
    EXPECT_EQ(q.globals.BAPTphrase, p.globals.BAPTphrase);

    // "Save default parameters" writes complete groups.
    TparameterSource defaults;
    MakeDefaultsSource(defaults, p);
    ProjectProgram other;
    // A fresh program given only these defaults lacks nothing and gets the same death phrase.
    ApplyParameterSource(defaults, other.p());
    EXPECT_EQ(missingParameterGroups(other.p()), QStringList());
    EXPECT_EQ(other.p().globals.DEATphrase, p.globals.DEATphrase);
}

TEST(ParameterFiles, RepairReadsOnlyADialectOfTheLanguagesFolder)
{
    // A defaults file planted outside the languages folder, with a phrase of its own.
    ProjectProgram t;
    Program &p = t.p();
    TparameterSource defaults;
    ASSERT_TRUE(defaults.LoadFromFile(t.englishDefaults()));
    ApplyParameterSource(defaults, p);
    const QString elsewhere = t.dir.filePath("elsewhere/x");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // A defaults file outside the languages folder whose death phrase is PLANTED; if repair ever
    // read it, DEATphrase would no longer stay empty.
    QFile planted(elsewhere + "/KQdefaults.txt");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("[phrases]\nDEATphrase=PLANTED\n");
    planted.close();
    // A relative path from the dialects folder to the planted folder; it starts with "../", so it
    // climbs out of the languages folder.
    const QString climb = QDir(p.folders.dialects).relativeFilePath(elsewhere);
    ASSERT_TRUE(climb.startsWith("../"));

    // Four dialect names that are not plain entries of the languages folder: a climbing relative
    // path, an absolute path, a path that climbs back into english, and "."; each is refused with
    // one new message and no phrase filled.
    for (const QString &dialect : {climb, elsewhere, QStringLiteral("english/../english"), QStringLiteral(".")}) {
        SCOPED_TRACE(dialect.toStdString());
        p.globals.dialect = dialect;
        p.globals.DEATphrase.clear();
        const qsizetype messagesBefore = p.messages.lines().size();
        EXPECT_FALSE(RepairParameters(p));
        EXPECT_EQ(p.globals.DEATphrase, "");
        ASSERT_EQ(p.messages.lines().size(), messagesBefore + 1);
        EXPECT_TRUE(p.messages.lines().last().contains("is not one of the report languages"));
    }
    // The dialect list ignores letter case, as parameter files written elsewhere may differ in it.
    p.globals.dialect = "English";
    ASSERT_TRUE(RepairParameters(p));
    EXPECT_EQ(p.globals.DEATphrase, "{he }died @/{she }died @");
}

TEST(ParameterFiles, GuessesTheDialectFromItsDefaults)
{
    ProjectProgram t;
    Program &p = t.p();
    // Both shipped dialects are listed, in this order.
    EXPECT_EQ(ListDialects(p.folders.dialects), (QStringList{"english", "french"}));
    TparameterSource defaults;
    ASSERT_TRUE(defaults.LoadFromFile(t.englishDefaults()));
    ApplyParameterSource(defaults, p);
    TparameterSource built;
    BuildParameterSource(built, p);
    // Settings built from the English defaults score above 20 against those defaults.
    EXPECT_GT(dialectScore(defaults, built), 20);
    EXPECT_EQ(GuessDialect(built, p), "english");
    // A project built from the French defaults is taken for French.
    TparameterSource french;
    ASSERT_TRUE(french.LoadFromFile(dialectDefaultsFile(p.folders.dialects, QStringLiteral("french"))));
    ApplyParameterSource(french, p);
    // The same source is built again, now from the French settings, and is taken for French.
    BuildParameterSource(built, p);
    EXPECT_EQ(GuessDialect(built, p), "french");

    TparameterSource other;
    other.loadFromList({"[phrases]", "BIRTphrase=geboren @"});
    // A source that matches no dialect gives "?", the same value RepairParameters refuses.
    EXPECT_EQ(GuessDialect(other, p), "?");
}

TEST(ParameterFiles, DefaultsSourceDropsProjectData)
{
    ProjectProgram t;
    Program &p = t.p();
    // Project-specific values, set so the checks below can see that the defaults source drops or
    // resets them.
    p.globals.gedcom = "x.ged";
    p.globals.focusID = "I1";
    p.globals.traceID = "I2";
    p.globals.suppressDATEformatExplicit = true;
    p.globals.explicitDateFormats = QStringList{"DD.MM.YYYY"};
    p.globals.reportPicture = "me.jpg";
    p.globals.home.setHyperlink("https://example.org/");
    TparameterSource s;
    MakeDefaultsSource(s, p);
    const StringList &general = s.section("general/P");
    // The tableau type is kept and taken from the current tableau.
    EXPECT_EQ(general.value("tableauType"), p.currentTableau->typeName());
    for (const char *key : {"gedcom", "focusID", "traceID"})
        EXPECT_EQ(general.indexOfName(key), -1) << key;
    // The explicit date format flag is written as 0 and the format list is left out.
    EXPECT_EQ(s.section("gedcom checks").value("suppressDATEformatExplicit"), "0");
    EXPECT_EQ(s.section("gedcom checks").indexOfName("explicitDateFormats"), -1);
    EXPECT_EQ(s.section("report layout/P").indexOfName("reportPicture"), -1);
    // The dictionaries list becomes a single empty line.
    EXPECT_EQ(s.section("dictionaries").toStringList(), QStringList{QString()});

    TlabelSetting home;
    home.LoadFromString(s.section("tableau layout").value("TableauHome"));
    EXPECT_EQ(home.hyperlink(), QString());
    // The home label loses its hyperlink but keeps position and link window: x=50, y=120,
    // linkWindow=1.
    EXPECT_EQ(home.item("x") + "," + home.item("y") + "," + home.item("linkWindow"), "50,120,1");
    TlabelSetting info;
    info.LoadFromString(s.section("tableau layout").value("TableauInfo"));
    EXPECT_EQ(info.item("y") + "," + info.item("linkWindow"), "100,0");
}

TEST(ParameterFiles, DefaultParametersKeepTheSectionsNoOwnerWrites)
{
    ProjectProgram t;
    Program &p = t.p();
    TparameterSource project;
    // A fixture holding every section, read both raw and as an opened project.
    ASSERT_TRUE(project.LoadFromFile(TestPaths::fixture("params/every-section.txt")));
    ASSERT_TRUE(LoadParameterFile(TestPaths::fixture("params/every-section.txt"), p));
    TparameterSource s;
    MakeDefaultsSource(s, p);
    // Every section of the project appears in the defaults, even those no builder writes.
    for (int i = 0; i < project.sectionCount(); ++i)
        EXPECT_TRUE(s.hasSection(project.sectionName(i))) << project.sectionName(i).toStdString();
    // These sections are copied line for line.
    EXPECT_EQ(s.sectionLines("language"), project.sectionLines("language"));
    EXPECT_EQ(s.sectionLines("conditional phrases"), project.sectionLines("conditional phrases"));
    EXPECT_EQ(s.sectionLines("output files:TshowAllTableau"), project.sectionLines("output files:TshowAllTableau"));
    // Project lists go; a chart's title is the project's own.
    EXPECT_EQ(s.sectionLines("intermarriage"), QStringList{QString()});
    TlabelSetting title;
    title.LoadFromString(s.section("tableau layout:TancestorTree").value("TableauTitle"));
    EXPECT_EQ(title.text() + title.tooltip() + title.hyperlink(), QString());
}

TEST(ParameterFiles, TheFileInUseIsStoredInFull)
{
    ProjectProgram t;
    Program &p = t.p();
    const QString before = QDir::currentPath();
    // Changes the process-wide current folder; it is restored before any ASSERT below, so an early
    // return cannot leave it changed for later tests.
    ASSERT_TRUE(QDir::setCurrent(t.dir.path()));
    QDir().mkdir("gui1");
    TparameterSource built;
    BuildParameterSource(built, p);
    const bool saved = bool(SaveParameterFile(built, "gui1/proj.txt", p));
    // The relative save path is stored in full, resolved against the current folder.
    const QString full = t.dir.filePath("gui1/proj.txt");
    EXPECT_TRUE(saved);
    EXPECT_EQ(p.preferences.recentFiles.value(0), full);

    ProjectProgram fresh;
    Program &q = fresh.p();
    const bool loaded = LoadParameterFile("gui1/proj.txt", q);
    QDir::setCurrent(before);
    ASSERT_TRUE(loaded);
    // Opening by a relative path also stores the full path as the file in use.
    EXPECT_EQ(q.preferences.parameters, full);
    // Adding the current file and saving the application data must write the full path under both
    // keys.
    q.preferences.AddCurrentFile();
    ASSERT_TRUE(q.SaveApplicationData());
    const Result<QStringList> status = TextFile::readLines(q.applicationDataFile());
    ASSERT_TRUE(status);
    EXPECT_TRUE(status.value().contains("parameters=" + full));
    EXPECT_TRUE(status.value().contains("recentFile0=" + full));
}

TEST(ProjectPaths, WindowsPathsAreFoundByNameInTheWorkingFolder)
{
    QTemporaryDir dir;
    const QString working = dir.path() + "/";
    // Each temporary QFile creates an empty file and closes it when destroyed; only their
    // existence matters.
    QFile(working + "x.ged").open(QIODevice::WriteOnly);
    QDir().mkdir(working + "sub");
    QFile(working + "sub/y.ged").open(QIODevice::WriteOnly);
    struct Row {
        QString stored;
        QString expected;
    };
    // A drive path, with or without a backslash, resolves to a file of that name in the working
    // folder; an absent file keeps its path with "/" in place of "\"; an empty path stays empty.
    const Row rows[] = {
        {"C:\\trees\\x.ged", working + "x.ged"},
        {"D:x.ged", working + "x.ged"},
        {working + "sub\\y.ged", working + "sub/y.ged"}, // exists as it stands once "\" reads "/"
        {"C:\\trees\\absent.ged", "C:/trees/absent.ged"},
        {"", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored.toStdString());
        EXPECT_EQ(ProjectPaths::resolve(row.stored, working), row.expected);
    }
}
