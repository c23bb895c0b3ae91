// The data sharing site of the all-persons tableau: the arrays of the data file, the date codes,
// the dictionaries, the rotated names, the selection in rounds and the page around it.
#include "show_all_world.h"

#include "foundation/ui_text.h"
#include "gedcom/date_record.h"
#include "model/family_list.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/globals.h"
#include "site/show_all_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// John Smith and Anna Brown, married in York, and their son Peter, all long dead.
const char *const johnAnnaPeter = R"(0 @I1@ INDI
1 NAME John /Smith/
1 SEX M
1 BIRT
2 DATE 12 MAR 1820
2 PLAC Leeds
1 OCCU Farmer
1 DEAT
2 DATE 1890
1 FAMS @F1@
0 @I2@ INDI
1 NAME Anna /Brown/
1 SEX F
1 BIRT
2 DATE BEF 1825
1 FAMS @F1@
0 @I3@ INDI
1 NAME Peter /Smith/
1 SEX M
1 BIRT
2 DATE BET 1850 AND 1852
2 PLAC Leeds
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
1 MARR
2 DATE 1845
2 PLAC York)";

RdateRecord date(int day, int month, int year, const char *qualifier = "", int toYear = 0)
{
    RdateRecord d;
    d.day = qint16(day);
    d.month = qint16(month);
    d.year = qint16(year);
    d.toYear = toYear;
    d.setQualifier(QLatin1String(qualifier));
    return d;
}

QString names(const ShowAllSite::Selection &s)
{
    QStringList ids;
    for (const Tindividual *p : s.persons)
        ids << p->ID;
    return ids.join(u' ');
}

} // namespace

TEST(ShowAllSite, TheFamilyOfJohnAnnaAndPeterGivesTheseArrays)
{
    ShowAllWorld w;
    w.open(QLatin1String(johnAnnaPeter));
    w.build("I1");
    const TsiteResult result = w.write();
    EXPECT_EQ(result.errors, QStringList());
    EXPECT_EQ(result.written, QStringList({QStringLiteral("KQshowAll.js"), QStringLiteral("KQshowAll.htm")}));
    // Peter first (the first child of the first family), then John and Anna in list order. The
    // common word "Smith" is "^#"; each name is rotated by its position + 1; a single family's
    // partners are literal arrays (new Array(1) would be an empty array of length 1).
    EXPECT_EQ(w.dataLines(QStringLiteral("var names"), QStringLiteral("var wife")),
              QStringList({QStringLiteral("var names = new Array(\"Qfufs/^#/\",\"Lqjp/^#/\",\"Dqqd/Eurzq/\")"), QString(),
                           QStringLiteral("var Ncommon = new Array(\"Smith\")"), QString(),
                           QStringLiteral("var Idates = new Array(\"a<s50-a<s52\",\"dHs20;;a<s90\",\"<a<s25\")"), QString(),
                           QStringLiteral("var Iplaces = new Array(\"1\",\"1\",0)"), QString(),
                           QStringLiteral("var sex   = \"MMF\""), QString(),
                           QStringLiteral("var occupation = new Array(0,\"Farmer\",0)"), QString(),
                           QStringLiteral("var birthFAM = new Array(0,-1,-1)"), QString(),
                           QStringLiteral("var husb  = [1]"), QString(), QStringLiteral("var wife  = [2]")}));
    EXPECT_EQ(w.dataLines(QStringLiteral("var places"), QStringLiteral("var Pcommon")),
              QStringList({QStringLiteral("var places = new Array(\"\",\"Leeds\",\"York\")"), QString(),
                           QStringLiteral("var Pcommon = new Array()")}));
    EXPECT_EQ(w.dataLines(QStringLiteral("  var Fdates"), QStringLiteral("  var Fplaces")),
              QStringList({QStringLiteral("  var Fdates = new Array(\"a<s45\")"), QString(), QStringLiteral("  var Fplaces = [2]")}));
    const QString page = w.file(QStringLiteral("KQshowAll.htm"));
    EXPECT_TRUE(page.contains(QStringLiteral("SRC=\"KQshowAll.js\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("ShowNearbyFamily(1)+ShowSearchField(1)"))) << qPrintable(page);
}

TEST(ShowAllSite, DateCodes)
{
    using ShowAllSite::dateCode;
    EXPECT_EQ(dateCode(date(0, 0, 1820, "BEF")), QStringLiteral("<a<s20"));
    EXPECT_EQ(dateCode(date(0, 0, 1820, "BET", 1825)), QStringLiteral("a<s20-a<s25"));
    EXPECT_EQ(dateCode(date(0, 0, 1820, "AFT")), QStringLiteral(">a<s20"));
    EXPECT_EQ(dateCode(date(0, 0, 1820, "ABT")), QStringLiteral("?a<s20"));
    EXPECT_EQ(dateCode(date(31, 12, 1905)), QStringLiteral("m[t05"));
    // The century stays a letter: a year of 2600 or more (or not above 0) has no code.
    EXPECT_EQ(dateCode(date(0, 0, 2599)), QStringLiteral("a<z99"));
    EXPECT_EQ(dateCode(date(0, 0, 2600)), QString());
    EXPECT_EQ(dateCode(date(0, 0, 32000)), QString());
    EXPECT_EQ(dateCode(date(1, 1, -50)), QString());
    EXPECT_EQ(ShowAllSite::yearCode(0), QString());
}

TEST(ShowAllSite, PlacesSharingTheirStartAreShortened)
{
    // 17 shared characters: "#", the character 48 + 17 ("A") and the rest from the 18th on.
    const QStringList places{QString(), QStringLiteral("Amsterdam, Noord-Holland"), QStringLiteral("Amsterdam, Noord-Brabant"),
                             QStringLiteral("#1 Main Street"), QStringLiteral("Amsterdam")};
    EXPECT_EQ(ShowAllSite::shortenedPlaces(places),
              QStringList({QString(), QStringLiteral("Amsterdam, Noord-Holland"), QStringLiteral("#ABrabant"),
                           QStringLiteral("#0#1 Main Street"), QStringLiteral("Amsterdam")}));
    // After 16 shortened places in a row the next one is written in full.
    QStringList row{QString()};
    for (int i = 0; i < 20; ++i)
        row << QStringLiteral("Saint-Martin-du-Bois %1").arg(QChar(u'a' + i));
    const QStringList shortened = ShowAllSite::shortenedPlaces(row);
    EXPECT_EQ(shortened[16], QStringLiteral("#Ep"));
    EXPECT_EQ(shortened[17], QStringLiteral("#Eq"));
    EXPECT_EQ(shortened[18], row[18]);
    EXPECT_EQ(shortened[19], QStringLiteral("#Es"));
}

TEST(ShowAllSite, CommonWordsAndRotatedNames)
{
    const ShowAllSite::CommonWords words =
        ShowAllSite::CommonWords::of({QStringLiteral("Anna /Smith/"), QStringLiteral("John /Smith/"),
                                      QStringLiteral("Anna Maria"), QStringLiteral("Maria")});
    EXPECT_EQ(words.words, QStringList({QStringLiteral("Maria"), QStringLiteral("Smith")}));
    EXPECT_EQ(words.replaced(QStringLiteral("Maria /Smithson/ Smith")), QStringLiteral("^# /Smithson/ ^$"));

    // Position 0 turns each letter one place, position 25 twenty-six (unchanged); a blank before
    // "/" or another blank or at the end goes, quotes and backslashes are made harmless.
    EXPECT_EQ(ShowAllSite::rotatedName(QStringLiteral("Az zZ /Y\"\\/ "), 0), QStringLiteral("Ba aA/Z-?/"));
    EXPECT_EQ(ShowAllSite::rotatedName(QStringLiteral("Az zZ"), 25), QStringLiteral("Az zZ"));
    EXPECT_EQ(ShowAllSite::rotatedName(QStringLiteral("Az"), 26), QStringLiteral("Ba"));

    // More than 56 words: the code 92 (a backslash) is skipped and the array has an empty entry
    // in its place, so that every code is the word's array position + 35.
    QStringList texts;
    for (int i = 0; i < 60; ++i) {
        const QString word = QStringLiteral("Word") + QChar(u'A' + i / 26) + QChar(u'a' + i % 26);
        texts << word << word;
    }
    const ShowAllSite::CommonWords many = ShowAllSite::CommonWords::of(texts);
    ASSERT_EQ(many.words.size(), 60);
    EXPECT_EQ(many.replaced(many.words[56]), QStringLiteral("^["));
    EXPECT_EQ(many.replaced(many.words[57]), QStringLiteral("^]"));
    EXPECT_EQ(many.items().size(), 61);
    EXPECT_EQ(many.items()[57], QStringLiteral("\"\""));
    EXPECT_EQ(many.items()[58], QStringLiteral("\"") + many.words[57] + u'"');
}

TEST(ShowAllSite, TheGenerationLimitStopsTheRoundsThroughFamilies)
{
    // I1 with parents I2, I3 (grandfather I4), wife I5 and son I6, whose son is I7.
    ShowAllWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME A /One/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F3@\n"
                          "0 @I2@ INDI\n1 NAME B /One/\n1 SEX M\n1 FAMS @F1@\n1 FAMC @F2@\n"
                          "0 @I3@ INDI\n1 NAME C /Two/\n1 SEX F\n1 FAMS @F1@\n"
                          "0 @I4@ INDI\n1 NAME D /One/\n1 SEX M\n1 FAMS @F2@\n"
                          "0 @I5@ INDI\n1 NAME E /Three/\n1 SEX F\n1 FAMS @F3@\n"
                          "0 @I6@ INDI\n1 NAME F /One/\n1 SEX M\n1 FAMC @F3@\n1 FAMS @F4@\n"
                          "0 @I7@ INDI\n1 NAME G /One/\n1 SEX M\n1 FAMC @F4@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
                          "0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I2@\n"
                          "0 @F3@ FAM\n1 HUSB @I1@\n1 WIFE @I5@\n1 CHIL @I6@\n"
                          "0 @F4@ FAM\n1 HUSB @I6@\n1 CHIL @I7@"));
    // Limit 2: one round, through the proband's own family and his birth family.
    ShowAllSite::Selection s = w.select("I1", 2);
    EXPECT_EQ(names(s), QStringLiteral("I1 I2 I6 I3 I5"));
    EXPECT_EQ(s.families.size(), 2u);
    s = w.select("I1", 1);
    EXPECT_EQ(names(s), QStringLiteral("I1"));
    EXPECT_TRUE(s.families.empty());
    s = w.select("I1", 0);
    // By the first place among the children of the families in file order, then in list order.
    EXPECT_EQ(names(s), QStringLiteral("I1 I2 I6 I7 I3 I4 I5"));
    EXPECT_FALSE(s.capped);
    // The cap stops taking persons and says so.
    s = ShowAllSite::select(*w.person("I1"), w.f.p.persons, w.f.p.families, Privacy::Rules::fromGlobals(w.f.p.globals, 2026), 0, 3);
    EXPECT_EQ(s.persons.size(), 3u);
    EXPECT_TRUE(s.capped);
    // Whole families only: his own (I1, I5, I6) fits; his parents' would pass the cap and is not
    // listed at all, rather than listed without its members.
    ASSERT_EQ(s.families.size(), 1u);
    EXPECT_EQ(s.families.front()->ID, QStringLiteral("F3"));
    s = ShowAllSite::select(*w.person("I1"), w.f.p.persons, w.f.p.families, Privacy::Rules::fromGlobals(w.f.p.globals, 2026), 0, 4);
    EXPECT_EQ(names(s), QStringLiteral("I1 I6 I5"));
    // ... and the site reports it in the message list.
    w.build("I1");
    TsiteRequest request;
    request.folder = w.out.path();
    request.files = ShowAllSite::defaultFiles();
    ShowAllSite::Input input{*w.chart, w.f.p.persons, w.f.p.families, w.viewer};
    input.cap = 3;
    const TsiteResult capped = ShowAllSite::write(input, w.context(), request);
    EXPECT_EQ(capped.errors, QStringList());
    EXPECT_EQ(capped.notices, QStringList{TUI::Format1(w.f.p.ui.getValue(QStringLiteral("ShowAllCapReached")), QStringLiteral("3"))});
    EXPECT_EQ(w.dataLines(QStringLiteral("var sex"), QStringLiteral("var sex")), QStringList{QStringLiteral("var sex   = \"MMF\"")});
    // Families along the chains from the persons in that order: F3 (I1's), F1 (I2's), F4 (I6's), F2.
    s = w.select("I1", 0);
    QStringList families;
    for (const Tfamily *f : s.families)
        families << f->ID;
    EXPECT_EQ(families.join(u' '), QStringLiteral("F3 F1 F4 F2"));
}

TEST(ShowAllSite, TheModelsOrderIsLeftAsItWas)
{
    ShowAllWorld w;
    w.open(QLatin1String(johnAnnaPeter));
    w.f.p.persons.SortIDwise();
    const Tsortorder order = w.f.p.persons.sortOrder;
    QStringList before;
    for (const Tindividual *p : w.f.p.persons)
        before << p->ID;
    w.build("I1");
    ASSERT_EQ(w.write().errors, QStringList());
    QStringList after;
    for (const Tindividual *p : w.f.p.persons)
        after << p->ID;
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.f.p.persons.sortOrder, order);
    EXPECT_EQ(w.f.p.persons.Retrieve(QStringLiteral("I3")), w.person("I3"));
}

TEST(ShowAllSite, AnUnknownSexIsWrittenUAndACaretInANameIsDropped)
{
    ShowAllWorld w;
    // A child without a SEX line (a partner's sex the checks would take from the family).
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Kim /Lee^Park/\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 WIFE @I2@\n1 CHIL @I1@"));
    w.build("I1");
    ASSERT_EQ(w.write().errors, QStringList());
    EXPECT_EQ(w.dataLines(QStringLiteral("var sex"), QStringLiteral("var sex")), QStringList{QStringLiteral("var sex   = \"UF\"")});
    // "Kim /LeePark/" rotated by one: no "^" that would read as a dictionary word.
    EXPECT_EQ(w.dataLines(QStringLiteral("var names"), QStringLiteral("var names")),
              QStringList{QStringLiteral("var names = new Array(\"Ljn/MffQbsl/\",\"Cpp/Ngg/\")")});
}

TEST(ShowAllSite, AProbandThePrivacyRulesLeaveOutGivesANothingToSharePage)
{
    ShowAllWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Kim /Young/\n1 SEX F\n1 BIRT\n2 DATE 2001\n"));
    w.f.p.globals.suppressRules = Privacy::stillAlive;
    w.f.p.globals.revealRules = 0;
    w.build("I1");
    // A data file of an earlier proband is removed.
    ASSERT_TRUE(TestPaths::putFile(QDir(w.out.path()).filePath(QStringLiteral("KQshowAll.js")), "var names = 1"));
    const TsiteResult result = w.write();
    EXPECT_EQ(result.errors, QStringList());
    EXPECT_FALSE(QFile::exists(QDir(w.out.path()).filePath(QStringLiteral("KQshowAll.js"))));
    const QString page = w.file(QStringLiteral("KQshowAll.htm"));
    EXPECT_TRUE(page.contains(w.f.p.ui.getValue(QStringLiteral("ShowAllNothingShared")).section(u':', 0, 0)));
    EXPECT_FALSE(page.contains(QStringLiteral("ShowNearbyFamily")));
}

TEST(ShowAllSite, ADataFileThatCannotBeWrittenGivesTheErrorAndTheFailurePage)
{
    ShowAllWorld w;
    w.open(QLatin1String(johnAnnaPeter));
    w.build("I1");
    // A folder under the data file's name: writing it fails whoever runs the test.
    ASSERT_TRUE(QDir(w.out.path()).mkdir(QStringLiteral("KQshowAll.js")));
    const TsiteResult result = w.write();
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors[0].startsWith(w.f.p.ui.getValue(QStringLiteral("FileWriteError")).section(u'%', 0, 0)));
    EXPECT_TRUE(result.errors[0].contains(QStringLiteral("KQshowAll.js")));
    const QString page = w.file(QStringLiteral("KQshowAll.htm"));
    EXPECT_TRUE(page.contains(QStringLiteral("<P>FAILED TO PRODUCE OUTPUT FOR DATA SHARING</P>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<SCRIPT")));

    // A read-only output folder: both files fail and are named (skipped where the test runs with
    // the rights to write anyway).
    QTemporaryDir locked;
    ASSERT_TRUE(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(QDir(locked.path()).filePath(QStringLiteral("probe.txt")));
    if (!probe.open(QIODevice::WriteOnly)) {
        TsiteRequest request;
        request.folder = locked.path();
        request.files = ShowAllSite::defaultFiles();
        const TsiteResult lockedResult =
            ShowAllSite::write({*w.chart, w.f.p.persons, w.f.p.families, w.viewer}, w.context(), request);
        EXPECT_EQ(lockedResult.errors.size(), 2);
        EXPECT_TRUE(lockedResult.written.isEmpty());
    }
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ShowAllSite, TextsInScriptStringsAreEscaped)
{
    ShowAllWorld w;
    w.open(QLatin1String(johnAnnaPeter));
    w.f.p.globals.searchText = QStringLiteral("Chercher d'une personne");
    w.f.p.globals.charset = QStringLiteral("utf-8';alert(1);'");
    w.build("I1");
    w.chart->newFormatTxt(10, 10, tpLeft, QStringLiteral("L'arbre\r\nde </script> famille"), RtextAttrib());
    ASSERT_EQ(w.write().errors, QStringList());
    const QStringList texts = w.dataLines(QStringLiteral("var generalLabels"), QStringLiteral("var charset"));
    ASSERT_EQ(texts.size(), 7);
    for (const QString &line : texts) {
        SCOPED_TRACE(line.toStdString());
        // One single-quoted literal: every quote inside it is escaped.
        const QString inside = line.section(QStringLiteral(" = '"), 1).chopped(1);
        for (qsizetype i = 0; i < inside.size(); ++i)
            if (inside[i] == u'\'')
                EXPECT_EQ(inside[i - 1], u'\\');
        EXPECT_FALSE(line.contains(QStringLiteral("</")));
    }
    EXPECT_EQ(texts[4], QStringLiteral("var searchTxt = 'Chercher d\\'une personne'"));
    EXPECT_EQ(texts[6], QStringLiteral("var charset = 'utf-8\\';alert(1);\\''"));
}

TEST(ShowAllSite, CommentsOfTheViewerAreStrippedOutsideStringsOnly)
{
    EXPECT_EQ(ShowAllSite::scriptLines(QStringLiteral("  // a comment\r\n"
                                                      "var home = 'https://example.org/a'; // the site\r\n"
                                                      "var q = \"say \\\"//\\\" here\" + x;\t\r\n"
                                                      "\r\n"
                                                      "var r = 'it\\'s // fine' // but not this\n")),
              QStringList({QStringLiteral("var home = 'https://example.org/a';"),
                           QStringLiteral("var q = \"say \\\"//\\\" here\" + x;"), QStringLiteral("var r = 'it\\'s // fine'")}));
}
