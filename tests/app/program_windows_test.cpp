// The program's windows as a user meets them after start-up, offscreen: every caption is there, the
// menu shortcuts work, items not built yet say so, windows open where they are seen, and the name
// list answers the keyboard.
#include "app/forms/main_form.h"
#include "app/forms/messages_form.h"
#include "app/forms/name_list_box.h"
#include "app/program.h"
#include "main_window_world.h"

#include "../checks/check_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace MainWindowTesting;

namespace {

// When running as root with no engine flags set, the web engine is told to run without its
// sandbox, so windows holding web views can be built. A value already in the environment is left
// alone.
void allowWebViewsAsRoot()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
}

// The main window and every window it owns (menus and drop-down lists aside).
QList<QWidget *> programWindows(TMainForm &form)
{
    // The form is listed first and skipped in the loop, so it appears once. Menus, popups and
    // tooltips are passed over, and any other top-level widget counts when walking up its parent
    // chain reaches the form.
    QList<QWidget *> windows{&form};
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == &form || qobject_cast<QMenu *>(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        for (QWidget *up = w->parentWidget(); up; up = up->parentWidget())
            if (up == &form) {
                windows << w;
                break;
            }
    }
    return windows;
}

// The empty captions of a menu and its sub-menus, as "menu title > item".
void emptyMenuCaptions(const QMenu *menu, const QString &path, QStringList &empty)
{
    // Separators and hidden actions are skipped. An item with a sub-menu is checked for its own
    // text and then searched in turn, with the path growing by its text at each level.
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->text().trimmed().isEmpty())
            empty << path + QLatin1String(" > (empty item)");
        if (action->menu())
            emptyMenuCaptions(action->menu(), path + QLatin1String(" > ") + action->text(), empty);
    }
}

// Every control of the shown window `window` that should carry a text and has none. The status
// line is left out: its panels show states, some empty by design.
QStringList emptyCaptions(QWidget *window)
{
    const QString name = QLatin1String(window->metaObject()->className());
    QStringList empty;
    if (window->windowTitle().trimmed().isEmpty())
        empty << name + QLatin1String(": window title");
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Children that belong to another top-level window, or are hidden within this one, are
        // left out, so each window reports only what it shows.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        bool inStatusLine = false;
        for (QWidget *up = w; up && !inStatusLine; up = up->parentWidget())
            inStatusLine = qobject_cast<QStatusBar *>(up) != nullptr;
        if (inStatusLine)
            continue;
        const QString what = name + QLatin1String(": ") + QLatin1String(w->metaObject()->className()) + QLatin1Char(' ')
            + w->objectName();
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // Only push buttons, check boxes and radio buttons must carry a caption, and an icon
            // counts as one. Other buttons, such as tool buttons, may be bare.
            const bool captioned = qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
            if (captioned && button->text().trimmed().isEmpty() && button->icon().isNull())
                empty << what;
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // A label that shows a pixmap needs no text.
            if (label->text().trimmed().isEmpty() && label->pixmap().isNull())
                empty << what;
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (box->title().trimmed().isEmpty())
                empty << what;
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Each empty item of a drop-down list is reported with its index.
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).trimmed().isEmpty())
                    empty << what + QStringLiteral(" item %1").arg(i);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            // Hidden tabs are passed over; only a visible tab needs a name.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->tabText(i).trimmed().isEmpty())
                    empty << what + QStringLiteral(" tab %1").arg(i);
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // Each visible top-level menu of a menu bar needs a title, and its items are checked
            // through emptyMenuCaptions.
            for (const QAction *top : bar->actions()) {
                if (!top->isVisible())
                    continue;
                if (top->text().trimmed().isEmpty())
                    empty << what + QLatin1String(" (menu without a title)");
                if (top->menu())
                    emptyMenuCaptions(top->menu(), what + QLatin1String(" > ") + top->text(), empty);
            }
        }
    }
    return empty;
}

} // namespace

// After start-up each program window is shown, so the visibility checks in emptyCaptions hold, and
// its empty captions are collected. Every window but the main one is then closed again, and all
// findings are printed together on failure.
TEST(ProgramWindows, EveryWindowHasItsCaptionsAfterStartUp)
{
    allowWebViewsAsRoot();
    MainWindowWorld w;
    w.form->StartUp({}, false);
    const QList<QWidget *> windows = programWindows(*w.form);
    ASSERT_GE(windows.size(), 6) << "the main window, the viewer, the search, messages, errors and checks windows";
    QStringList empty;
    for (QWidget *window : windows) {
        window->show();
        empty << emptyCaptions(window);
        if (window != w.form.get())
            window->close();
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Shows the window and waits until it is the active one, so key presses sent next reach it. On
// failure the assertion ends only this helper, not the calling test.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window); // offscreen, the window shown last stays active otherwise
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Returns the first program window with that object name, or null when none has it.
QWidget *windowNamed(TMainForm &form, const char *objectName)
{
    for (QWidget *window : programWindows(form))
        if (window->objectName() == QLatin1String(objectName))
            return window;
    return nullptr;
}

} // namespace

TEST(ProgramWindows, SearchShortcutsWorkFromStartUp)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    QWidget *search = windowNamed(*w.form, "SearchResultsForm");
    ASSERT_TRUE(search);
    // The Search menu is never opened: the keys alone open the window with their lists.
    const struct {
        Qt::Key key;
        QString title;
    } presses[] = {
        {Qt::Key_F, w.program->uiText(QStringLiteral("SearchButtonText"))},
        {Qt::Key_T, QStringLiteral("? [") + w.program->uiText(QStringLiteral("Treesize")) + QLatin1Char(']')},
        {Qt::Key_I, QStringLiteral("& [") + w.program->uiText(QStringLiteral("Genemix")) + QLatin1Char(']')},
        {Qt::Key_F, w.program->uiText(QStringLiteral("SearchButtonText"))}, // the favourites again, not the last list
    };
    for (const auto &press : presses) {
        SCOPED_TRACE(QKeySequence(Qt::CTRL | press.key).toString().toStdString());
        // Hiding the window first makes the visibility check depend on this key press alone, and
        // activating the main window lets it receive the shortcut.
        search->hide();
        showActive(*w.form);
        QTest::keyClick(w.form.get(), press.key, Qt::ControlModifier);
        EXPECT_TRUE(search->isVisible());
        EXPECT_EQ(search->windowTitle(), press.title);
    }
    // The hint on letters keeps its small "æ".
    QStringList hints;
    // The text of every label in the search window is gathered, so the hint is found wherever it
    // sits.
    for (const QLabel *label : search->findChildren<QLabel *>())
        hints << label->text();
    EXPECT_TRUE(hints.contains(QStringLiteral("æ = ae; ö = oe; ü = ue;"))) << hints.join(u'|').toStdString();
}

// Each menu is told it is about to show, so items that set their state then are up to date. A
// disabled item must carry the NotBuiltYet tooltip in a menu that shows tooltips, and an enabled
// item must not carry it. The disabled items must be exactly the listed ones, in menu order.
TEST(ProgramWindows, MenuItemsNotBuiltYetAreDisabledAndSaySo)
{
    MainWindowWorld w;
    writeFile(w.root() + QStringLiteral("trees/family.ged"), "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ann /Ash/\r\n0 TRLR\r\n");
    w.form->StartUp({}, false);
    // With a project open and a focus person every built item is available.
    w.program->focus.changeINDI(w.program->persons.Retrieve(QStringLiteral("I1")));
    const QString notBuilt = w.program->uiText(QStringLiteral("NotBuiltYet"));
    ASSERT_FALSE(notBuilt.isEmpty());
    QStringList disabled, silent;
    for (QAction *top : w.form->menuBar()->actions()) {
        QMenu *menu = top->menu();
        ASSERT_TRUE(menu);
        Q_EMIT menu->aboutToShow();
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString name = top->text() + QLatin1String(" > ") + item->text();
            if (!item->isEnabled()) {
                disabled << name;
                if (item->toolTip() != notBuilt || !menu->toolTipsVisible())
                    silent << name;
            } else if (item->toolTip() == notBuilt) {
                silent << name + QLatin1String(" (enabled)");
            }
        }
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char('\n')).toStdString();
    // The windows and commands still to come, and no other item.
    EXPECT_EQ(disabled, QStringList({"&File > Import Settings", "&File > Export settings",
                                     "&Layout > Date/place formats", "&Layout > Name style",
                                     "&Layout > Privacy rules",
                                     "&Options > UI preferences",
                                     "&Options > Language rules", "&Help > Help", "&Help > What's new ?"}));
}

// Each window other than the main one must open with its centre within one pixel of the main
// window's centre. It must be at least as large as its size hint cut to the screen, with its last
// tab inside the tab bar. Moved and reopened, it must come back where it was moved.
TEST(ProgramWindows, AWindowWithoutAStoredPlaceOpensCentredOnTheMainWindow)
{
    allowWebViewsAsRoot();
    MainWindowWorld w; // the application data store the main window's place only
    w.form->StartUp({}, false);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    w.form->setGeometry(screen.center().x() - 300, screen.center().y() - 250, 600, 500);
    w.form->show();
    const QPoint centre = w.form->geometry().center();
    const QList<QWidget *> windows = programWindows(*w.form);
    ASSERT_GE(windows.size(), 6);
    for (QWidget *window : windows) {
        if (window == w.form.get())
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        const QRect placed = window->geometry();
        EXPECT_LE((placed.center() - centre).manhattanLength(), 1) << "not centred on the main window";
        // The hint is bounded by the screen, so a window asking for more than fits is not held to
        // its full size.
        const QSize needed = window->sizeHint().boundedTo(screen.size());
        EXPECT_GE(placed.width(), needed.width()) << "narrower than its contents ask";
        EXPECT_GE(placed.height(), needed.height()) << "lower than its contents ask";
        for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            const QTabBar *bar = tabs->tabBar();
            // The right edge of the last tab must lie within the bar's width; otherwise page names
            // are cut off.
            EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width()) << "page names cut off";
        }
        // Placed once: where the user puts it, it opens again.
        window->move(placed.topLeft() + QPoint(-30, 20));
        window->close();
        window->show();
        EXPECT_EQ(window->pos(), placed.topLeft() + QPoint(-30, 20));
        window->close();
    }

    // A stored place on the screen is where the window opens.
    const QString data = w.root() + QStringLiteral("data/status.txt");
    // The form was built on the program, so it is released before the program. A section for the
    // messages window is then appended to the data file the main window stored.
    w.form.reset();
    w.program.reset();
    writeFile(data, TestPaths::fileBytes(data) + "[form_MessagesForm]\r\ntop=40\r\nleft=30\r\nwidth=500\r\nheigth=300\r\n");
    ProgramOptions o;
    o.programFolder = w.root() + QStringLiteral("prog");
    o.applicationDataFolder = w.root() + QStringLiteral("data");
    o.temporaryFolder = w.root() + QStringLiteral("tmp");
    // A fresh program over the same folders reads the extended file, and the messages window must
    // then open at left 30, top 40, with a size of 500 by 300.
    w.program = std::make_unique<Program>(o);
    w.form = std::make_unique<TMainForm>(*w.program);
    w.form->StartUp({}, false);
    w.form->setGeometry(screen.center().x() - 300, screen.center().y() - 250, 600, 500);
    w.form->show();
    w.form->messagesForm()->show();
    EXPECT_EQ(w.form->messagesForm()->geometry(), QRect(30, 40, 500, 300));
}

// A window never opened in a session keeps no place: at the next start it opens centred on the main
// window, not at the screen's corner its unshown geometry would give.
TEST(ProgramWindows, AWindowNeverShownStoresNoPlace)
{
    // Only the main and messages windows are shown before the quiet close writes the application
    // data, so exactly two form sections may appear. Each search for [form_ starts one byte past
    // the last match.
    allowWebViewsAsRoot();
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->show();
    w.form->messagesForm()->show();
    w.form->requestQuietClose();
    const QByteArray status = TestPaths::fileBytes(w.program->applicationDataFile());
    EXPECT_TRUE(status.contains("[form_MainForm]"));
    EXPECT_TRUE(status.contains("[form_MessagesForm]"));
    qsizetype sections = 0;
    for (qsizetype at = status.indexOf("[form_"); at >= 0; at = status.indexOf("[form_", at + 1))
        ++sections;
    EXPECT_EQ(sections, 2) << status.toStdString();
}

// Five people under three surnames fill the list. Clicking the first row unfolds Ashdown into its
// two given names, making five rows, and typing th then lands on Thornbury... with Hugh, I3, as
// the focus.
TEST(ProgramWindows, NameListTypingSeeksSurnamesAndArrowKeysChooseLikeAClick)
{
    CheckFixture f;
    f.open(QStringLiteral("0 @I1@ INDI\n1 NAME Anne /Ashdown/\n0 @I2@ INDI\n1 NAME Tobias /Ashdown/\n"
                          "0 @I3@ INDI\n1 NAME Hugh /Thornbury/\n0 @I4@ INDI\n1 NAME Ivy /Thornbury/\n"
                          "0 @I5@ INDI\n1 NAME Sam /Webb/"));
    QListWidget list;
    TnameListBox names(f.p, list);
    // followFocus is called before MakeBaseList builds the rows, and the checks below expect
    // choosing a row to move the program's focus.
    names.followFocus();
    names.MakeBaseList();
    list.show();
    // Gives the focus person's ID, or an empty string when there is no focus person.
    const auto focus = [&f] { return f.p.focus.focusINDI() ? f.p.focus.focusINDI()->ID : QString(); };

    // Ashdown unfolded: "th" passes over its given names (Tobias among them) to the next surname.
    Q_EMIT list.itemClicked(list.item(0));
    ASSERT_EQ(list.count(), 5);
    QTest::keyClicks(&list, QStringLiteral("th"));
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("Thornbury..."));
    EXPECT_EQ(focus(), QStringLiteral("I3"));

    // The arrow keys move through the rows and the focus goes with them.
    const struct {
        Qt::Key key;
        const char *row;
        const char *person;
    } moves[] = {
        {Qt::Key_Down, "Hugh", "I3"},
        {Qt::Key_Down, "Ivy", "I4"},
        {Qt::Key_Down, "Webb", "I5"},
        {Qt::Key_Up, "Thornbury...", "I3"},
        {Qt::Key_Home, "Ashdown...", "I1"},
        {Qt::Key_End, "Webb", "I5"},
    };
    // Each key press must select the listed row, matched by the start of its trimmed text, and
    // move the focus to the listed person.
    for (const auto &move : moves) {
        SCOPED_TRACE(move.row);
        QTest::keyClick(&list, move.key);
        ASSERT_TRUE(list.currentItem());
        EXPECT_TRUE(list.currentItem()->text().trimmed().startsWith(QLatin1String(move.row))) << list.currentItem()->text().toStdString();
        EXPECT_EQ(focus(), QLatin1String(move.person));
    }
}
