// What a written site publishes: no detail of a person the privacy rules hide, in any setup; no
// mark-up from the texts of a project file, which travels between users; no label link of a scheme
// that runs code.
#include "site_world.h"

#include "../cli_runner.h"
#include "../test_paths.h"

#include "foundation/html_escape.h"
#include "site/html_page.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

// A husband who died recently, his living wife (a widow of an earlier marriage) and child, his
// living second wife, and the long-dead parents of both partners. Every event kind the report
// words is there once.
const char *const familyGedcom = R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Zinnia /Harbor/
1 SEX F
1 BIRT
2 DATE 4 APR 1983
2 PLAC Cribtown
1 FAMC @F1@
0 @I2@ INDI
1 NAME Marcus /Harbor/
1 SEX M
1 BIRT
2 DATE 1950
2 PLAC Oldharbor
1 OCCU Sailor
1 NOTE Marcus kept a logbook.
1 DEAT
2 DATE 2015
2 PLAC Portend
1 FAMC @F2@
1 FAMS @F1@
1 FAMS @F4@
0 @I3@ INDI
1 NAME Wilhelmina /Secretary/
1 SEX F
1 BIRT
2 DATE 12 MAY 1957
2 PLAC Wifeton
1 FAMC @F3@
1 FAMS @F6@
1 FAMS @F1@
0 @I9@ INDI
1 NAME Leonard /Deadman/
1 SEX M
1 BIRT
2 DATE 1915
1 DEAT
2 DATE 1978
1 FAMS @F6@
0 @F6@ FAM
1 HUSB @I9@
1 WIFE @I3@
1 MARR
2 DATE 1976
2 PLAC Whisperkirk
0 @I8@ INDI
1 NAME Quintessa /Lateone/
1 SEX F
1 BIRT
2 DATE 1962
2 PLAC Laterville
1 FAMS @F4@
0 @I4@ INDI
1 NAME Albert /Harbor/
1 SEX M
1 BIRT
2 DATE 1880
2 PLAC Oldplace
2 SOUR @S1@
1 DEAT
2 DATE 1950
2 PLAC Oldplace
1 FAMS @F2@
1 FAMS @F5@
0 @I5@ INDI
1 NAME Beatrice /Elder/
1 SEX F
1 BIRT
2 PLAC Elderton
1 DEAT
2 DATE 1960
1 FAMS @F2@
0 @I6@ INDI
1 NAME Cornelius /Miller/
1 SEX M
1 BIRT
2 DATE 1890
2 PLAC Millbrook
1 BURI
2 PLAC Millbrook
1 FAMS @F3@
0 @I7@ INDI
1 NAME Dorothea /Quiet/
1 SEX F
1 BAPM
2 DATE 1895
2 PLAC Quietchurch
1 CREM
2 DATE 1975
2 PLAC Ashgrove
1 FAMS @F3@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 MARR
2 DATE 1981
2 PLAC Weddingchurch
1 CHIL @I1@
0 @F4@ FAM
1 HUSB @I2@
1 WIFE @I8@
1 MARR
2 DATE 2001
2 PLAC Secondchapel
0 @F2@ FAM
1 HUSB @I4@
1 WIFE @I5@
1 MARR
2 DATE 1905
2 PLAC Oldchurch
1 CHIL @I2@
0 @F5@ FAM
1 HUSB @I4@
0 @F3@ FAM
1 HUSB @I6@
1 WIFE @I7@
1 MARR
2 DATE 1925
2 PLAC Millchurch
1 CHIL @I3@
0 @S1@ SOUR
1 TITL Parish book
0 TRLR
)";

struct Setting {
    const char *section, *key;
    QString value;
};

// The sample project with each setting's line replaced in its section, or added after the header.
QByteArray projectWith(const QList<Setting> &settings)
{
    QFile sample(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    if (!sample.open(QIODevice::ReadOnly))
        return QByteArray();
    QStringList lines = QString::fromUtf8(sample.readAll()).split(u'\n');
    for (const Setting &s : settings) {
        const qsizetype header = lines.indexOf(u'[' + QLatin1String(s.section) + u']');
        if (header < 0)
            return QByteArray();
        const QString line = QLatin1String(s.key) + u'=' + s.value;
        qsizetype at = header + 1;
        while (at < lines.size() && !lines[at].startsWith(u'[') && !lines[at].startsWith(QLatin1String(s.key) + u'='))
            ++at;
        if (at < lines.size() && !lines[at].startsWith(u'['))
            lines[at] = line;
        else
            lines.insert(header + 1, line);
    }
    return lines.join(u'\n').toUtf8();
}

// The site of the child I1 written by the command line with the project; every written file's text
// by its name.
struct PublishedSite {
    QTemporaryDir dir;
    CliRun run{-1, {}, {}};
    QMap<QString, QString> files;

    explicit PublishedSite(const QList<Setting> &settings)
    {
        QFile gedcom(dir.filePath(QStringLiteral("family.ged")));
        QFile project(dir.filePath(QStringLiteral("project.txt")));
        const QByteArray projectText = projectWith(settings);
        if (projectText.isEmpty() || !gedcom.open(QIODevice::WriteOnly) || !project.open(QIODevice::WriteOnly))
            return;
        gedcom.write(familyGedcom);
        project.write(projectText);
        gedcom.close();
        project.close();
        const QString out = dir.filePath(QStringLiteral("site"));
        run = runCli({QStringLiteral("site"), QStringLiteral("ancestors"), gedcom.fileName(), QStringLiteral("--focus"),
                      QStringLiteral("I1"), QStringLiteral("--project"), project.fileName(), QStringLiteral("--out"), out});
        for (QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(QDir(out).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
        }
    }
    QString all() const { return QStringList(files.values()).join(u'\n'); }
};

Setting frameSetup(int setup) { return {"tableau layout:TpedigreeTableau", "FrameSetup", QString::number(setup)}; }

TEST(PublishedTexts, NoWrittenFileHoldsAHiddenPersonsDetailsInAnySetup)
{
    // The wife, the child and the second wife live; the husband died in 2015 and is shown, and so
    // are the four long-dead parents.
    for (const int setup : {3 /* integrated */, 0 /* frames */}) {
        SCOPED_TRACE(setup);
        const PublishedSite site({frameSetup(setup), {"suppress rules/P", "SuppressRules", "5"},
                                  {"suppress rules/P", "RevealRules", "4"}}); // the sex only
        ASSERT_EQ(site.run.status, 0) << qPrintable(site.run.err);
        ASSERT_TRUE(site.files.contains(QStringLiteral("KQchartPC.htm")));
        EXPECT_EQ(site.files.contains(QStringLiteral("KQtextPC.htm")), setup == 0);
        for (auto it = site.files.begin(); it != site.files.end(); ++it)
            for (const char *secret : {"Zinnia", "Wilhelmina", "Secretary", "Quintessa", "Lateone", "Cribtown",
                                       "Wifeton", "Laterville", "Weddingchurch", "Secondchapel", "1983", "1957",
                                       "1962", "1981", "2001", "Whisperkirk", "1976"})
                EXPECT_FALSE(it.value().contains(QLatin1String(secret))) << secret << " in " << qPrintable(it.key());
        // The husband and the long-dead are written with their details; his relations with the
        // living women are told without theirs.
        const QString all = site.all();
        for (const char *shown : {"Oldharbor", "Portend", "Albert", "Oldplace", "Oldchurch", "Elderton", "Cornelius",
                                  "Millbrook", "Millchurch", "Dorothea", "Quietchurch", "a private person"})
            EXPECT_TRUE(all.contains(QLatin1String(shown))) << shown;
    }
}

// The text page as a reader sees it: tags and non-breaking blanks gone, blanks single.
QString readable(const QString &page)
{
    QString text = page;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return text.simplified();
}

TEST(PublishedTexts, HiddenPartnersAndParentsAreNamedAsPersonsInFinishedSentences)
{
    // The husband's entry tells his marriage with his hidden wife, whose entry follows, and his
    // second marriage with another hidden woman; the wife's parents are long dead.
    for (const int reveal : {0, 2, 4, 6}) {
        SCOPED_TRACE(reveal);
        const PublishedSite site({frameSetup(0), {"suppress rules/P", "SuppressRules", "5"},
                                  {"suppress rules/P", "RevealRules", QString::number(reveal)}});
        ASSERT_EQ(site.run.status, 0) << qPrintable(site.run.err);
        const QString text = readable(site.files.value(QStringLiteral("KQtextPC.htm")));
        ASSERT_FALSE(text.isEmpty());
        // A partner is a person, not "a child"; the children list alone may say "A child".
        EXPECT_FALSE(text.contains(QLatin1String(" a child"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QLatin1String("married (1) a private person."))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QLatin1String("married (2) a private person."))) << qPrintable(text);
        // No sentence stops where a name or an item was left out.
        for (const char *broken : {"(1).", "(2).", " with.", " to.", ", ,", " ,", " ."})
            EXPECT_FALSE(text.contains(QLatin1String(broken))) << broken << " in " << qPrintable(text);
    }
}

TEST(PublishedTexts, ProjectTextsCarryNoMarkUpIntoThePages)
{
    // X stands for the hostile text; a gendered phrase has it in both forms. Hidden persons (the
    // wife, the child, the second wife) bring in the privacy phrases by the reveal rules.
    const struct {
        Setting text;
        int revealRules;
    } rows[] = {
        {{"report layout/D", "NOTEphrase", "[note: %]X"}, 6},
        {{"report layout/D", "SOURCEphrase", "[source: %]X"}, 6},
        {{"suppress rules/D", "PERSONphrase", "a private man X/a private woman X"}, 6},
        {{"suppress rules/D", "CHILDphrase", "a son X/a daughter X"}, 6},
        {{"suppress rules/D", "NOSEXphrase", "a child X"}, 2},
        {{"phrases", "CHILDOFphrase", "son of $ <and $> X/daughter of $ <and $> X"}, 6},
        {{"phrases", "BIRTphrase", "{he was }born @ X/{she was }born @ X"}, 6},
        {{"phrases", "BAPTphrase", "{he was }baptised @ X/{she was }baptised @ X"}, 6},
        {{"phrases", "DEATphrase", "{he }died @ X/{she }died @ X"}, 6},
        {{"phrases", "BURIphrase", "{he was }buried @ X/{she was }buried @ X"}, 6},
        {{"phrases", "CREMphrase", "{he was }cremated @ X/{she was }cremated @ X"}, 6},
        {{"phrases", "OCCUmaleWrapper", "occupation: % X"}, 6},
        {{"phrases", "NNwife", "X"}, 6},
        {{"dates/places", "DatePlaceStyle", "@D in @P X"}, 6},
        {{"dates/places", "NoDatePlaceStyle", "in @P X"}, 6},
        {{"dates/places", "DateNoPlaceStyle", "@D X"}, 6},
        {{"dates/places", "RepeatDatePlace", "@D in the same place X"}, 6},
        {{"dates/places", "RepeatNoDatePlace", "in the same place X"}, 6},
        {{"conditional phrases", "FOCUS.M", "{he }married # $ @MARR.SUMM X"}, 6},
        {{"conditional phrases", "CHILDREN", "Children of this marriage X:"}, 6},
        {{"report layout/D", "generation", "Generation % X"}, 6},
        {{"report layout/D", "trailer", "X"}, 6},
    };
    for (const char *hostile : {"<script>alert(1)</script>", "\"><img src=x onerror=alert(1)>"}) {
        for (const auto &r : rows) {
            for (const int setup : {0, 3}) {
                SCOPED_TRACE(testing::Message() << r.text.key << " = " << hostile << ", setup " << setup);
                Setting text = r.text;
                text.value.replace(u'X', QLatin1String(hostile));
                const PublishedSite site({text, frameSetup(setup), {"suppress rules/P", "SuppressRules", "5"},
                                          {"suppress rules/P", "RevealRules", QString::number(r.revealRules)}});
                ASSERT_EQ(site.run.status, 0) << qPrintable(site.run.err);
                for (auto it = site.files.begin(); it != site.files.end(); ++it)
                    for (const char *live : {"<script", "<img"})
                        EXPECT_FALSE(it.value().contains(QLatin1String(live), Qt::CaseInsensitive))
                            << qPrintable(it.key()) << " holds " << live;
                // The text was used: the text page shows it as text.
                if (setup == 0) {
                    EXPECT_TRUE(site.files.value(QStringLiteral("KQtextPC.htm")).contains(QStringLiteral("alert(1)")));
                }
            }
        }
    }
}

TEST(PublishedTexts, AnOrdinaryPhraseIsWrittenOnceEscaped)
{
    const PublishedSite site({{"report layout/D", "NOTEphrase", "[note &amp; R&D: %]"},
                              {"dates/places", "DatePlaceStyle", "@D at @P"}});
    ASSERT_EQ(site.run.status, 0) << qPrintable(site.run.err);
    const QString text = site.files.value(QStringLiteral("KQtextPC.htm"));
    EXPECT_TRUE(text.contains(QStringLiteral("[note &amp; R&amp;D: Marcus kept a logbook.]"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1950 at Oldharbor"))) << qPrintable(text);
}

TEST(PublishedTexts, OnlyWebMailAndRelativeAddressesAreLinks)
{
    const struct {
        const char *link;
        bool allowed;
    } rows[] = {
        {"https://example.org/", true},
        {"HTTP://example.org/a:b", true},
        {"  http://example.org/", true},
        {"mailto:ann@example.org", true},
        {"KQframesPC.htm", true},
        {"../up/page.htm", true},
        {"#proband", true},
        {"?q=a:b", true},
        {"//example.org/page", true},
        {"sub/a:b.htm", true},
        {"javascript:alert(1)", false},
        {"JaVaScRiPt:alert(1)", false},
        {"  javascript:alert(1)", false},
        {"\x01\x1f javascript:alert(1)", false},
        {"java\tscr\nipt:alert(1)", false},
        {"javascript&colon;alert(1)", false},
        {"&#106;avascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"vbscript:msgbox(1)", false},
        {"file:///etc/passwd", false},
        {"C:\\site\\page.htm", false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(HtmlPage::linkAllowed(QString::fromLatin1(r.link)), r.allowed) << r.link;

    // On the chart and on the text page's home row a refused link leaves the label's text unlinked.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.link);
        SiteWorld w;
        w.open(threePersons());
        w.build("I1");
        w.chart->fHome->enabled = true;
        w.chart->fHome->txt = QStringLiteral("Home");
        w.chart->fHome->setHyperlink(QString::fromLatin1(r.link));
        w.chart->fInfo->enabled = true;
        w.chart->fInfo->txt = QStringLiteral("Info");
        w.chart->fInfo->setHyperlink(QString::fromLatin1(r.link));
        const TsiteResult result = w.write();
        // The user hears of a link left out, so the label does not just lose it unnoticed.
        EXPECT_EQ(result.notices.join(u'\n').contains(QStringLiteral("\"Home\" links to")), !r.allowed)
            << qPrintable(result.notices.join(u'\n'));
        for (const char *page : {"KQchartPC.htm", "KQtextPC.htm", "KQnamesPC.htm"}) {
            const QString text = w.page(QLatin1String(page));
            EXPECT_TRUE(text.contains(QStringLiteral(">Home</"))) << page;
            const QString href = QStringLiteral("href=\"") + HtmlEscape::text(QString::fromLatin1(r.link)) + u'"';
            EXPECT_EQ(text.contains(href), r.allowed) << page;
            for (const char *scheme : {"javascript", "vbscript", "data:", "file:", "C:\\"})
                EXPECT_FALSE(text.contains(QLatin1String(scheme), Qt::CaseInsensitive)) << page;
        }
        EXPECT_TRUE(w.page(QStringLiteral("KQchartPC.htm")).contains(QStringLiteral(">Info</")));
    }
}

} // namespace
