// The web site of the descendant timelines: the chart page draws every kind of line the chart has,
// the names and partner names where the screen shows them (escaped), the diagonal lines as the
// pictures written beside it, and nothing of a person the privacy rules hide.
#include "site_world.h"

#include "charts/genealogy_timelines.h"
#include "model/clock.h"
#include "site/timelines_pages.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

namespace {

struct TimelinesSite : SiteWorld {
    struct FixedYear {
        FixedYear() { ModelClock::setCurrentYear(2026); }
        ~FixedYear() { ModelClock::setCurrentYear(0); }
    } year;
    std::unique_ptr<TgenealogyTimelines> timelines;

    void open(const QString &records)
    {
        SiteWorld::open(records);
        files = TsiteFiles::defaults(QStringLiteral("GL"), QString());
        timelines = std::make_unique<TgenealogyTimelines>(metrics);
        timelines->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026, &f.p.famSituations, &f.p.gedcom});
    }
    void build(const char *focus)
    {
        timelines->ImplementINDIchange(f.p.persons.Retrieve(QLatin1String(focus)));
        timelines->BuildTheTree();
        ASSERT_FALSE(timelines->buildError) << qPrintable(timelines->buildMessage);
    }
    TsiteResult write()
    {
        TtimelinesPages pages(*timelines);
        return SiteWorld::write(pages);
    }
    const TtableauNode &node(const char *id) const { return *timelines->Nodes.withID(QLatin1String(id)); }
};

// John Test (1900-1970) married Ann Smith, whose surname holds markup, in 1920 and Rose Lane in 1940
// (so his partner line steps down a row); Ann's children: Carl, born on a known day (his line turns
// a corner from his father's bar), and Dora, born about 1930 (a dotted drop and bar start).
const char *const family = "0 @I1@ INDI\n1 NAME John /Test/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n1 DEAT\n2 DATE 1970\n"
                           "1 FAMS @F1@\n1 FAMS @F2@\n"
                           "0 @I2@ INDI\n1 NAME Ann /Sm<em>ith/\n1 SEX F\n1 BIRT\n2 DATE 1902\n1 DEAT\n2 DATE 1935\n"
                           "1 FAMS @F1@\n"
                           "0 @I3@ INDI\n1 NAME Rose /Lane/\n1 SEX F\n1 BIRT\n2 DATE 1910\n1 DEAT\n2 DATE 1990\n1 FAMS @F2@\n"
                           "0 @I4@ INDI\n1 NAME Carl /Test/\n1 SEX M\n1 BIRT\n2 DATE 3 MAR 1925\n1 DEAT\n2 DATE 1999\n"
                           "1 FAMC @F1@\n"
                           "0 @I5@ INDI\n1 NAME Dora /Test/\n1 SEX F\n1 BIRT\n2 DATE ABT 1930\n1 DEAT\n2 DATE 2000\n"
                           "1 FAMC @F1@\n"
                           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1920\n1 CHIL @I4@\n1 CHIL @I5@\n"
                           "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 MARR\n2 DATE 1940\n";

TEST(TimelinesSite, TheChartPageDrawsEachKindOfLineAndWritesThePicturesItNames)
{
    TimelinesSite w;
    w.open(QString::fromLatin1(family));
    w.f.p.globals.traceID = QStringLiteral("I4");
    w.build("I1");
    // Pictures of an earlier writing go; a file the user keeps there stays.
    for (const char *name : {"LORB99.GIF", "LBROnotes.GIF"}) {
        QFile old(QDir(w.out.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QString chart = w.page(QStringLiteral("KQchartGL.htm"));

    const struct {
        const char *what, *fragment;
    } kinds[] = {
        {"marriage band", "<div class=a style=\"top:"},
        {"solid bar", "<table class=h style=\"top:"},
        {"dotted end of a bar", "<table class=ht style=\"top:"},
        {"grey partner bar", "<table class=hd style=\"top:"},
        {"red year line", "<table class=v style=\"top:"},
        {"dotted drop to a child", "<table class=vt style=\"top:"},
        {"corner down to a son", "<table class=bc style=\"top:"},
        {"trace along a bar", "<table class=markh style=\"top:"},
        {"trace down to the son", "<table class=markv style=\"top:"},
        {"year label", "<font color=\"#FF0000\">1900</font>"},
        {"diagonal to the next partner's row", "<img src=\"LBRO"},
        {"styles of the lines", "table.bc{border-top:0pt}"},
    };
    for (const auto &k : kinds)
        EXPECT_TRUE(chart.contains(QLatin1String(k.fragment))) << k.what;

    // John's name starts 12 pixels right of his point, linked to his entry on the text page.
    const TtableauNode &john = w.node("I1");
    EXPECT_TRUE(chart.contains(QStringLiteral("<div style=\"top:%1px;left:%2px\"><a name=\"I1\" href=\"KQtextGL.htm#I1\"")
                                   .arg(john.yP)
                                   .arg(john.xP + 12)));
    // His wives' names in grey on their rows (they are no descendants), at their first year; the
    // markup in Ann's name is text.
    const Tpartner &ann = *john.partners.at(0);
    const QRegularExpression annLabel(QStringLiteral("<div class=prt style=\"top:%1px;left:%2px\">&nbsp;([^<]*)</div>")
                                          .arg(w.timelines->partnerLabelRow(john, 0))
                                          .arg(ann.XminP));
    const QString annText = annLabel.match(chart).captured(1);
    EXPECT_TRUE(annText.contains(QStringLiteral("Sm&lt;em&gt;ith"))) << qPrintable(annText);
    EXPECT_FALSE(chart.contains(QStringLiteral("<em>"))) << "markup of a name reaches the page";
    EXPECT_TRUE(chart.contains(QStringLiteral("<div class=prt style=\"top:%1px;").arg(w.timelines->partnerLabelRow(john, 1))));

    // Every picture a page names is in the folder, a square of the named side; no other is.
    QStringList named;
    static const QRegularExpression img(QStringLiteral("<img src=\"((?:LBRO|LORB)(\\d+)\\.GIF)\""));
    for (const QString &page : {QStringLiteral("KQchartGL.htm"), QStringLiteral("KQoutlineGL.htm")})
        for (auto it = img.globalMatch(w.page(page)); it.hasNext();) {
            const auto m = it.next();
            const int side = m.captured(2).toInt();
            EXPECT_EQ(QImage(QDir(w.out.path()).filePath(m.captured(1))).size(), QSize(side, side)) << qPrintable(m.captured(1));
            if (!named.contains(m.captured(1)))
                named << m.captured(1);
        }
    QStringList onDisk = QDir(w.out.path()).entryList({QStringLiteral("L*.GIF")}, QDir::Files);
    onDisk.removeAll(QStringLiteral("LBROnotes.GIF"));
    named.sort();
    EXPECT_EQ(onDisk, named);
    EXPECT_TRUE(w.exists(QStringLiteral("LBROnotes.GIF")));
}

TEST(TimelinesSite, APartnerInTheTreeIsLinkedToTheEntryItsOwnNameHolds)
{
    TimelinesSite w;
    // Adam's grandchildren Daniel (Brian's son) and Ellen (Clara's daughter) married each other.
    w.open(QStringLiteral(
        "0 @I1@ INDI\n1 NAME Adam /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Brian /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1825\n1 DEAT\n2 DATE 1890\n1 FAMC @F1@\n1 FAMS @F2@\n"
        "0 @I4@ INDI\n1 NAME Clara /Stone/\n1 SEX F\n1 BIRT\n2 DATE 1827\n1 DEAT\n2 DATE 1895\n1 FAMC @F1@\n1 FAMS @F3@\n"
        "0 @I5@ INDI\n1 NAME Daniel /Stone/\n1 SEX M\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1920\n1 FAMC @F2@\n1 FAMS @F4@\n"
        "0 @I6@ INDI\n1 NAME Ellen /Moor/\n1 SEX F\n1 BIRT\n2 DATE 1852\n1 DEAT\n2 DATE 1925\n1 FAMC @F3@\n1 FAMS @F4@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n1 CHIL @I4@\n0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I5@\n"
        "0 @F3@ FAM\n1 WIFE @I4@\n1 CHIL @I6@\n0 @F4@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 MARR\n2 DATE 1878"));
    w.build("I1");
    EXPECT_TRUE(w.write().errors.isEmpty());
    const QString chart = w.page(QStringLiteral("KQchartGL.htm"));
    const TtableauNode &daniel = w.node("I5");
    ASSERT_EQ(daniel.partners.count(), 1);
    ASSERT_TRUE(daniel.partners.at(0)->inTree);
    // Below Daniel's name, at Ellen's first year: her name in black, linked to her entry; the
    // anchor her mentions link to stays with her own name, once.
    EXPECT_TRUE(chart.contains(QStringLiteral("<div style=\"top:%1px;left:%2px\">&nbsp;<a href=\"KQtextGL.htm#I6\"")
                                   .arg(w.timelines->partnerLabelRow(daniel, 0))
                                   .arg(daniel.partners.at(0)->XminP)))
        << qPrintable(chart);
    EXPECT_EQ(chart.count(QStringLiteral("name=\"I6\"")), 1);
}

TEST(TimelinesSite, AHiddenDescendantLeavesNoNameInAnyFile)
{
    TimelinesSite w;
    // Carl's living son, whose mother is alive too (the boxes show surnames).
    w.open(QString::fromLatin1(family).replace(QLatin1String("1 FAMC @F1@\n0 @I5@"), QLatin1String("1 FAMC @F1@\n1 FAMS @F3@\n0 @I5@")) +
           QStringLiteral("0 @I6@ INDI\n1 NAME Sam /Secretson/\n1 SEX M\n1 BIRT\n2 DATE 1990\n1 FAMC @F3@\n"
                          "0 @I7@ INDI\n1 NAME Mia /Quietmother/\n1 SEX F\n1 BIRT\n2 DATE 1960\n1 FAMS @F3@\n"
                          "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I7@\n1 MARR\n2 DATE 1985\n1 CHIL @I6@\n"));
    w.f.p.globals.suppressRules = 5; // the living are hidden
    w.f.p.globals.revealRules = 4;   // but for their sex
    w.build("I1");
    ASSERT_TRUE(w.timelines->Nodes.withID(QStringLiteral("I6")));
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    int files = 0;
    for (QDirIterator it(w.out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++files) {
        const QString name = QDir(w.out.path()).relativeFilePath(it.next());
        for (const char *secret : {"Secretson", "Quietmother"})
            EXPECT_FALSE(w.page(name).contains(QLatin1String(secret))) << secret << " in " << qPrintable(name);
    }
    EXPECT_GE(files, 4);
    // The hidden son's place still holds the anchor his mentions link to.
    EXPECT_TRUE(w.page(QStringLiteral("KQchartGL.htm")).contains(QStringLiteral("name=\"I6\"")));
}

} // namespace
