// The "Nearby family" page's widgets over a read model: the paint box, the name list and the search
// window all move the focus, and follow it.
#include "app/forms/name_list_box.h"
#include "app/forms/search_results_form.h"
#include "app/forms/family_paint_box.h"
#include "app/cli/report_settings.h"

#include "../checks/check_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// John and Mary are the parents of Tom and Ann, so Smith has three persons and Jones one. The
// lines end in LF only.
const char *family = "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 FAMS @F1@\n"
                     "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
                     "0 @I3@ INDI\n1 NAME Tom /Smith/\n1 SEX M\n1 FAMC @F1@\n"
                     "0 @I4@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 FAMC @F1@\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@";

// Sends only a press, and sends it through sendEvent, which is synchronous, so the widget has
// finished reacting when this returns.
void click(QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// Each character goes as a key press with key code 0, so the widget sees only its text.
void type(QWidget &widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &key);
    }
}

} // namespace

// followFocus comes before the focus change, so the change draws the area for I1.
TEST(FamilyBrowser, PaintBoxFollowsAndMovesTheFocus)
{
    CheckFixture f;
    f.open(QLatin1String(family));
    TfamilyPaintBox box(f.p);
    box.followFocus();
    f.p.focus.changeINDI(f.p.persons.Retrieve(QStringLiteral("I1")));
    const TtableauNode *child = box.area().Nodes.withID(QStringLiteral("I4"));
    ASSERT_TRUE(child);
    EXPECT_EQ(box.area().title->txt, QStringLiteral("John Smith"));
    // The widget reserves at least the height the drawing needs.
    EXPECT_GE(box.minimumHeight(), box.area().paintSize.height());
    // Pressing at a node's xP, yP point makes that person the focus.
    click(box, QPoint(child->xP, child->yP));
    EXPECT_EQ(f.p.focus.focusINDI()->ID, QStringLiteral("I4"));
    EXPECT_EQ(box.area().title->txt, QStringLiteral("Ann Smith")); // drawn anew for the new focus
    click(box, QPoint(2, 2)); // nowhere: the focus stays
    EXPECT_EQ(f.p.focus.focusINDI()->ID, QStringLiteral("I4"));
}

// The hint over a person's box is the person's short report, as the report engine words it; the own
// screen hides nobody (Ann, born 1990, would be hidden on a site).
TEST(FamilyBrowser, TheHintOverABoxIsThePersonsShortReport)
{
    CheckFixture f;
    QString error, warnings;
    QTextStream err(&warnings);
    ASSERT_TRUE(Cli::applyReportSettings(f.p, QString(), error, err)) << qPrintable(error);
    // Inserts a birth in 1990 for Ann into the fixture text.
    f.open(QString::fromLatin1(family).replace(QLatin1String("1 NAME Ann /Smith/\n"),
                                                QLatin1String("1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1990\n")));
    TfamilyPaintBox box(f.p);
    box.followFocus();
    f.p.focus.changeINDI(f.p.persons.Retrieve(QStringLiteral("I1")));
    const QString hint = box.area().hintFor(f.p.persons.Retrieve(QStringLiteral("I4")));
    EXPECT_TRUE(hint.startsWith(QLatin1String("Ann Smith"))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(QLatin1String("born in 1990"))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(QLatin1String("daughter of John Smith and Mary Jones"))) << qPrintable(hint);
    // No '<' means the hint is plain text, without markup.
    EXPECT_FALSE(hint.contains(u'<'));
}

TEST(FamilyBrowser, NameListUnfoldsTypesAndFollows)
{
    CheckFixture f;
    f.open(QLatin1String(family));
    QListWidget list;
    TnameListBox names(f.p, list);
    names.followFocus();
    names.MakeBaseList();
    // The base list shows one row per surname, with "..." after Smith.
    ASSERT_EQ(list.count(), 2); // Jones, Smith...
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Smith..."));

    // Typing "sm" builds the select string, moves the focus to a Smith, and unfolds the three
    // Smiths: 2 + 3 = 5 rows.
    type(list, QStringLiteral("sm"));
    EXPECT_EQ(names.selectString(), QStringLiteral("sm"));
    EXPECT_EQ(f.p.focus.focusINDI()->name.surname, QStringLiteral("Smith"));
    EXPECT_EQ(list.count(), 5); // the Smiths unfolded

    // With the focus on Mary Jones, her row 0 is current and the Smiths fold back.
    f.p.focus.changeINDI(f.p.persons.Retrieve(QStringLiteral("I2")));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.count(), 2); // Jones has one person: nothing stays unfolded
}

TEST(FamilyBrowser, SearchWindowChoosesTheFocus)
{
    CheckFixture f;
    f.open(QLatin1String(family));
    TSearchResultsForm search(f.p);
    int viewerRequests = 0;
    // Counts the window's requests to show the GEDCOM viewer.
    QObject::connect(&search, &TSearchResultsForm::showGedcomViewer, [&viewerRequests] { ++viewerRequests; });
    search.runQuery(QStringLiteral("smith"));
    ASSERT_EQ(search.resultList()->count(), 3);
    QListWidgetItem *tom = search.resultList()->findItems(QStringLiteral("Smith; Tom"), Qt::MatchStartsWith).value(0);
    ASSERT_TRUE(tom);
    // Clicking a person sets the focus but requests no viewer.
    Q_EMIT search.resultList()->itemClicked(tom);
    EXPECT_EQ(f.p.focus.focusINDI()->ID, QStringLiteral("I3"));
    EXPECT_EQ(viewerRequests, 0);

    // "F1" is treated as an ID search. Clicking the family result moves the family focus and
    // requests the viewer once.
    search.runQuery(QStringLiteral("F1"));
    EXPECT_TRUE(search.IDsearch());
    Q_EMIT search.resultList()->itemClicked(search.resultList()->item(0));
    EXPECT_EQ(f.p.focus.focusFAM()->ID, QStringLiteral("F1"));
    EXPECT_EQ(viewerRequests, 1);

    // "?" and "&" each set their own window title, and an ordinary query restores "Search".
    search.runQuery(QStringLiteral("?"));
    EXPECT_EQ(search.windowTitle(), QStringLiteral("? [Tree size]"));
    EXPECT_EQ(search.resultList()->count(), 4);
    search.runQuery(QStringLiteral("&"));
    EXPECT_EQ(search.windowTitle(), QStringLiteral("& [Intermarriage]"));
    search.runQuery(QStringLiteral("smith"));
    EXPECT_EQ(search.windowTitle(), QStringLiteral("Search"));

    // Favourites are set directly, and SearchFavourites lists only them.
    f.p.globals.favourites = {{QStringLiteral("I2"), 1}};
    search.SearchFavourites();
    ASSERT_EQ(search.resultList()->count(), 1);
    EXPECT_EQ(search.resultList()->item(0)->text(), QStringLiteral("Jones; Mary"));
}
