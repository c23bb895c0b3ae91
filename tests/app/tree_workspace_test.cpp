// The tree workspace shows the ancestor chart of the focus person and follows the focus.
#include "main_window_world.h"

#include "app/forms/tableau_paint_box.h"
#include "model/individual.h"

#include <QApplication>
#include <QScrollArea>

using namespace MainWindowTesting;

namespace {

// A project on the bundled sample whose chart is the ancestor chart of I156.
QString writeSampleProject(MainWindowWorld &w)
{
    const QString path = w.root() + QStringLiteral("trees/sample.txt");
    QByteArray text = TestProjects::complete(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                             QStringLiteral("TpedigreeTableau"));
    text.replace("\nfocusID=\n", "\nfocusID=I156\n");
    writeFile(path, text);
    return path;
}

} // namespace

TEST(TreeWorkspace, ShowsTheAncestorChartAndFollowsTheFocus)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->OpenParameterFile(writeSampleProject(w));
    Program &p = *w.program;
    ASSERT_EQ(p.currentTableau->typeName(), QStringLiteral("TpedigreeTableau"));
    w.form->showEditTabsheet();
    QApplication::processEvents();
    auto *box = w.form->findChild<TtableauPaintBox *>(QStringLiteral("TreePaintBox"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isEnabled());
    TtableauArea &chart = *p.currentTableau;
    ASSERT_TRUE(chart.focusPerson());
    EXPECT_EQ(chart.focusPerson()->ID, QStringLiteral("I156"));
    EXPECT_EQ(chart.Nodes.count(), 19);
    // The paint box holds the whole chart, so the scroll area reaches every box.
    EXPECT_GE(box->width(), chart.paintSize.width());
    EXPECT_GE(box->height(), chart.paintSize.height());
    EXPECT_GT(box->width(), 1200);

    // A new focus person rebuilds the chart while it is shown.
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I79")));
    EXPECT_EQ(chart.focusPerson()->ID, QStringLiteral("I79"));
    EXPECT_EQ(chart.builtFocus(), chart.focusPerson());
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I79"));

    // Away from the tree, a new focus waits for the next visit.
    w.form->showFamilyTabsheet();
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I156")));
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I79"));
    w.form->showEditTabsheet();
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I156"));
}

TEST(TreeWorkspace, TheTableauMenuSwitchesToTheDescendantChartWhichFollowsTheFocus)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->OpenParameterFile(writeSampleProject(w));
    Program &p = *w.program;
    w.form->chooseTableau(QStringLiteral("TgenealogyTableau"));
    // From the ancestors to the descendants the window shows the family first; the tree then
    // shows the descendant chart.
    w.form->showEditTabsheet();
    QApplication::processEvents();
    ASSERT_EQ(p.currentTableau->typeName(), QStringLiteral("TgenealogyTableau"));
    TtableauArea &chart = *p.currentTableau;
    ASSERT_FALSE(chart.Nodes.isEmpty());
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I156"));
    EXPECT_EQ(chart.title->txt.left(15), QStringLiteral("Descendants of "));

    // Josiah Harrow, the sample's founder, has more than a hundred descendants.
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I1")));
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I1"));
    EXPECT_GT(chart.Nodes.count(), 100);
    auto *box = w.form->findChild<TtableauPaintBox *>(QStringLiteral("TreePaintBox"));
    ASSERT_TRUE(box);
    EXPECT_GE(box->height(), chart.paintSize.height());
}
