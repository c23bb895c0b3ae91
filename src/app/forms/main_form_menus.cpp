// The main window's menus and shortcuts. Items whose window is not built yet are present, disabled
// and say so in their tooltip.
#include "app/forms/main_form.h"

#include "app/forms/family_paint_box.h"
#include "app/forms/search_results_form.h"
#include "app/program.h"
#include "charts/tableau_set.h"
#include "tableau/tableau_area.h"
#include "app/status_texts.h"
#include "foundation/html_escape.h"
#include "checks/forms/check_options_form.h"
#include "app/forms/messages_form.h"
#include "app/forms/report_settings_forms.h"
#include "gedcom/forms/gedcom_viewer_form.h"
#include "gedcom/forms/gedcom_xlate_form.h"
#include "model/forms/history_menu.h"
#include "platform/web_address.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QMenuBar>
#include <QShortcut>
#include <QUrl>

namespace {

// Items are disabled unless `enabled` is passed as true. Such items are switched on later by the
// aboutToShow handlers or by updateSearchMenu.
QAction *addItem(QMenu *menu, const QString &text, const QKeySequence &keys = {}, bool enabled = false)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(keys);
    action->setEnabled(enabled);
    return action;
}

// A chart kind in the Tableau menu: its caption, the type name stored as the action's data, and
// whether it needs a GEDCOM without loops.
struct ChartItem {
    const char *caption;
    const char *typeName;
    bool needsNoLoops;
};
// The items appear in this order. The three marked true are enabled only when the loaded GEDCOM's
// loop state is ldNOloops.
const ChartItem chartItems[] = {
    {"Ancestor chart", "TpedigreeTableau", false},
    {"Ancestor circle", "TpedigreeCircle", false},
    {"Ancestor tree", "TancestorTree", false},
    {"Descendant chart", "TgenealogyTableau", false},
    {"Descendant circle", "TgenealogyCircle", false},
    {"Descendant tree", "TdescendantTree", false},
    {"Descendant timelines", "TgenealogyTimelines", false},
    {"All persons in context", "TshowAllTableau", false},
    {"Intermarriage chart", "TintermarriageTableau", true},
    {"Pedigree loss chart", "TpedigreelossTableau", true},
    {"Relationship chart", "TrelationshipTableau", true},
};

} // namespace

// Builds every top menu and records each menu in m_topMenus. Items that depend on state start
// disabled. They are kept up to date by handlers that run when their menu opens (File1Click,
// updateTableauMenu, updateSearchMenu).
void TMainForm::buildMenus()
{
    // An item whose window or command is not part of the program yet stays disabled for good and says
    // so in its tooltip (the text comes with the UI texts, applyMenuTexts).
    const auto notBuilt = [this](QMenu *menu, const QString &text, const QKeySequence &keys = {}) {
        m_notBuilt << addItem(menu, text, keys);
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    // "Restart with Gedcom", "Open Existing Tableau", "Save Settings" and "HTML filenames" are
    // enabled for good. They do not depend on the loaded file.
    connect(addItem(file, QStringLiteral("Restart with Gedcom"), QKeySequence(Qt::CTRL | Qt::Key_R), true),
            &QAction::triggered, this, &TMainForm::OpenGedcom1Click);
    connect(addItem(file, QStringLiteral("Open Existing Tableau"), QKeySequence(Qt::CTRL | Qt::Key_O), true),
            &QAction::triggered, this, &TMainForm::OpenTableau1Click);
    // This submenu is emptied and filled again by File1Click each time the File menu opens.
    m_recentMenu = file->addMenu(QStringLiteral("Recent files ..."));
    notBuilt(file, QStringLiteral("Import Settings"));
    notBuilt(file, QStringLiteral("Export settings"));
    connect(addItem(file, QStringLiteral("Save Settings"), QKeySequence(Qt::CTRL | Qt::Key_S), true),
            &QAction::triggered, this, &TMainForm::SaveSettings1Click);
    connect(addItem(file, QStringLiteral("HTML filenames"), {}, true), &QAction::triggered, this, &TMainForm::showFileNames);
    file->addSeparator();
    // addGedcomSaveItems connects its own aboutToShow handler to this menu. That handler and
    // File1Click both run when the menu opens.
    addGedcomSaveItems(file);
    file->addSeparator();
    addPrintItems(file);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4), true), &QAction::triggered,
            this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, &TMainForm::File1Click);

    m_tableauMenu = menuBar()->addMenu(QStringLiteral("&Tableau"));
    // Each chart item carries its type name as data. updateTableauMenu uses the presence of that
    // data to tell chart items from Print. The type is captured by value for the click.
    for (const ChartItem &item : chartItems) {
        QAction *action = addItem(m_tableauMenu, QLatin1String(item.caption));
        action->setData(QLatin1String(item.typeName));
        action->setProperty("needsNoLoops", item.needsNoLoops);
        const QString type = QLatin1String(item.typeName);
        connect(action, &QAction::triggered, this, [this, type] { chooseTableau(type); });
    }
    m_tableauMenu->addSeparator();
    // Print carries no data, so updateTableauMenu leaves its state alone.
    connect(addItem(m_tableauMenu, QStringLiteral("Print"), {}, true), &QAction::triggered, this, &TMainForm::PrintClick);
    connect(m_tableauMenu, &QMenu::aboutToShow, this, &TMainForm::updateTableauMenu);

    QMenu *search = menuBar()->addMenu(QStringLiteral("&Search"));
    // Earlier results are cleared first. An empty query shows the favourites; any other query runs
    // as given, for example "?" for the tree depth list.
    const auto showSearch = [this](const QString &query) {
        m_search->Clear();
        if (query.isEmpty())
            m_search->SearchFavourites();
        else
            m_search->runQuery(query);
        m_search->show();
        m_search->raise();
    };
    // The searches that need a GEDCOM, with their shortcuts and the query they start with (none: the
    // favourites). One key can start one item only, so Ctrl+F belongs to the first.
    struct SearchItem {
        const char *caption;
        QKeySequence keys;
        const char *query;
    };
    const SearchItem searchItems[] = {
        {"Person (by name)", QKeySequence(Qt::CTRL | Qt::Key_F), ""},
        {"Person (by ID)", {}, ""},
        {"Marriage (by ID)", {}, ""},
        {"Tree depth list", QKeySequence(Qt::CTRL | Qt::Key_T), "?"},
        {"Intermarriage trees", QKeySequence(Qt::CTRL | Qt::Key_I), "&"},
    };
    // Every search item starts disabled and is listed in m_needGedcom. From then on, only
    // updateSearchMenu switches it.
    for (const SearchItem &entry : searchItems) {
        QAction *item = addItem(search, QLatin1String(entry.caption), entry.keys);
        const QString query = QLatin1String(entry.query);
        connect(item, &QAction::triggered, this, [showSearch, query] { showSearch(query); });
        m_needGedcom << item;
    }
    QAction *historyList = addItem(search, QStringLiteral("History list"), QKeySequence(Qt::CTRL | Qt::Key_H), true);
    // The same list of earlier focus persons as the right button shows on the nearby-family drawing.
    auto *historyPopup = new THistoryPopup(m_program.history, false, this);
    historyPopup->setObjectName(QStringLiteral("HistoryPopup"));
    connect(historyList, &QAction::triggered, this, [this, historyPopup] {
        // The popup opens at the centre of the family drawing while that is visible, and otherwise
        // at the centre of the main window.
        const QWidget *anchor = m_familyPaintBox && m_familyPaintBox->isVisible() ? static_cast<const QWidget *>(m_familyPaintBox) : this;
        historyPopup->popup(anchor->mapToGlobal(anchor->rect().center()));
    });
    // This item starts disabled. updateSearchMenu enables it only when a GEDCOM is loaded and
    // there is a focus person.
    m_addFavourite = addItem(search, QStringLiteral("Add proband to favourites"));
    connect(m_addFavourite, &QAction::triggered, this, [this] {
        // With no focus person, nothing is added to the favourites.
        if (const Tindividual *person = m_program.focus.focusINDI())
            m_program.globals.UpdateFavourites(person->ID);
    });
    connect(search, &QMenu::aboutToShow, this, &TMainForm::updateSearchMenu);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    connect(addItem(view, QStringLiteral("Gedcom"), QKeySequence(Qt::CTRL | Qt::Key_G), true), &QAction::triggered,
            this, [this] {
                m_gedcomViewer->show();
                m_gedcomViewer->raise();
            });
    connect(addItem(view, QStringLiteral("Gedcom errors"), QKeySequence(Qt::CTRL | Qt::Key_E), true),
            &QAction::triggered, this, &TMainForm::showGedcomErrors);
    connect(addItem(view, QStringLiteral("Messages"), QKeySequence(Qt::CTRL | Qt::Key_M), true),
            &QAction::triggered, this, [this] {
                m_messages->show();
                m_messages->raise();
            });

    QMenu *layout = menuBar()->addMenu(QStringLiteral("&Layout"));
    notBuilt(layout, QStringLiteral("Date/place formats"));
    notBuilt(layout, QStringLiteral("Name style"));
    notBuilt(layout, QStringLiteral("Privacy rules"));
    connect(addItem(layout, QStringLiteral("Tableau layout"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), true),
            &QAction::triggered, this, &TMainForm::showTableauLayout);
    // The report settings windows are made on first use; they mark the output out of date on OK
    // after a change.
    auto *reportWindows = new TreportSettingsWindows(m_program, this, [this] { settingsChangedInWindow(); });
    // Shows a report settings window, brings it to the front and gives it focus, whether it was
    // hidden or already open.
    const auto open = [](QWidget *window) {
        window->show();
        window->raise();
        window->activateWindow();
    };
    connect(addItem(layout, QStringLiteral("Report layout"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), true),
            &QAction::triggered, this, [reportWindows, open] { open(reportWindows->layout()); });

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(addItem(options, QStringLiteral("Gedcom checks"), {}, true), &QAction::triggered, this, [this] {
        m_checkOptions->show();
        m_checkOptions->raise();
    });
    connect(addItem(options, QStringLiteral("Gedcom date translation"), {}, true), &QAction::triggered, this, [this] {
        m_gedcomXlate->show();
        m_gedcomXlate->raise();
    });
    connect(addItem(options, QStringLiteral("Gedcom INDI definitions"), {}, true), &QAction::triggered, this,
            [reportWindows, open] { open(reportWindows->indiConditions()); });
    connect(addItem(options, QStringLiteral("Gedcom FAM definitions"), {}, true), &QAction::triggered, this,
            [reportWindows, open] { open(reportWindows->famRelations()); });
    notBuilt(options, QStringLiteral("UI preferences"));
    connect(addItem(options, QStringLiteral("Report phrases"), {}, true), &QAction::triggered, this,
            [reportWindows, open] { open(reportWindows->spec()); });
    notBuilt(options, QStringLiteral("Language rules"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    notBuilt(help, QStringLiteral("Help"));
    notBuilt(help, QStringLiteral("What's new ?"));
    connect(addItem(help, QStringLiteral("Contact us"), {}, true), &QAction::triggered, this,
            [this] { openWebAddress(QStringLiteral("KQcontact")); });
    connect(addItem(help, QStringLiteral("Check updates"), {}, true), &QAction::triggered, this,
            [this] { openWebAddress(QStringLiteral("KQdownload")); });
    connect(addItem(help, QStringLiteral("Home page"), {}, true), &QAction::triggered, this,
            [this] { openWebAddress(QStringLiteral("KQhomepage")); });

    // The order matters. beginBusy and endBusy leave the last entry, Help, untouched, so a menu
    // appended after Help would become the one that stays on.
    m_topMenus = {file, m_tableauMenu, search, view, layout, options, help};
    for (QMenu *menu : m_topMenus)
        menu->setToolTipsVisible(true);
}

void TMainForm::applyMenuTexts()
{
    // Only the tooltip of each not-built item is set here, from the UI texts current at the time
    // of the call.
    for (QAction *item : m_notBuilt)
        item->setToolTip(m_program.uiText(QStringLiteral("NotBuiltYet")));
}

void TMainForm::buildShortcuts()
{
    // Ctrl+D, as a window shortcut, turns debugging on or off.
    auto *debug = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(debug, &QShortcut::activated, this, &TMainForm::toggleDebugging);
    // Ctrl+Shift+8 is looked for in the key presses themselves (eventFilter): as shortcuts, the
    // forms it arrives in (Ctrl+Shift+8, Ctrl+Shift+*, keypad Ctrl+*) match each other and a press
    // matching two of them fired none.
    qApp->installEventFilter(this);
}

// True for Ctrl with the asterisk key, whatever other modifiers are held, or for Ctrl+Shift with
// the 8 key. For example, keypad Ctrl+* reports Key_Asterisk and matches, while Shift+8 without
// Ctrl does not.
bool TMainForm::isSaveDefaultsKey(const QKeyEvent &key)
{
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return false;
    return key.key() == Qt::Key_Asterisk || (key.key() == Qt::Key_8 && key.modifiers().testFlag(Qt::ShiftModifier));
}

// Runs each time the File menu opens. It rebuilds the recent files list from the current
// preferences, so the list reflects changes since the last opening. An empty list leaves the
// submenu disabled.
void TMainForm::File1Click()
{
    m_recentMenu->clear();
    const Tpreferences &prefs = m_program.preferences;
    for (const RecentFileEntry &entry : recentFileEntries(prefs.recentFiles, prefs.parameters)) {
        QAction *action = m_recentMenu->addAction(entry.caption);
        action->setData(entry.index);
        // The path is read through the entry's index into recentFiles and captured at this point.
        // The index must lie within that list.
        const QString path = prefs.recentFiles.at(entry.index);
        connect(action, &QAction::triggered, this, [this, path] { OpenParameterFile(path); });
    }
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

// Runs when the Tableau menu opens. For each chart item it works out the tooltip and whether the
// item is enabled.
void TMainForm::updateTableauMenu()
{
    // A GEDCOM counts as present when globals.gedcom is not empty.
    const bool haveGedcom = !m_program.globals.gedcom.isEmpty();
    // Any loop state other than ldNOloops keeps the loop-sensitive charts disabled.
    const bool noLoops = m_program.gedcom.loopsDetected == Tgedcom::ldNOloops;
    for (QAction *action : m_tableauMenu->actions()) {
        if (!action->data().isValid())
            continue;
        // A chart kind the program cannot build yet would only change the caption over an empty
        // workspace: its item stays disabled and says so.
        const bool built = !dynamic_cast<const TstandInTableau *>(findTableau(m_program.tableaux, action->data().toString()));
        action->setToolTip(built ? QString() : m_program.uiText(QStringLiteral("NotBuiltYet")));
        // A chart is enabled only if it is built and a GEDCOM is present; loop-sensitive charts
        // also need noLoops. For example, with a GEDCOM whose loops were detected, "Relationship
        // chart" is disabled while "Ancestor chart" stays enabled.
        action->setEnabled(built && haveGedcom && (!action->property("needsNoLoops").toBool() || noLoops));
    }
}

// The search items follow the project and the focus at once, not only when the menu opens: their
// shortcuts work only while they are enabled.
void TMainForm::updateSearchMenu()
{
    if (m_busyDepth > 0)
        return; // the end of the busy step brings them up to date
    const bool gedcom = !m_program.globals.gedcom.isEmpty();
    for (QAction *item : m_needGedcom)
        item->setEnabled(gedcom);
    // The focus pointer counts as true only when there is a focus person.
    m_addFavourite->setEnabled(gedcom && m_program.focus.focusINDI());
}

void TMainForm::beginBusy()
{
    // The calls nest: only the first of nested calls disables anything. For example, begin, begin,
    // end, end disables once and restores once, at the last end.
    if (m_busyDepth++ > 0)
        return;
    // Disabling a menu keeps its items' shortcuts alive, so the items go off as well; Help stays.
    for (QMenu *menu : m_topMenus)
        if (menu != m_topMenus.last()) {
            menu->menuAction()->setEnabled(false);
            for (QAction *action : menu->actions()) {
                // This saved state is what endBusy restores. An item that was already disabled
                // before the busy step therefore stays disabled afterwards.
                action->setProperty("enabledBeforeBusy", action->isEnabled());
                action->setEnabled(false);
            }
        }
}

void TMainForm::endBusy()
{
    // Every endBusy must follow a matching beginBusy. Otherwise the depth would drop below zero.
    Q_ASSERT(m_busyDepth > 0);
    if (--m_busyDepth > 0)
        return;
    for (QMenu *menu : m_topMenus)
        if (menu != m_topMenus.last()) {
            menu->menuAction()->setEnabled(true);
            for (QAction *action : menu->actions())
                action->setEnabled(action->property("enabledBeforeBusy").toBool());
        }
    // The search items are recomputed because updateSearchMenu returned early throughout the busy
    // step. A close that was asked for while busy is then carried out.
    updateSearchMenu();
    closeIfRequested();
}

// The wait cursor is pushed and popped, so calls with true and false must come in pairs, just like
// beginBusy and endBusy.
void TMainForm::setReadingMode(bool reading)
{
    if (reading) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        beginBusy();
    } else {
        QGuiApplication::restoreOverrideCursor();
        endBusy();
    }
}

void TMainForm::setInitialized()
{
    m_initialized = true;
    // A close that was asked for before start-up finished goes ahead now, unless the program is
    // still busy.
    closeIfRequested();
}

void TMainForm::closeIfRequested()
{
    if (m_closePending && !busy())
        QTimer::singleShot(0, this, &QWidget::close);
}

void TMainForm::openWebAddress(const QString &key)
{
    // The UI text under `key` gives the address. WebAddress::openable returns an empty URL when it
    // rejects the address; such an address is only logged, and the user sees nothing.
    const QUrl url = WebAddress::openable(m_program.uiText(key));
    if (url.isEmpty()) {
        m_program.DebugLog(QStringLiteral("Refused web address for ") + key);
        return;
    }
    // Only a failed attempt to open the address is reported to the user, with the address escaped.
    if (!QDesktopServices::openUrl(url))
        m_program.shell().ReportMessage(TUI::Format1(m_program.uiText(QStringLiteral("WebAddressFailed")),
                                                                      HtmlEscape::name(url.toString())), true);
}
