// The web site of a descendant chart: the "g.n" numbers of its text page, the references between
// entries, links that find their anchors under every link style, and the privacy of living
// descendants in every written file.
#include "site_world.h"

#include "charts/genealogy_tableau.h"
#include "site/genealogy_pages.h"
#include "site/person_links.h"
#include "report/privacy_rules.h"
#include "settings/globals.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

// Adam Stone's son Brian and daughter Clara; their children Daniel and Ellen, cousins, married and
// had Frank, who so descends from Adam twice. All long dead.
const char *const cousins = "0 @I1@ INDI\n1 NAME Adam /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
                            "0 @I2@ INDI\n1 NAME Eve /Brook/\n1 SEX F\n1 BIRT\n2 DATE 1802\n1 DEAT\n2 DATE 1880\n1 FAMS @F1@\n"
                            "0 @I3@ INDI\n1 NAME Brian /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1825\n1 DEAT\n2 DATE 1890\n"
                            "1 FAMC @F1@\n1 FAMS @F2@\n"
                            "0 @I4@ INDI\n1 NAME Clara /Stone/\n1 SEX F\n1 BIRT\n2 DATE 1827\n1 DEAT\n2 DATE 1895\n"
                            "1 FAMC @F1@\n1 FAMS @F3@\n"
                            "0 @I5@ INDI\n1 NAME Daniel /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1920\n"
                            "1 FAMC @F2@\n1 FAMS @F4@\n"
                            "0 @I6@ INDI\n1 NAME Ellen /Moor/\n1 SEX F\n1 BIRT\n2 DATE 1852\n1 DEAT\n2 DATE 1925\n"
                            "1 FAMC @F3@\n1 FAMS @F4@\n"
                            "0 @I7@ INDI\n1 NAME Frank /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1880\n1 DEAT\n2 DATE 1950\n1 FAMC @F4@\n"
                            "0 @I10@ INDI\n1 NAME Mary /Field/\n1 SEX F\n1 BIRT\n2 DATE 1826\n1 DEAT\n2 DATE 1899\n1 FAMS @F2@\n"
                            "0 @I11@ INDI\n1 NAME John /Moor/\n1 SEX M\n1 BIRT\n2 DATE 1820\n1 DEAT\n2 DATE 1885\n1 FAMS @F3@\n"
                            "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                            "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I10@\n1 MARR\n2 DATE 1849\n1 CHIL @I5@\n"
                            "0 @F3@ FAM\n1 HUSB @I11@\n1 WIFE @I4@\n1 CHIL @I6@\n"
                            "0 @F4@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 MARR\n2 DATE 1878\n1 CHIL @I7@\n";

struct GenealogySite : SiteWorld {
    std::unique_ptr<TgenealogyTableau> descendants;

    void open(const QString &records)
    {
        SiteWorld::open(records);
        files = TsiteFiles::defaults(QStringLiteral("GC"), QString());
        descendants = std::make_unique<TgenealogyTableau>(metrics);
        descendants->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026});
    }
    void build(const char *focus)
    {
        descendants->ImplementINDIchange(f.p.persons.Retrieve(QLatin1String(focus)));
        descendants->BuildTheTree();
    }
    TsiteResult write()
    {
        TgenealogyPages pages(*descendants);
        return SiteWorld::write(pages);
    }
    // Every file written, by name.
    QMap<QString, QString> all() const
    {
        QMap<QString, QString> texts;
        for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            texts.insert(QDir(out.path()).relativeFilePath(path), page(QDir(out.path()).relativeFilePath(path)));
        }
        return texts;
    }
};

// The links into the text page from itself ("#X") and from the names index ("KQtextGC.htm#X") that
// find no anchor named X on the text page.
QStringList danglingTextLinks(const GenealogySite &w)
{
    const QString text = w.page(QStringLiteral("KQtextGC.htm"));
    QStringList links;
    static const QRegularExpression local(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = local.globalMatch(text); it.hasNext();)
        links << it.next().captured(1);
    static const QRegularExpression fromIndex(QStringLiteral("href=\"KQtextGC\\.htm#([^\"]+)\""));
    for (auto it = fromIndex.globalMatch(w.page(QStringLiteral("KQnamesGC.htm"))); it.hasNext();)
        links << it.next().captured(1);
    QStringList dangling;
    for (const QString &anchor : links)
        if (!text.contains(QStringLiteral("name=\"") + anchor + u'"'))
            dangling << anchor;
    return dangling;
}

// The text page's row of the entry with number `label`: from its number cell to the row's end.
QString rowOf(const QString &text, const QString &label)
{
    const QRegularExpression cell(QStringLiteral("<tr><td valign=top><a [^>]*>") + QRegularExpression::escape(label) +
                                  QStringLiteral("</a>.*?</tr>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    return cell.match(text).captured(0);
}

TEST(GenealogySite, TextPageNumbersByGenerationAndRefersToATwiceShownChildByBothNumbers)
{
    GenealogySite w;
    w.open(QLatin1String(cousins));
    w.build("I1");
    w.descendants->fStart->txt = QStringLiteral("Start");
    w.descendants->fStart->reveal = true;
    w.descendants->fOutline->txt = QStringLiteral("Outline");
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    EXPECT_EQ(result.written, (QStringList{"KQframesGC.htm", "KQchartGC.htm", "KQoutlineGC.htm", "KQtextGC.htm",
                                            "KQreportGC.htm", "KQnamesGC.htm", "KQgendexGC.txt", "KQ.css"}));
    const QString text = w.page(QStringLiteral("KQtextGC.htm"));
    // Each entry's number names the person's anchor and links to the entry of the parent it
    // descends from; the generations come in order, each under its header.
    const struct {
        const char *label, *id, *stem;
    } entries[] = {{"1.1", "I1", nullptr}, {"2.1", "I3", "I1"}, {"2.2", "I4", "I1"},
                   {"3.1", "I5", "I3"},    {"3.2", "I6", "I4"}, {"4.1", "I7", "I5"}};
    qsizetype previous = -1;
    for (const auto &e : entries) {
        SCOPED_TRACE(e.label);
        const QString cell = QStringLiteral("<a name=\"%1\"%2>%3</a>")
                                 .arg(QLatin1String(e.id),
                                      e.stem ? QStringLiteral(" href=\"#%1\"").arg(QLatin1String(e.stem)) : QString(),
                                      QLatin1String(e.label));
        const qsizetype at = text.indexOf(cell);
        EXPECT_GT(at, previous) << qPrintable(cell);
        previous = at;
    }
    for (const char *header : {"Generation I<", "Generation II<", "Generation III<", "Generation IV<"})
        EXPECT_TRUE(text.contains(QLatin1String(header))) << header;

    // Frank is 4.1 under his father and 4.2 under his mother: each parent's children list gives
    // both numbers, the own box's first; his second box gets a row that refers to his entry.
    EXPECT_TRUE(rowOf(text, QStringLiteral("3.1")).contains(QStringLiteral("[<a href=\"#I7\">4.1</a> = 4.2]")))
        << qPrintable(rowOf(text, QStringLiteral("3.1")));
    EXPECT_TRUE(rowOf(text, QStringLiteral("3.2")).contains(QStringLiteral("[<a href=\"#I7\">4.2</a> = 4.1]")))
        << qPrintable(rowOf(text, QStringLiteral("3.2")));
    const QString second = rowOf(text, QStringLiteral("4.2"));
    EXPECT_TRUE(second.startsWith(QStringLiteral("<tr><td valign=top><a href=\"#I6\">4.2</a>"))) << qPrintable(second);
    EXPECT_TRUE(second.contains(QStringLiteral("Frank Stone</a> (see <a href=\"#I7\">4.1</a>)"))) << qPrintable(second);
    EXPECT_EQ(text.count(QStringLiteral("name=\"I7\"")), 1) << "one anchor for Frank's entry";
    // Daniel married his cousin Ellen, who has her own entry: her number instead of her details.
    EXPECT_TRUE(rowOf(text, QStringLiteral("3.1")).contains(QStringLiteral("Ellen Moor</span> in 1878 (see <a href=\"#I6\">3.2</a>).")))
        << qPrintable(rowOf(text, QStringLiteral("3.1")));
    EXPECT_EQ(danglingTextLinks(w), QStringList());

    // The chart's boxes tell their numbers; the second box also the first one's.
    const QString chart = w.page(QStringLiteral("KQchartGC.htm"));
    EXPECT_TRUE(chart.contains(QStringLiteral("title=\"(4) 2=(4) 1: Frank Stone [1880]\""))) << qPrintable(chart);
    // "Start" scrolls to the proband at the chart's left edge.
    EXPECT_TRUE(chart.contains(QStringLiteral("px;left:10px;border:0pt\"><a name=\"proband\">&nbsp;</a></p>")));
}

// The anchor of an entry is named as the links to it are formed under the link style: by the web
// identifier, not the GEDCOM identifier.
TEST(GenealogySite, EveryLinkToAnEntryFindsItsAnchorUnderEachLinkStyle)
{
    const struct {
        const char *name;
        int style;
        const char *anchor; // Adam's
    } rows[] = {{"default", hsDefault, "I1"}, {"progen", hsProGen, "BM1"}, {"ancestrologie", hsAncestrologie, "1"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        GenealogySite w;
        w.open(QLatin1String(cousins));
        w.build("I1");
        w.descendants->HyperlinkStyle = r.style;
        w.write();
        const QString text = w.page(QStringLiteral("KQtextGC.htm"));
        EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"%1\">1.1</a>").arg(QLatin1String(r.anchor)))) << qPrintable(text);
        EXPECT_EQ(danglingTextLinks(w), QStringList());
    }
}

TEST(GenealogySite, TheNameLineIsDrawnInBlackTablesAndTheOtherLinesInGrey)
{
    // The line tables of the chart page: black ones carry no class (bracket) or "h" (across), grey
    // ones "d" and "hd"; a vertical "v" or "vd".
    const auto lineClasses = [](const QString &chart) {
        QStringList classes;
        static const QRegularExpression table(QStringLiteral("<table (?:class=(\\w+) )?style="));
        for (auto it = table.globalMatch(chart); it.hasNext();)
            classes << it.next().captured(1);
        return classes;
    };
    GenealogySite w;
    w.open(QLatin1String(cousins));
    w.build("I1"); // Adam: his son's and his daughter's lines black, the Moor grandchild's grey
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QStringList adam = lineClasses(w.page(QStringLiteral("KQchartGC.htm")));
    EXPECT_TRUE(adam.contains(QString())) << qPrintable(adam.join(u','));
    EXPECT_TRUE(adam.contains(QStringLiteral("h")) || adam.contains(QStringLiteral("v"))) << qPrintable(adam.join(u','));
    EXPECT_TRUE(adam.contains(QStringLiteral("hd"))) << qPrintable(adam.join(u','));

    // A traced grandchild's line of descent is marked under the lines, across and down.
    w.f.p.globals.traceID = QStringLiteral("I5");
    w.build("I1");
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QString traced = w.page(QStringLiteral("KQchartGC.htm"));
    EXPECT_EQ(traced.count(QLatin1String("<table class=markh")), 4); // two steps up, two strokes across each
    EXPECT_EQ(traced.count(QLatin1String("<table class=markv")), 2);
    EXPECT_LT(traced.indexOf(QLatin1String("class=markh")), traced.indexOf(QLatin1String("<table style=")));
    w.f.p.globals.traceID.clear();

    w.build("I4"); // Clara: a woman's descendants carry no name line
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QStringList clara = lineClasses(w.page(QStringLiteral("KQchartGC.htm")));
    ASSERT_FALSE(clara.isEmpty());
    for (const QString &cls : clara)
        EXPECT_TRUE(cls == QLatin1String("d") || cls == QLatin1String("hd") || cls == QLatin1String("vd")) << qPrintable(cls);
}

TEST(GenealogySite, ALivingDescendantLeavesNoNameOrDateInAnyFile)
{
    GenealogySite w;
    // Frank's living daughter, her late husband, their living son.
    w.open(QString::fromLatin1(cousins).replace(QLatin1String("2 DATE 1950\n1 FAMC @F4@\n"),
                                                 QLatin1String("2 DATE 1950\n1 FAMC @F4@\n1 FAMS @F5@\n")) +
           QStringLiteral("0 @I20@ INDI\n1 NAME Secretname /Stone/\n1 SEX F\n1 BIRT\n2 DATE 12 MAY 1971\n"
                          "2 PLAC Hiddenplace\n1 FAMC @F5@\n1 FAMS @F6@\n"
                          "0 @I21@ INDI\n1 NAME Quietpartner /Grey/\n1 SEX M\n1 BIRT\n2 DATE 1930\n1 DEAT\n2 DATE 1990\n"
                          "1 FAMS @F6@\n"
                          "0 @I22@ INDI\n1 NAME Tinysecret /Grey/\n1 SEX M\n1 BIRT\n2 DATE 2004\n2 PLAC Cradleton\n"
                          "1 FAMC @F6@\n"
                          "0 @F5@ FAM\n1 HUSB @I7@\n1 CHIL @I20@\n"
                          "0 @F6@ FAM\n1 HUSB @I21@\n1 WIFE @I20@\n1 MARR\n2 DATE 1966\n2 PLAC Secretchapel\n"
                          "1 CHIL @I22@\n"));
    w.f.p.globals.suppressRules = 5; // the living are hidden
    w.f.p.globals.revealRules = 4;   // but for their sex
    w.build("I1");
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QMap<QString, QString> files = w.all();
    ASSERT_TRUE(files.contains(QStringLiteral("KQtextGC.htm")));
    for (auto it = files.begin(); it != files.end(); ++it)
        for (const char *secret : {"Secretname", "Hiddenplace", "1971", "Tinysecret", "Cradleton", "2004", "Secretchapel",
                                   "1966"})
            EXPECT_FALSE(it.value().contains(QLatin1String(secret))) << secret << " in " << qPrintable(it.key());
    // The hidden entries are there to be linked to, and Frank's entry is whole.
    const QString text = files.value(QStringLiteral("KQtextGC.htm"));
    EXPECT_TRUE(text.contains(QStringLiteral("name=\"I20\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("name=\"I22\" href=\"#I20\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("Frank Stone")));
    EXPECT_EQ(danglingTextLinks(w), QStringList());

    // Names revealed: her entry names her husband, still without the marriage's date and place.
    w.f.p.globals.revealRules = Privacy::revealName | Privacy::revealSex;
    w.build("I1");
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QString revealed = w.all().value(QStringLiteral("KQtextGC.htm"));
    EXPECT_TRUE(revealed.contains(QStringLiteral("Quietpartner"))) << "the partner of a hidden person whose name is shown";
    for (const char *secret : {"Hiddenplace", "1971", "Secretchapel", "1966", "Cradleton", "2004"})
        EXPECT_FALSE(revealed.contains(QLatin1String(secret))) << secret;
}

} // namespace
