#include "pedigree_world.h"

#include "charts/ancestor_numbers.h"
#include "charts/tableau_set.h"
#include "settings/parameter_source.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TparameterSource sourceOf(const QStringList &lines)
{
    TparameterSource source;
    source.loadFromList(lines);
    return source;
}

// I1 with parents I2 and I3; I2's parents I4, I5; I3's parents I6, I7; and I4's father I8.
QList<PedigreeRow> fourGenerations()
{
    return {{"I1", "M", "I2", "I3"}, {"I2", "M", "I4", "I5"}, {"I3", "F", "I6", "I7"}, {"I4", "M", "I8", ""},
            {"I5", "F", "", ""},     {"I6", "M", "", ""},     {"I7", "F", "", ""},     {"I8", "M", "", ""}};
}

} // namespace

TEST(PedigreeTableau, BoxesLieWhereTheDefaultDimensionsPutThem)
{
    // Box 80 x 16, spacing 40 and 12, margins 40 and 160: column 0 is at x 120, row 0 at y 176, one
    // column is 120 pixels and one row 28.
    const struct {
        const char *name;
        QList<PedigreeRow> rows;
        QList<std::tuple<const char *, int, int>> boxes;
        int connections;
    } cases[] = {
        {"proband with both parents",
         {{"I1", "M", "I2", "I3"}, {"I2", "M", "", ""}, {"I3", "F", "", ""}},
         {{"I1", 120, 190}, {"I2", 240, 176}, {"I3", 240, 204}},
         2},
        {"lone proband", {{"I1", "F", "", ""}}, {{"I1", 120, 176}}, 0},
        {"chain of four single ancestors",
         {{"I1", "M", "I2", ""}, {"I2", "M", "", "I3"}, {"I3", "F", "I4", ""}, {"I4", "M", "", ""}},
         {{"I1", 120, 176}, {"I2", 240, 176}, {"I3", 360, 176}, {"I4", 480, 176}},
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PedigreeWorld w;
        w.open(pedigreeRecords(c.rows));
        w.build("I1");
        ASSERT_EQ(w.chart->Nodes.count(), c.boxes.size());
        for (const auto &[id, x, y] : c.boxes) {
            SCOPED_TRACE(id);
            const TtableauNode *n = w.node(id);
            ASSERT_TRUE(n);
            EXPECT_EQ(n->xP, x);
            EXPECT_EQ(n->yP, y);
        }
        EXPECT_EQ(w.chart->connections.count(), c.connections);
    }
}

TEST(PedigreeTableau, NumbersGenerationsAndTheGenerationLimit)
{
    PedigreeWorld w;
    w.open(pedigreeRecords(fourGenerations()));
    w.chart->NrOfGenerations = 3;
    w.build("I1");
    ASSERT_EQ(w.chart->Nodes.count(), 7);
    // Breadth-first: generation by generation, father before mother.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const TtableauNode *n = w.chart->Nodes.at(i);
        EXPECT_EQ(n->Pnr, i + 1);
        EXPECT_EQ(n->reference->ID, QStringLiteral("I%1").arg(i + 1));
        EXPECT_EQ(n->GenNr, i == 0 ? 1 : i < 3 ? 2 : 3);
    }
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I6")), 6);

    w.chart->NrOfGenerations = 0; // unlimited
    w.build("I1");
    EXPECT_EQ(w.chart->Nodes.count(), 8);
    EXPECT_EQ(w.node("I8")->Pnr, 8);
    EXPECT_EQ(w.node("I8")->GenNr, 4);
}

TEST(PedigreeTableau, AnAncestorReachedTwiceIsMarkedAndNotExpanded)
{
    // I4 is the father of both parents (half-siblings), and I4's father is I5.
    PedigreeWorld w;
    w.open(pedigreeRecords(
        {{"I1", "M", "I2", "I3"}, {"I2", "M", "I4", ""}, {"I3", "F", "I4", ""}, {"I4", "M", "I5", ""}, {"I5", "M", "", ""}}));
    w.build("I1");
    const auto twice = w.nodesOf("I4");
    ASSERT_EQ(twice.size(), 2);
    EXPECT_FALSE(twice[0]->dualTrace);
    EXPECT_EQ(twice[0]->Pnr, 4);
    EXPECT_EQ(twice[0]->Leaves.count(), 1);
    EXPECT_TRUE(twice[1]->dualTrace);
    EXPECT_EQ(twice[1]->Pnr, 6);
    EXPECT_EQ(twice[1]->border, Colors::rgb(255, 0, 0));
    EXPECT_TRUE(twice[1]->Leaves.isEmpty());
    EXPECT_EQ(w.nodesOf("I5").size(), 1);
    EXPECT_EQ(twice[0]->border, 0u);
    // The hint of the repeated box names the first box of the person.
    const QString hint = w.chart->hintAt(twice[1]->xP, twice[1]->yP);
    EXPECT_TRUE(hint.startsWith(QStringLiteral("(3) 6 = (3) 4\nI4: "))) << hint.toStdString();
    // The text page's numbers come from the first box.
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I4")), 4);
}

TEST(PedigreeTableau, NumbersComeFromTheLastBuildOnly)
{
    PedigreeWorld w;
    w.open(pedigreeRecords(fourGenerations()));
    w.build("I1");
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I5")), 5);
    // A chart of I3: I1 and I2 are not in it, and I6 is now the father (2) rather than 6.
    w.build("I3");
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I6")), 2);
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I5")), 0);
    EXPECT_EQ(w.chart->ancestorNumber(w.person("I1")), 0);
    EXPECT_EQ(w.chart->ancestorNumber(nullptr), 0);
}

TEST(PedigreeTableau, RunStampsNeverMeetAMarkLeftBeforeTheyWrapped)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "I2", "I3"}, {"I2", "M", "", ""}, {"I3", "F", "", ""}}));
    // The last stamp before the 16-bit marks wrap, and a mark that an old build left with the stamp
    // the counter restarts with: only clearing the marks keeps the father from looking repeated.
    w.f.p.persons.lastRunStamp = std::numeric_limits<qint16>::max();
    w.person("I2")->lastUsed = 1;
    w.person("I3")->lastUsed = std::numeric_limits<qint16>::min(); // where a wrapping counter goes next
    w.build("I1");
    EXPECT_EQ(w.chart->runStamp(), 1);
    EXPECT_FALSE(w.node("I2")->dualTrace);
    EXPECT_FALSE(w.node("I3")->dualTrace);
    EXPECT_EQ(w.chart->Nodes.count(), 3);
    for (const TtableauNode *n : w.chart->Nodes)
        EXPECT_EQ(n->border, 0u);
}

TEST(PedigreeTableau, AncestorNumbersBeyondSixtyTwoGenerationsAreTheSameEveryRun)
{
    QList<PedigreeRow> chain;
    const int generations = 70;
    for (int g = 1; g <= generations; ++g)
        chain.append({QStringLiteral("I%1").arg(g), "M", g < generations ? QStringLiteral("I%1").arg(g + 1) : QString(), ""});
    PedigreeWorld w;
    w.open(pedigreeRecords(chain));
    w.build("I1");
    ASSERT_EQ(w.chart->Nodes.count(), generations);
    QList<qint64> first;
    for (const TtableauNode *n : w.chart->Nodes)
        first << n->Pnr;
    for (int g = 1; g <= 62; ++g)
        EXPECT_EQ(first[g - 1], qint64(1) << (g - 1)) << g;
    for (int g = 63; g <= generations; ++g) {
        EXPECT_GE(first[g - 1], AncestorNumbers::overflowLimit) << g;
        EXPECT_EQ(first[g - 1] % 2, 0) << g; // a father's number stays even
        EXPECT_EQ(first.count(first[g - 1]), 1) << g;
    }
    w.build("I1");
    QList<qint64> second;
    for (const TtableauNode *n : w.chart->Nodes)
        second << n->Pnr;
    EXPECT_EQ(first, second);
    // The chain is one straight line on the proband's row.
    EXPECT_EQ(w.chart->connections.count(), 1);
}

TEST(PedigreeTableau, SiblingsBoxShowsTheChildrenOfTheParents)
{
    PedigreeWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Ann /Roe/\n1 SEX F\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Bea /Roe/\n1 SEX F\n1 FAMC @F1@\n"
                          "0 @I3@ INDI\n1 NAME Cid /Roe/\n1 SEX M\n1 FAMC @F1@\n"
                          "0 @I4@ INDI\n1 NAME Dan /Roe/\n1 SEX M\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I4@\n1 CHIL @I1@\n1 CHIL @I2@\n1 CHIL @I3@"));
    w.chart->ProbandStyle = psSiblings;
    w.build("I2");
    const TtableauNode *root = w.chart->Nodes.at(0);
    EXPECT_EQ(root->txt.count(QStringLiteral("&nbsp;<br>")), 2);
    EXPECT_EQ(root->reference, w.person("I2"));
    EXPECT_EQ(w.chart->probandSex(), QLatin1Char('F')); // mixed children: the proband's own sex
    // The tall box is hit over its whole height: three lines of 16 pixels around the centre.
    EXPECT_EQ(w.chart->PointsInBox(root->xP, root->yP - 20), 0);
    w.chart->ProbandStyle = psAlone;
    w.build("I2");
    EXPECT_FALSE(w.chart->Nodes.at(0)->txt.contains(QStringLiteral("<br>")));
}

TEST(PedigreeTableau, ASiblingsBoxOfManyChildrenFitsTheDrawingWhole)
{
    // As many boxes high as it has names, the box begins below the top margin, as a box of the
    // first row does, and ends inside the drawing, which is sized to it.
    for (const int children : {3, 12, 30}) {
        SCOPED_TRACE(children);
        QString records = QStringLiteral("0 @I100@ INDI\n1 NAME Dan /Roe/\n1 SEX M\n1 FAMS @F1@\n"
                                         "0 @I101@ INDI\n1 NAME Eva /Ash/\n1 SEX F\n1 FAMS @F1@\n");
        QString family = QStringLiteral("0 @F1@ FAM\n1 HUSB @I100@\n1 WIFE @I101@");
        for (int i = 1; i <= children; ++i) {
            records += QStringLiteral("0 @I%1@ INDI\n1 NAME Kid%1 /Roe/\n1 SEX F\n1 FAMC @F1@\n").arg(i);
            family += QStringLiteral("\n1 CHIL @I%1@").arg(i);
        }
        PedigreeWorld w;
        w.open(records + family);
        w.chart->parentSize = QSize(0, 0);
        w.chart->ProbandStyle = psSiblings;
        w.build("I1");
        const TtableauNode *root = w.chart->Nodes.at(0);
        ASSERT_EQ(root->txt.count(QStringLiteral("&nbsp;<br>")), children - 1);
        EXPECT_GE(root->yP - children * 16 / 2, 160 + 16 / 2 - 1);
        EXPECT_LE(root->yP + children * 16 / 2, w.chart->paintSize.height());
        // The parents stay beside the box.
        EXPECT_EQ(w.node("I100")->yy + 1, w.node("I101")->yy);
        EXPECT_NEAR(root->yy, w.node("I100")->yy + 0.5, 0.01);
    }
}

TEST(PedigreeTableau, DefaultTitleAndSettingsOfAFreshChart)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    w.build("I1");
    EXPECT_TRUE(w.chart->title->txt.startsWith(QStringLiteral("Ancestors of "))) << w.chart->title->txt.toStdString();
    TparameterSource saved;
    w.chart->saveSettings(saved);
    EXPECT_EQ(saved.sectionName(0), QStringLiteral("tableau dimensions:TpedigreeTableau"));
    EXPECT_EQ(saved.sectionAt(0).toStringList(),
              QStringList({"fontname=Arial", "fontsize=10", "boxwidth=80", "boxheight=16", "horizspacing=40",
                           "vertspacing=12", "partnerspacing=12", "childspacing=12", "topmargin=160",
                           "leftmargin=40", ""}));
}

TEST(PedigreeTableau, DrawingLeavesOutWhatLiesOutsideTheRepaintedPart)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "I2", "I3"}, {"I2", "M", "", ""}, {"I3", "F", "", ""}}));
    w.build("I1");
    QImage image(w.chart->paintSize, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        // Only the proband's column is repainted.
        EXPECT_TRUE(w.chart->drawAll(painter, QRect(0, 150, 170, 80)));
    }
    auto qcolor = [](Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); };
    const QColor background = qcolor(w.chart->bgColor);
    const QColor female = qcolor(w.chart->sexColor(u'F'));
    EXPECT_NE(image.pixelColor(120 + 20, 190 - 4), background); // the proband's box
    EXPECT_EQ(image.pixelColor(240 + 20, 204 - 4), background); // the mother's box was left out
    {
        QPainter painter(&image);
        w.chart->drawAll(painter);
    }
    EXPECT_EQ(image.pixelColor(240 + 20, 204 - 4), female);
}

TEST(PedigreeTableau, TheDrawingReachesTheTitleAndTheLabelsOfASmallChart)
{
    // Without a visible part to fill (a picture) the drawing is sized to what it draws: a lone
    // proband's box ends long before the title and the start label do.
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    w.chart->parentSize = QSize(0, 0);
    w.build("I1");
    const QRect drawing(QPoint(0, 0), w.chart->paintSize);
    QList<const TdrawFormatTxt *> shown{w.chart->title.get()};
    for (const TdrawFormatTxt *label : std::initializer_list<const TdrawFormatTxt *>{
             w.chart->fInfo.get(), w.chart->fHome.get(), w.chart->fTextual.get(), w.chart->fStart.get()})
        if (label->shownOnScreen())
            shown << label;
    for (const TdrawFormatTxt *label : shown) {
        ASSERT_TRUE(label->shownOnScreen()) << label->txt.toStdString();
        EXPECT_TRUE(drawing.contains(w.chart->labelBounds(*label).toAlignedRect()))
            << label->txt.toStdString() << " outside " << drawing.width() << " x " << drawing.height();
    }
    EXPECT_TRUE(drawing.contains(w.chart->labelsExtent()));
}

TEST(PedigreeTableau, ChartNamesComeFromTheTextCatalogueInTheCurrentLanguage)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    EXPECT_EQ(w.chart->caption(), QStringLiteral("Ancestor chart"));
    TableauList all = createTableaux(w.metrics);
    QStringList captions;
    for (const auto &t : all) {
        t->setUp({&w.f.p.persons, &w.f.p.globals, &w.f.p.ui, 2026});
        EXPECT_FALSE(t->caption().isEmpty()) << t->typeName().toStdString();
        captions << t->caption();
    }
    captions.removeDuplicates();
    EXPECT_EQ(captions.size(), int(all.size()));

    // Another language: the names follow once the tableaux hear of the change.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile uid(dir.filePath(QStringLiteral("UID.XX")));
    ASSERT_TRUE(uid.open(QIODevice::WriteOnly));
    uid.write("[settings]\nancestorChart=Kwartierstaat\nshowAllTableau=Iedereen\n");
    uid.close();
    ASSERT_TRUE(w.f.p.ui.LoadFromFile(uid.fileName()));
    w.chart->ImplementLanguageChange();
    EXPECT_EQ(w.chart->caption(), QStringLiteral("Kwartierstaat"));
    TtableauArea *showAll = findTableau(all, QStringLiteral("TshowAllTableau"));
    showAll->ImplementLanguageChange();
    EXPECT_EQ(showAll->caption(), QStringLiteral("Iedereen"));
}

TEST(PedigreeTableau, AFontSizeOfZeroDrawsBoxesWithoutNames)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    auto inkInTheBox = [&w](int fontSize) {
        w.chart->loadSettings(sourceOf({QStringLiteral("[tableau dimensions:TpedigreeTableau]"),
                                        QStringLiteral("fontsize=%1").arg(fontSize)}));
        w.build("I1");
        QImage image(w.chart->paintSize, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            w.chart->drawAll(painter);
        }
        // The lone proband's box is 80 x 16 around (120, 176); its frame is left out.
        const QColor fill = image.pixelColor(120 - 38, 176 - 6);
        int ink = 0;
        for (int x = 120 - 38; x < 120 + 38; ++x)
            for (int y = 176 - 6; y < 176 + 6; ++y)
                ink += image.pixelColor(x, y) != fill;
        return ink;
    };
    EXPECT_GT(inkInTheBox(10), 0);
    EXPECT_EQ(w.chart->fFontsize, 10);
    EXPECT_EQ(inkInTheBox(0), 0);
    EXPECT_EQ(w.chart->fFontsize, 0);
}

TEST(PedigreeTableau, TheNameIndexForPrintListsEveryBoxWithItsSortName)
{
    // I4 is reached twice, so the index holds it twice, each time with its own box.
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "I2", "I3"}, {"I2", "M", "I4", ""}, {"I3", "F", "I4", ""}, {"I4", "M", "", ""}}));
    w.build("I1");
    StringList names;
    names.add(QStringLiteral("left over from an earlier print"));
    w.chart->makeNameIndexForPrint(names);
    ASSERT_EQ(names.count(), w.chart->Nodes.count());
    ASSERT_EQ(names.count(), 5);
    for (int i = 0; i < names.count(); ++i) {
        SCOPED_TRACE(i);
        const TtableauNode *node = w.chart->Nodes.at(i);
        EXPECT_EQ(names.objectAs<TtableauNode>(i), node);
        EXPECT_EQ(names.at(i), node->reference->name.sortName());
        EXPECT_FALSE(names.at(i).isEmpty());
    }
    EXPECT_EQ(names.objectAs<TtableauNode>(4), w.nodesOf("I4").at(1));
}

TEST(PedigreeTableau, APublishedPrintoutsNameIndexLeavesOutWhomThePrivacyRulesHide)
{
    // A living grandson of long-dead grandparents: his box is empty on the published drawing, so
    // the index of that printout does not name him either; the own view's index does.
    PedigreeWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Young /Living/\n1 SEX M\n1 BIRT\n2 DATE 1985\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Old /Living/\n1 SEX M\n1 BIRT\n2 DATE 1880\n1 DEAT\n2 DATE 1950\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@"));
    w.build("I1");
    StringList names;
    w.chart->makeNameIndexForPrint(names);
    EXPECT_EQ(names.count(), 2);
    w.chart->publishedDrawing = true;
    w.chart->makeNameIndexForPrint(names);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.objectAs<TtableauNode>(0)->reference->ID, QStringLiteral("I2"));
}

TEST(PedigreeTableau, UserNameStylesOfTheChartReplaceTheExplicitNameStyles)
{
    Tglobals globals;
    globals.explicitNameStyles = {QStringLiteral("I3=1")};
    FakeTextMetrics metrics;
    TpedigreeTableau chart(metrics);
    // Another chart's section, an empty value and no section at all leave the styles as they are.
    for (const QStringList &lines : {QStringList{"[user name styles:TdescendantTree]", "userNameStyles=I9=2"},
                                     QStringList{"[user name styles:TpedigreeTableau]", "userNameStyles="},
                                     QStringList{"[tableau layout:TpedigreeTableau]", "NrOfGenerations=4"}}) {
        SCOPED_TRACE(lines.join(u' ').toStdString());
        chart.importCustomNameStyles(sourceOf(lines), globals);
        EXPECT_EQ(globals.explicitNameStyles, QStringList{"I3=1"});
    }
    chart.importCustomNameStyles(sourceOf({"[user name styles:TpedigreeTableau]", "userNameStyles=I12=2,I7=1"}), globals);
    EXPECT_EQ(globals.explicitNameStyles, QStringList({"I12=2", "I7=1"}));
}
