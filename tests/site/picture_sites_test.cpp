// The web sites of the charts drawn as pictures: the circles' chart page is one picture with a hot
// spot per person, their outline a small picture beside it, both under run-stamped names whose
// older copies are cleared away; the trees' lines lie in a JPEG beneath the boxes.
#include "site_world.h"

#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "charts/genealogy_circle.h"
#include "charts/pedigree_circle.h"
#include "site/circle_pages.h"
#include "site/tree_pages.h"

#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace {

// Any of the four charts on a SiteWorld's file, with its own page names.
template <class Chart, class Pages>
struct PictureSite : SiteWorld {
    std::unique_ptr<Chart> picture;

    void open(const QString &records, const char *suffix)
    {
        SiteWorld::open(records);
        files = TsiteFiles::defaults(QLatin1String(suffix), QString());
        picture = std::make_unique<Chart>(metrics);
        picture->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026});
        picture->fOutline->reveal = true;
        picture->fOutline->txt = QStringLiteral("Outline");
    }
    void build(const char *focus)
    {
        picture->ImplementINDIchange(f.p.persons.Retrieve(QLatin1String(focus)));
        picture->BuildTheTree();
    }
    TsiteResult write()
    {
        Pages pages(*picture);
        return SiteWorld::write(pages);
    }
    // The file names matching `pattern`, sorted and joined by blanks.
    QString filesMatching(const QString &pattern) const
    {
        QStringList names = QDir(out.path()).entryList({pattern}, QDir::Files);
        names.sort();
        return names.join(u' ');
    }
    // The hot spots of the chart page: href (or "nohref") by coordinates.
    QList<QRect> hotSpots(const QString &chartPage, QStringList *links = nullptr) const
    {
        static const QRegularExpression area(
            QStringLiteral("<area shape=\"rect\" coords=\"(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)\"( href=\"([^\"]*)\"| nohref)"));
        QList<QRect> rects;
        for (auto it = area.globalMatch(page(chartPage)); it.hasNext();) {
            const auto m = it.next();
            rects << QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                           QPoint(m.captured(3).toInt(), m.captured(4).toInt()));
            if (links)
                *links << m.captured(6);
        }
        return rects;
    }
};

using AncestorCircleSite = PictureSite<TpedigreeCircle, TpedigreeCirclePages>;
using DescendantCircleSite = PictureSite<TgenealogyCircle, TgenealogyCirclePages>;

// A line of fathers: I1, his father I2, his father I3 ... I<n>.
QString fathers(int n)
{
    QString s;
    for (int i = 1; i <= n; ++i) {
        s += QStringLiteral("0 @I%1@ INDI\n1 NAME Man%1 /Line/\n1 SEX M\n1 BIRT\n2 DATE %2\n1 DEAT\n2 DATE %3\n")
                 .arg(i)
                 .arg(1900 - 30 * i)
                 .arg(1960 - 30 * i);
        if (i > 1)
            s += QStringLiteral("1 FAMS @F%1@\n").arg(i - 1);
        if (i < n)
            s += QStringLiteral("1 FAMC @F%1@\n").arg(i);
    }
    for (int i = 1; i < n; ++i)
        s += QStringLiteral("0 @F%1@ FAM\n1 HUSB @I%2@\n1 CHIL @I%1@\n").arg(i).arg(i + 1);
    return s;
}

TEST(CircleSite, TheChartPageIsThePictureWithAHotSpotInTheDiscAndEachParentsSegment)
{
    AncestorCircleSite w;
    w.open(threePersons(), "PR");
    w.build("I1");
    const TsiteResult result = w.write();
    ASSERT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QString chart = w.page(QStringLiteral("KQchartPR.htm"));
    const QString background = QStringLiteral("PedigreeCircle%1.png").arg(w.picture->runStamp());
    EXPECT_TRUE(chart.contains(QStringLiteral("<img style=\"position:absolute; left:0; top:0\" border=0 src=\"") +
                               background + QStringLiteral("\" alt=\"\" ismap usemap=\"#hotspots\">\r\n<map name=\"hotspots\">")))
        << qPrintable(chart);
    EXPECT_FALSE(chart.contains(QLatin1String("Adam&nbsp;Test"))); // no boxes over the picture
    EXPECT_FALSE(chart.contains(QLatin1String("<table style")));   // and no lines
    const QImage image(QDir(w.out.path()).filePath(background));
    EXPECT_EQ(image.size(), w.picture->paintSize);

    QStringList links;
    const QList<QRect> spots = w.hotSpots(QStringLiteral("KQchartPR.htm"), &links);
    ASSERT_EQ(spots.size(), 3);
    const TtableauNode &root = *w.picture->Nodes.at(0);
    const int e = int(std::lround(0.7 * root.Rout));
    EXPECT_EQ(spots[0], QRect(QPoint(w.picture->xC - e, w.picture->yC - e), QPoint(w.picture->xC + e, w.picture->yC + e)));
    EXPECT_TRUE(links[0].endsWith(QLatin1String("#I1"))) << qPrintable(links[0]);
    // The father's spot lies left of the centre and above it, the mother's right; each square lies
    // inside its own segment, and every spot inside the picture.
    EXPECT_LT(spots[1].right(), w.picture->xC);
    EXPECT_GT(spots[2].left(), w.picture->xC);
    for (int i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(w.picture->PointsInBox(spots[i].center().x(), spots[i].center().y()), i);
        EXPECT_TRUE(QRect(QPoint(0, 0), w.picture->paintSize).contains(spots[i])) << i;
    }
    EXPECT_TRUE(links[1].endsWith(QLatin1String("#I2")) && links[2].endsWith(QLatin1String("#I3")));
}

TEST(CircleSite, TheOutlineIsOnePictureNamedBareAndOlderRunStampedPicturesAreCleared)
{
    AncestorCircleSite w;
    w.open(threePersons(), "PR");
    // The user's own pictures that only look alike stay.
    for (const char *own : {"PedigreeCircle.png", "MyPedigreeCircle3.png", "OutlinePedCircle7.gif", "OutlinePedCircle7b.png"}) {
        QFile file(QDir(w.out.path()).filePath(QLatin1String(own)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        QFile stale(QDir(w.out.path()).filePath(QStringLiteral("outlinepedcircle99.png")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    for (int run = 0; run < 2; ++run) {
        w.build("I1");
        ASSERT_TRUE(w.write().errors.isEmpty());
    }
    const QString stamp = QString::number(w.picture->runStamp());
    EXPECT_EQ(w.filesMatching(QStringLiteral("OutlinePedCircle*")),
              QStringLiteral("OutlinePedCircle%1.PNG OutlinePedCircle7.gif OutlinePedCircle7b.png").arg(stamp));
    EXPECT_FALSE(w.exists(QStringLiteral("outlinepedcircle99.png")));
    EXPECT_EQ(w.filesMatching(QStringLiteral("*edigreeCircle*")),
              QStringLiteral("MyPedigreeCircle3.png PedigreeCircle.png PedigreeCircle%1.png").arg(stamp));
    // Named as it lies beside the page: a published site shows no folder of this computer.
    const QString outline = w.page(QStringLiteral("KQoutlinePR.htm"));
    EXPECT_TRUE(outline.contains(QStringLiteral("src=\"OutlinePedCircle") + stamp + QStringLiteral(".PNG\"")))
        << qPrintable(outline);
    EXPECT_FALSE(outline.contains(w.out.path()));
    EXPECT_TRUE(outline.contains(QLatin1String("<b>Ancestors of John Test</b>&nbsp;<br>")));
    const QImage small(QDir(w.out.path()).filePath(QStringLiteral("OutlinePedCircle") + stamp + QStringLiteral(".PNG")));
    EXPECT_FALSE(small.isNull());
    EXPECT_LE(small.width(), w.picture->paintSize.width());
}

TEST(CircleSite, GenerationsFromNineHaveNoHotSpotInTheAncestorCircle)
{
    AncestorCircleSite w;
    w.open(fathers(10), "PR");
    w.picture->NrOfGenerations = 12;
    w.build("I1");
    ASSERT_EQ(w.picture->Nodes.count(), 10);
    ASSERT_TRUE(w.write().errors.isEmpty());
    QStringList links;
    w.hotSpots(QStringLiteral("KQchartPR.htm"), &links);
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("#I%1").arg(i);
    for (QString &link : links)
        link = link.mid(link.indexOf(u'#'));
    EXPECT_EQ(links, expected);
    // Every person still has the anchor the text page's links lead to, the outermost too.
    const QString chart = w.page(QStringLiteral("KQchartPR.htm"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(chart.contains(QStringLiteral("<a name=\"I%1\"").arg(i))) << i;
}

TEST(CircleSite, APictureTooLargeToMakeIsAResourceErrorAndTheRestIsWritten)
{
    DescendantCircleSite w;
    w.open(threePersons(), "GR");
    w.build("I2");
    w.picture->paintSize = QSize(200000, 100000);
    const TsiteResult result = w.write();
    ASSERT_FALSE(result.errors.isEmpty());
    EXPECT_TRUE(result.errors.first().startsWith(
        TUI::Format1(w.f.p.uiText(QStringLiteral("ResourceError")), QStringLiteral("MakeHTMLbackground"))))
        << qPrintable(result.errors.join(u'\n'));
    EXPECT_EQ(w.filesMatching(QStringLiteral("DescendantCircle*")), QString());
    for (const char *page : {"KQframesGR.htm", "KQchartGR.htm", "KQtextGR.htm"})
        EXPECT_TRUE(w.exists(QLatin1String(page))) << page;
}

TEST(CircleSite, EveryDescendantHasAHotSpotInsideItsSegment)
{
    DescendantCircleSite w;
    // Adam and Eve with their son John and, in a second family of Adam's, a daughter Amy.
    QString records = threePersons();
    records.replace(QStringLiteral("2 DATE 1940\n1 FAMS @F1@\n"), QStringLiteral("2 DATE 1940\n1 FAMS @F1@\n1 FAMS @F2@\n"));
    w.open(records + QStringLiteral("\n0 @I4@ INDI\n1 NAME Amy /Test/\n1 SEX F\n1 BIRT\n2 DATE 1905\n1 DEAT\n2 DATE 1990\n"
                                    "1 FAMC @F2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I4@\n"),
           "GR");
    w.build("I2");
    ASSERT_EQ(w.picture->Nodes.count(), 3);
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QList<QRect> spots = w.hotSpots(QStringLiteral("KQchartGR.htm"));
    ASSERT_EQ(spots.size(), w.picture->Nodes.count());
    for (int i = 0; i < spots.size(); ++i)
        EXPECT_EQ(w.picture->PointsInBox(spots[i].center().x(), spots[i].center().y()), i);
    EXPECT_EQ(w.filesMatching(QStringLiteral("OutlineGenCircle*.PNG")),
              QStringLiteral("OutlineGenCircle%1.PNG").arg(w.picture->runStamp()));
}

// The trees: the lines in a JPEG named after the chart page, the boxes over it, no outline page
// whatever the labels say.
template <class World>
void checkTreeSite(World &w, const char *suffix, const char *focus)
{
    w.build(focus);
    const TsiteResult result = w.write();
    ASSERT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QString jpeg = QStringLiteral("KQchart%1.jpg").arg(QLatin1String(suffix));
    const QString chart = w.page(QStringLiteral("KQchart%1.htm").arg(QLatin1String(suffix)));
    EXPECT_TRUE(chart.contains(QStringLiteral("<img style=\"position:absolute; left:0; top:0\" border=0 src=\"") + jpeg +
                               QStringLiteral("\" alt=\"\">\r\n")))
        << qPrintable(chart);
    EXPECT_TRUE(chart.contains(QLatin1String(">Adam&nbsp;Test<")) || chart.contains(QLatin1String("Adam")));
    QFile file(QDir(w.out.path()).filePath(jpeg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xD8", 2)); // a JPEG
    EXPECT_EQ(QImage(file.fileName()).size(), w.picture->paintSize);
    EXPECT_FALSE(w.exists(QStringLiteral("KQoutline%1.htm").arg(QLatin1String(suffix))));
    EXPECT_FALSE(chart.contains(QLatin1String("KQoutline")));
}

TEST(TreeSite, TheLinesAreAJpegBeneathTheBoxesAndThereIsNoOutline)
{
    PictureSite<TancestorTree, TancestorTreePages> ancestors;
    ancestors.open(threePersons(), "PT");
    checkTreeSite(ancestors, "PT", "I1");
    PictureSite<TdescendantTree, TdescendantTreePages> descendants;
    descendants.open(threePersons(), "GT");
    checkTreeSite(descendants, "GT", "I2");
}

} // namespace
