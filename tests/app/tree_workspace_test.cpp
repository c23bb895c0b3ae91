// The tree workspace shows the ancestor chart of the focus person and follows the focus.
#include "main_window_world.h"

#include "app/forms/tableau_paint_box.h"
#include "charts/show_all_tableau.h"
#include "model/individual.h"
#include "settings/globals.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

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

// All persons in context on the tree workspace: the tableau's own search field, button and list
// on its paint box; a search lists the persons found, choosing one makes it the focus and keeps
// the list; a click on a box makes its person the focus and empties the search.
TEST(TreeWorkspace, AllPersonsInContextSearchesAndFollowsClicks)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->OpenParameterFile(writeSampleProject(w));
    Program &p = *w.program;
    w.form->chooseTableau(QStringLiteral("TshowAllTableau"));
    w.form->showEditTabsheet();
    QApplication::processEvents();
    ASSERT_EQ(p.currentTableau->typeName(), QStringLiteral("TshowAllTableau"));
    auto &chart = dynamic_cast<TshowAllTableau &>(*p.currentTableau);
    ASSERT_FALSE(chart.Nodes.isEmpty());
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, QStringLiteral("I156"));
    auto *box = w.form->findChild<TtableauPaintBox *>(QStringLiteral("TreePaintBox"));
    ASSERT_TRUE(box);
    auto *field = box->findChild<QLineEdit *>(QStringLiteral("ShowAllSearchField"));
    auto *button = box->findChild<QPushButton *>(QStringLiteral("ShowAllSearchButton"));
    auto *list = box->findChild<QListWidget *>(QStringLiteral("ShowAllSearchList"));
    ASSERT_TRUE(field && button && list);
    EXPECT_FALSE(field->isHidden());
    EXPECT_EQ(button->text(), p.globals.searchText);
    // The search lies below the facts panel, inside the paint box.
    EXPECT_GE(field->geometry().top(), chart.factsRect().bottom());
    EXPECT_GE(box->height(), list->geometry().bottom());

    field->setText(QStringLiteral("Brackenridge Clara"));
    button->click();
    ASSERT_GE(list->count(), 1);
    ASSERT_FALSE(chart.searchMatch.isEmpty());
    const QString clara = chart.searchMatch.first().id;
    Q_EMIT list->itemClicked(list->item(0));
    EXPECT_EQ(chart.focusPerson()->ID, clara);
    EXPECT_EQ(chart.Nodes.at(0)->reference->ID, clara);
    EXPECT_EQ(list->currentRow(), 0) << "the list stays with the choice";

    // A click on the box of a relative (her parents are not known: her partner or a child).
    const TtableauNode *relative = nullptr;
    for (int i = 1; i < chart.Nodes.count() && !relative; ++i)
        if (chart.Nodes.at(i)->reference)
            relative = chart.Nodes.at(i);
    ASSERT_TRUE(relative);
    const QString relativeID = relative->reference->ID;
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(relative->xP, relative->yP));
    EXPECT_EQ(chart.focusPerson()->ID, relativeID);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(list->count(), 0);

    // Nothing found: the example of what to type.
    field->setText(QStringLiteral("Zzyzx"));
    button->click();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), p.globals.searchExample);

    // Another tableau hides the search.
    w.form->chooseTableau(QStringLiteral("TpedigreeTableau"));
    w.form->showEditTabsheet();
    QApplication::processEvents();
    EXPECT_TRUE(field->isHidden());
}
