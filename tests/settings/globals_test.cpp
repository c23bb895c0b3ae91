/*
 * Checks how Tglobals, the project settings, reads settings lines, falls back to defaults, and
 * writes canonical lines back through the GlobalsTable rows. The tests cover odd input, list and
 * dictionary sections, favourites and a full round trip. They then check GlobalsHost, which
 * supplies live values and actions to the settings, and a complete Program whose UI texts give
 * defaults and whose implementChange opens or empties the genealogy. Loading reads a
 * TparameterSource; saving goes to a StringList.
 */
#include "settings/globals.h"

#include "settings/globals_table.h"
#include "settings/parameter_source.h"

#include "app/program.h"
#include "foundation/qstring_printer.h"
#include "test_paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Splits text on newlines into a source, so a test can write its settings file inline.
TparameterSource sourceOf(const QString &text)
{
    TparameterSource s;
    s.loadFromList(text.split(u'\n'));
    return s;
}

QStringList saved(const Tglobals &g)
{
    StringList list;
    g.SaveToList(list);
    return list.toStringList();
}

// The lines that `key` writes, found through the settings table.
QString savedLine(const Tglobals &g, const char *key)
{
    for (const auto &section : GlobalsTable::sections())
        for (const auto &row : section.rows)
            if (row.key && qstrcmp(row.key, key) == 0)
                return GlobalsTable::rowLines(g, row).value(0);
    // A misspelled key fails the test here instead of quietly comparing against an empty line.
    ADD_FAILURE() << "no such key " << key;
    return QString();
}

} // namespace

TEST(Globals, OddValuesReadAsDefaultsOrCanonicalForms)
{
    Tglobals g;
    // The text mixes key case, duplicates, commented-out keys and unreadable values. The rows
    // after it give the line each key writes back.
    g.LoadFromList(sourceOf(QStringLiteral("[gedcom checks]\n"
                                           "//checkBAPT=0\n"
                                           "checkAI=\n"
                                           "checkFAMC=0\n"
                                           "CHECKFAMS=True\n"
                                           "checkSEX=abc\n"
                                           "checkCHIL=5\n"
                                           "checkDEAT=false\n"
                                           "checkDEAT=-1\n"
                                           "minMarrAge=-1600:6;16\n"
                                           "minBirthAge=abc\n"
                                           "maxBirthAge=<1900:49\n"
                                           "minDaysBetwChildren= 300 \n"
                                           "[colors]\n"
                                           "malecolor=255\n"
                                           "femalecolor=$00123456\n"
                                           "backgroundcolor=abc\n"
                                           "stemcolor=\n"
                                           "[report layout/P]\n"
                                           "birthbaptcombi=2\n"
                                           "reportFontSize=$10\n"
                                           "ChildBirth=abc\n"
                                           "reportBackground=clRed\n"
                                           "[dates/places]\n"
                                           "SupprCountries=\n"
                                           "SupprStates=B, \"Nord Holland\"\n")));
    struct Row {
        const char *key;
        const char *line;
    } rows[] = {
        {"checkBAPT", "checkBAPT=-1"},         {"checkAI", "checkAI=0"},
        {"checkFAMC", "checkFAMC=0"},          {"checkFAMS", "checkFAMS=-1"},
        {"checkSEX", "checkSEX=-1"},           {"checkCHIL", "checkCHIL=-1"},
        {"checkDEAT", "checkDEAT=0"},          {"minMarrAge", "minMarrAge=<1600:6;16;"},
        {"minBirthAge", "minBirthAge=<1800:13;15;"}, {"maxBirthAge", "maxBirthAge=<1900:49;"},
        {"minDaysBetwChildren", "minDaysBetwChildren=300;"},
        {"malecolor", "malecolor=clRed"},      {"femalecolor", "femalecolor=$00123456"},
        {"backgroundcolor", "backgroundcolor=clCream"}, {"stemcolor", "stemcolor=$0036678B"},
        {"BirthBaptCombi", "BirthBaptCombi=2"}, {"reportFontSize", "reportFontSize=16"},
        {"ChildBirth", "ChildBirth=0"},        {"reportBackground", "reportBackground=clRed"},
        {"SupprCountries", "SupprCountries="}, {"SupprStates", "SupprStates=B,\"Nord Holland\""},
        {"reportFontName", "reportFontName=Verdana"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(savedLine(g, row.key), QString::fromUtf8(row.line));
    }
    // A list that ends early gives its first value to every later year.
    EXPECT_EQ(g.maxBirthAge.limit(1950), 49);
}

TEST(Globals, CreatedWithTheDefaultsAnEmptyFileGives)
{
    // Only the defaults made of UI texts wait for the catalogue, which is read after the settings.
    const auto withoutUiTexts = [](QStringList lines) {
        lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("NOTEphrase=")) || l.startsWith(QLatin1String("SOURCEphrase=")); });
        return lines.join(u'\n').toStdString();
    };
    Tglobals loaded;
    loaded.LoadFromList(sourceOf(QString()));
    EXPECT_EQ(withoutUiTexts(saved(Tglobals())), withoutUiTexts(saved(loaded)));
    loaded.LoadFromList(sourceOf(QStringLiteral("gedcom=C:\\trees\\a.ged")));
    // The path is stored exactly as written; only opening resolves it.
    EXPECT_EQ(loaded.gedcom, QStringLiteral("C:\\trees\\a.ged")); // kept as written; resolved when opened
}

TEST(Globals, ReportItemsOfUnknownBitsAreSwitchedOn)
{
    Tglobals g;
    // includeDefined marks the report items the stored IncludeItems already knew about, and every
    // item outside it is switched on. The 0 read here yields 16255 (bits 0 to 13 without bit 7),
    // so bits 7 and 14 come on while bit 0 stays off. It is saved as 32639, which adds bit 14.
    g.LoadFromList(sourceOf(QStringLiteral("[report layout/P]\nIncludeItems=0")));
    EXPECT_EQ(g.includeDefined, 16255);
    EXPECT_TRUE(g.includeItems & (1 << 14));
    EXPECT_TRUE(g.includeItems & (1 << 7));
    EXPECT_FALSE(g.includeItems & 1);
    EXPECT_EQ(savedLine(g, "IncludeDefined"), QStringLiteral("IncludeDefined=32639"));

    // With bit 14 now defined, IncludeItems=1 leaves it off, while bit 15, still outside 32639, is
    // switched on.
    g.LoadFromList(sourceOf(QStringLiteral("[report layout/P]\nIncludeDefined=32639\nIncludeItems=1")));
    EXPECT_FALSE(g.includeItems & (1 << 14));
    EXPECT_TRUE(g.includeItems & (1 << 15));
}

TEST(Globals, MonthsOrdinalsAndLists)
{
    Tglobals g;
    g.LoadFromList(sourceOf(QStringLiteral("[date presentation]\n"
                                           "showMonth=x,January,February\n"
                                           "[report layout/D]\n"
                                           "SOURCEtags=TITL=T: , ,\"  \",AUTH=A\n"
                                           "[name format/D]\n"
                                           "Prepositions=van,De,der,Am\n")));
    // Entry 0 of showMonth is always empty, even when the text gives "x". Months the text does not
    // reach keep their defaults, such as MAR, and the list always holds 13 entries.
    EXPECT_EQ(g.showMonth.value(0), QString());
    EXPECT_EQ(g.showMonth.value(2), QStringLiteral("February"));
    EXPECT_EQ(g.showMonth.value(3), QStringLiteral("MAR"));
    EXPECT_EQ(g.showMonth.size(), 13);
    // No stored ordinals: plain day numbers, never an empty list.
    ASSERT_EQ(g.ordinals.size(), 32);
    EXPECT_EQ(g.ordinals.at(31), QStringLiteral("31"));
    // Blank or whitespace-only tags are dropped, and the stored tags lose their trailing blank.
    EXPECT_EQ(g.SOURCEtags, (QStringList{"TITL=T:", "AUTH=A"}));
    // Prepositions are sorted without regard to case.
    EXPECT_EQ(g.prepositions, (QStringList{"Am", "De", "der", "van"}));

    g.LoadFromList(sourceOf(QStringLiteral("[date presentation]\nordinals=0,1st,2nd")));
    ASSERT_EQ(g.ordinals.size(), 32);
    // Ordinals that are not stored are filled in with plain day numbers, so the list always has 32
    // entries.
    EXPECT_EQ(g.ordinals.at(2), QStringLiteral("2nd"));
    EXPECT_EQ(g.ordinals.at(3), QStringLiteral("3"));

    // Defaults keep the blank that ends each source caption.
    Tglobals fresh;
    EXPECT_EQ(fresh.SOURCEtags.value(0), QStringLiteral("TITL=Title: "));
    EXPECT_EQ(fresh.showMonth.value(12), QStringLiteral("DEC"));
}

TEST(Globals, WrittenInSectionOrderWithTheirBlankLines)
{
    // A header is marked "(joined)" when no blank line comes before it, so the expected list shows
    // which sections are written back to back.
    const QStringList lines = saved(Tglobals());
    QStringList headers;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(u'['))
            headers.append(lines.at(i) + (i == 0 || lines.at(i - 1).isEmpty() ? QString() : QStringLiteral(" (joined)")));
    EXPECT_EQ(headers, (QStringList{"[general/P]", "[colors] (joined)", "[gedcom checks] (joined)",
                                    "[report layout/P] (joined)", "[name format/P]", "[suppress rules/P]",
                                    "[INDI conditions]", "[PRINT options]", "[dictionaries]", "[general/D]",
                                    "[date presentation] (joined)", "[phrases] (joined)", "[dates/places]",
                                    "[report layout/D]", "[name format/D]", "[suppress rules/D]",
                                    "[tableau layout]"}));
    EXPECT_EQ(lines.mid(0, 7), (QStringList{"[general/P]", "paramVersion=2", "tableauType=", "gedcom=", "focusID=",
                                            "traceID=", "[colors]"}));
    const qsizetype dict = lines.indexOf(QStringLiteral("[dictionaries]"));
    EXPECT_EQ(lines.mid(dict, 5),
              (QStringList{"[dictionaries]", "dictionaryComplete=-1", "", "[general/D]", "dialect="}));
    // The last section ends without a trailing blank line.
    EXPECT_EQ(lines.last(), QStringLiteral("ColorNodeStyle=0"));
}

TEST(Globals, FavouritesKeepElevenRelativeToTheLowest)
{
    Tglobals g;
    // Sixteen favourites with counts from 100 to 114, with i13 tying I13 at 113.
    for (int i = 0; i < 15; ++i)
        g.favourites.append({QStringLiteral("I%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i});
    g.favourites.append({QStringLiteral("i13"), 113}); // tie: ordered by identifier, case ignored
    // Only the eleven highest counts are kept, written minus the lowest kept count: 114 - 105
    // gives I14=9, and I05 becomes 0.
    EXPECT_EQ(savedLine(g, "favourites"), QStringLiteral("favourites=I14=9,I13=8,i13=8,I12=7,I11=6,I10=5,I09=4,"
                                                         "I08=3,I07=2,I06=1,I05=0"));
    // An unreadable or missing count reads as 0, and an entry without an identifier ("=3") is
    // dropped.
    g.LoadFromList(sourceOf(QStringLiteral("favourites=I1=4,I2=x,=3,I3")));
    EXPECT_EQ(g.favourites, (QList<Tfavourite>{{"I1", 4}, {"I2", 0}, {"I3", 0}}));
    // A known identifier gets its count raised by one; an unknown one is appended with 0.
    g.UpdateFavourites(QStringLiteral("I2"));
    g.UpdateFavourites(QStringLiteral("I9"));
    EXPECT_EQ(g.favourites, (QList<Tfavourite>{{"I1", 4}, {"I2", 1}, {"I3", 0}, {"I9", 0}}));
    g.favourites.clear();
    // An empty favourites list writes no line at all.
    EXPECT_EQ(savedLine(g, "favourites"), QString());
}

TEST(Globals, DictionariesSectionRoundTripAndStopsAtBadLines)
{
    Tglobals g;
    // The letter before the dash picks the set: O occupations, P places, N notes. The XYY line
    // cannot be placed, so reading stops there and the german OCCU book after it is never loaded.
    // dictionaryComplete is still read.
    g.LoadFromList(sourceOf(QStringLiteral("[dictionaries]\n"
                                           "OYN-english:farmer=boer,smith=\n"
                                           "PNY-English:\"Den Haag=The Hague\"\n"
                                           "NYY-dutch:=\n"
                                           "XYY-french:a=b\n"
                                           "OYN-german:x=y\n"
                                           "dictionaryComplete=0\n")));
    ASSERT_EQ(g.OCCUdictionaries.count(), 1);
    const Tbook *occu = g.OCCUdictionaries.Select(QStringLiteral("ENGLISH"));
    ASSERT_TRUE(occu);
    // For OYN the OCCU book translates and does not suppress empty cells.
    EXPECT_TRUE(occu->translate);
    EXPECT_FALSE(occu->suppressEmptyCells);
    EXPECT_EQ(occu->Xlate(QStringLiteral("farmer")), QStringLiteral("boer"));
    EXPECT_EQ(g.PLACdictionaries.Select(QStringLiteral("english"))->Xlate(QStringLiteral("Den Haag")),
              QStringLiteral("The Hague"));
    EXPECT_EQ(g.NOTEdictionaries.count(), 1);
    EXPECT_FALSE(g.dictionaryComplete);

    const QStringList lines = saved(g);
    const qsizetype at = lines.indexOf(QStringLiteral("[dictionaries]"));
    // Only the books loaded before the bad line are written back, each in its stored form,
    // followed by dictionaryComplete.
    EXPECT_EQ(lines.mid(at, 5), (QStringList{"[dictionaries]", "OYN-english:farmer=boer,smith=",
                                             "PNY-English:\"Den Haag=The Hague\"", "NYY-dutch:=",
                                             "dictionaryComplete=0"}));
}

TEST(Globals, SavedAndLoadedAgainGivesTheSameSettings)
{
    Tglobals g;
    // Values in every section, including quoted lists, custom colours, rules and dictionaries, are
    // read and then compared row by row after a save and a reload.
    g.LoadFromList(sourceOf(QStringLiteral(
        "[general/P]\ntableauType=TancestorTree\ngedcom=/home/a b/x.ged\nfocusID=I7\ntraceID=I9\nfavourites=I7=2,I1=0\n"
        "[general/D]\ndialect=english\n"
        "[colors]\ncustomcolors=ColorA=FFFFFF,ColorB=00FF00\nmalecolor=$00010203\nleavescolor=clNavy\n"
        "[gedcom checks]\ncheckFAMC=0\ncheckAI=-1\nminMarrAge=<1700:12;15\nexplicitDateFormats=\"DD MM YYYY\",YYYY\n"
        "[report layout/P]\nBirthBaptCombi=3\nIncludeDefined=32639\nIncludeItems=123\nshowRIN=-1\n"
        "counterCode=a,b\nreportFontName=Georgia\nreportPicture=p.jpg\n"
        "[report layout/D]\nNOTEphrase=(% )\nSOURCEtags=\"TITL=T \"\ncharset=utf-8\ntrailer=<hr>\n"
        "[dates/places]\nDatePlaceStyle=@D in @P\nXlatePlaces=\"a=b\",c=d\n"
        "[date presentation]\nshowMonth=,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\nordinals=0,1st,2nd\n"
        "fullDateFormat=MMMM D, YYYY\n"
        "[phrases]\nBIRTphrase=was born %\nNNwife=N.N.\n"
        "[suppress rules/P]\nSuppressRules=7\nRecentBirthPeriod=110\nexplicitNameStyles=I1=2\n"
        "[suppress rules/D]\nPERSONphrase=a living person\n"
        "[name format/P]\nNameFormat=2\nNameRules=1,2,3,4,5,6\nshowID=-1\n"
        "[name format/D]\nPrepositions=von,van\n"
        "[INDI conditions]\nSTILLBORNtag=STIL\n"
        "[PRINT options]\nPrintBW=0\nPrintScale=3\n"
        "[dictionaries]\nOYN-english:farmer=boer\ndictionaryComplete=0\n"
        "[tableau layout]\nTableauHome=\"text=Back home\",x=10\nColorNodeStyle=2\n")));

    Tglobals back;
    back.LoadFromList(sourceOf(saved(g).join(u'\n')));
    for (const auto &section : GlobalsTable::sections())
        for (const auto &row : section.rows) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(section.name), QLatin1String(row.key ? row.key : "-"))
                             .toStdString());
            // Comparing each row separately points a failure at one key, before the whole saved
            // text is compared.
            EXPECT_EQ(GlobalsTable::rowLines(back, row), GlobalsTable::rowLines(g, row));
        }
    EXPECT_EQ(saved(back), saved(g));
    EXPECT_EQ(back.home.text(), QStringLiteral("Back home"));
    // NameRules is read into nameConditions as a list of numbers.
    EXPECT_EQ(back.nameConditions, (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Globals, ClearSectionFromFlatLines)
{
    StringList lines(QStringList{"[phrases]", "a=1", "[dates/places]", "b=2", "", "[x]", "c=3"});
    // The named section goes, together with its lines and the blank line before the next header;
    // the other sections stay in place.
    Tglobals::clearDatePlaceStylesFromList(lines);
    EXPECT_EQ(lines.toStringList(), (QStringList{"[phrases]", "a=1", "[x]", "c=3"}));
    Tglobals::clearDictionariesFromList(lines); // absent: nothing happens
    EXPECT_EQ(lines.count(), 4);
}

TEST(Globals, OldVersionBefore)
{
    struct Row {
        const char *oldVersion, *reference;
        bool before;
    } rows[] = {
        {"V1.26", "V1.26.2", true}, {"V1.26.2", "V1.26", false}, {"V1.26.2", "V1.26.2", false},
        {"V1.9", "V1.26", true},    {"V2.0", "V1.99", false},    {"", "V1.0", true},
        {"Vx.3", "V0.4", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.oldVersion) + " < " + row.reference);
        Tglobals g;
        g.oldVersion = QString::fromUtf8(row.oldVersion);
        EXPECT_EQ(g.OldVersionBefore(QString::fromUtf8(row.reference)), row.before);
    }
}

namespace {

// A host that answers with fixed values and counts what the settings ask it to do.
class FixedHost : public GlobalsHost {
public:
    // Wraps the key in angle brackets, so a test can tell texts that came from the host.
    QString uiText(const QString &key) const override { return QLatin1String("<") + key + u'>'; }
    QString currentTableauType() const override { return QStringLiteral("Timelines"); }
    QString focusPersonID() const override { return QStringLiteral("I7"); }
    QString defaultDialect() const override { return QStringLiteral("english"); }
    // Counts the calls, so a test can check that implementChange asks for the genealogy once.
    void openProjectGedcom() override { ++opens; }
    void showStatus(const QString &text) override { statuses.append(text); }
    int opens = 0;
    QStringList statuses;
};

} // namespace

TEST(GlobalsHost, SettingsAskTheirHostAndStandForThemselvesWithoutOne)
{
    Tglobals g;
    g.tableauType = QStringLiteral("Ancestors");
    g.focusID = QStringLiteral("I1");
    // With no host, saved values come from the fields themselves, and defaultDialct is written
    // empty.
    EXPECT_EQ(savedLine(g, "tableauType"), QStringLiteral("tableauType=Ancestors"));
    EXPECT_EQ(savedLine(g, "focusID"), QStringLiteral("focusID=I1"));
    EXPECT_EQ(savedLine(g, "defaultDialct"), QStringLiteral("defaultDialct="));
    // Without a host this has nothing to open or show, and it must not fail.
    g.implementChange(); // no host: no genealogy to open, nothing to show

    FixedHost host;
    g.host = &host;
    // With a host, the saved tableau type, focus and default dialect are taken from the host and
    // no longer from the fields.
    EXPECT_EQ(savedLine(g, "tableauType"), QStringLiteral("tableauType=Timelines"));
    EXPECT_EQ(savedLine(g, "focusID"), QStringLiteral("focusID=I7"));
    EXPECT_EQ(savedLine(g, "defaultDialct"), QStringLiteral("defaultDialct=english"));
    // The default node texts are taken from the host's UI texts.
    g.ImplementLanguageChange();
    EXPECT_EQ(g.maleNode.defaultTxt, QStringLiteral("<Male>"));
    g.implementChange();
    EXPECT_EQ(host.opens, 1);
    // The status text is also a UI text, so it reaches the host as "<ReadyToCalculate>".
    EXPECT_EQ(host.statuses, QStringList{QStringLiteral("<ReadyToCalculate>")});
}

class GlobalsInProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile uid(dir.filePath(QStringLiteral("UID.EN")));
        ASSERT_TRUE(uid.open(QIODevice::WriteOnly));
        // A small UI text file with just the keys whose texts the settings use as defaults.
        uid.write("[settings]\nnote=note\nNotes=Notes\nSearchButtonText=Search\nkqHome=https://example.org/\n"
                  "equivalence=see\nMale=Male\nGotoProband=Go to the proband\n");
        uid.close();
        program = std::make_unique<Program>(ProgramOptions{dir.path(), dir.filePath(QStringLiteral("appdata")),
                                                           dir.filePath(QStringLiteral("tmp"))});
        // The UI texts are loaded after the Program is built, as the settings expect, so defaults
        // built from them are known before the first settings load.
        ASSERT_TRUE(program->ui.LoadFromFile(dir.filePath(QStringLiteral("UID.EN"))));
    }
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
};

TEST_F(GlobalsInProgram, DefaultsFromUiTextsAndFixedLabels)
{
    Tglobals &g = program->globals;
    // A stored tooltip is not kept; the info link and tooltip come from kqHome and a fixed label.
    // The start link is always "#proband", while its stored text is kept.
    g.LoadFromList(sourceOf(QStringLiteral("[tableau layout]\nTableauInfo=tooltip=tellavine 1.2\n"
                                           "TableauStart=\"text=Begin\"")));
    // NOTEphrase is built from the "note" UI text.
    EXPECT_EQ(g.NOTEphrase, QStringLiteral("[note: %]"));
    EXPECT_EQ(g.NOTEsection, QStringLiteral("Notes"));
    EXPECT_EQ(g.searchText, QStringLiteral("Search"));
    EXPECT_EQ(g.reference, QStringLiteral("see"));
    EXPECT_EQ(g.info.hyperlink(), QStringLiteral("https://example.org/"));
    EXPECT_EQ(g.info.tooltip(), QStringLiteral("Tellavine (@DATE)"));
    EXPECT_EQ(g.start.hyperlink(), QStringLiteral("#proband"));
    EXPECT_EQ(g.start.text(), QStringLiteral("Begin"));
    // After a language change the default texts follow the loaded UI texts.
    g.ImplementLanguageChange();
    EXPECT_EQ(g.maleNode.defaultTxt, QStringLiteral("Male"));
    EXPECT_EQ(g.start.defaultTxt, QStringLiteral("Go to the proband"));
}

TEST_F(GlobalsInProgram, EmptyGedcomEmptiesTheModelSoNoOldFocusIsSaved)
{
    auto *person = new Tindividual(QStringLiteral("I1"));
    program->persons.add(person);
    program->focus.changeINDI(person);
    // A focus found in the loaded persons is what gets saved.
    program->globals.focusID = QStringLiteral("I1");
    program->preferences.defaultDialect = QStringLiteral("english");
    EXPECT_EQ(savedLine(program->globals, "focusID"), QStringLiteral("focusID=I1"));

    program->globals.gedcom.clear();
    program->globals.dialect = QStringLiteral("dutch");
    // An empty gedcom setting empties the persons, so the old focus can no longer be saved.
    program->globals.implementChange();
    EXPECT_EQ(program->persons.count(), 0);
    EXPECT_EQ(savedLine(program->globals, "focusID"), QStringLiteral("focusID="));
    // The default dialect comes from the Program's preferences.
    EXPECT_EQ(savedLine(program->globals, "defaultDialct"), QStringLiteral("defaultDialct=english"));
    // Each dictionary set now has a (new, empty) book of the project's dialect.
    ASSERT_TRUE(program->globals.OCCUdictionaries.currentBook());
    // implementChange gives each dictionary set a current book of the project's dialect, "dutch",
    // created empty when none exists.
    EXPECT_EQ(program->globals.OCCUdictionaries.currentBook()->dialect, QStringLiteral("dutch"));
}

TEST_F(GlobalsInProgram, AGedcomThatCannotBeFoundLeavesTheOpenGenealogy)
{
    // A copy in the test's own folder: the check run writes its pages beside the GEDCOM.
    const QString open = dir.filePath(QStringLiteral("small-family.ged"));
    // The copy sits in the temporary folder, so the pages written beside the GEDCOM land there.
    ASSERT_TRUE(QFile::copy(TestPaths::fixture("gedcom/small-family.ged"), open));
    program->globals.gedcom = open;
    program->globals.implementChange();
    const qsizetype persons = program->persons.count();
    ASSERT_GT(persons, 0);

    program->globals.gedcom = QStringLiteral("/nowhere/mistyped.ged");
    // A path that cannot be found leaves the open genealogy loaded and points the setting back at
    // the open file.
    program->globals.implementChange();
    EXPECT_EQ(program->persons.count(), persons);
    EXPECT_EQ(program->gedcom.filename, open);
    EXPECT_EQ(program->globals.gedcom, open) << "the setting names the file that is open";

    program->globals.gedcom.clear(); // no GEDCOM at all still empties the model
    program->globals.implementChange();
    // Clearing the setting, unlike a wrong path, empties the model.
    EXPECT_EQ(program->persons.count(), 0);
}
