#include "app/forms/main_form.h"

#include "app/duplicate_pages.h"
#include "app/forms/gui_shell.h"
#include "app/forms/name_list_box.h"
#include "app/forms/search_results_form.h"
#include "app/forms/tableau_paint_box.h"
#include "app/program.h"
#include "checks/check_run.h"
#include "checks/forms/check_options_form.h"
#include "checks/forms/gedcom_errors_form.h"
#include "app/forms/messages_form.h"
#include "gedcom/forms/gedcom_viewer_form.h"
#include "gedcom/forms/gedcom_xlate_form.h"
#include "model/event_data.h"
#include "model/family.h"
#include "model/forms/model_viewer_host.h"
#include "platform/forms/web_view.h"
#include "settings/forms/form_settings.h"
#include "settings/window_placement.h"
#include "site/forms/filename_spec_form.h"
#include "tableau/forms/edit_txt_form.h"
#include "tableau/forms/presentation_form.h"
#include "app/forms/family_paint_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The tree workspace's paint box: the current tableau draws itself on paint requests.
const char *const htmlPageNames[3] = {"Frames page", "Tableau", "Text only"};

} // namespace

TMainForm::TMainForm(Program &program, QWidget *parent) : QMainWindow(parent), m_program(program)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tellavine"));
    resize(1000, 700);
    restoreWindow(this, QStringLiteral("MainForm"));
    // Without a stored place the main window opens in the middle of the first screen, its frame and
    // menus in sight, rather than in the corner.
    const QList<QRect> screens = FormSettings::screenAreas();
    if (!screens.isEmpty() && !m_program.applicationData.LdFormSettings(QStringLiteral("MainForm")).hasPosition())
        setGeometry(WindowPlacement::centredOn(size(), screens.first(), screens));
    createWindows();
    m_shell = new GuiShell(*this, *m_messages);
    m_program.setShell(m_shell);
    m_messages->clearStatus = [this] { ShowStatus(QString(), false); };
    m_messages->personExists = [this](const QString &id) {
        return m_program.gedcom.recordLookup().personIndex(id) >= 0;
    };
    m_messages->showPerson = [this](const QString &id) {
        m_gedcomViewer->showPerson(id);
        m_gedcomViewer->show();
        m_gedcomViewer->raise();
    };
    m_messages->repairParameters = [this] { RepairParametersClick(); };
    m_messages->showGedcomErrors = [this] { showGedcomErrors(); };
    // A missing UI text (noticed while debugging) goes to the debug log and the status line; no
    // message box, so an unattended run never waits, and no further text lookups.
    m_program.ui.setMissingTextHook([this](const QString &message) {
        m_program.DebugLog(message);
        SetStatusText(QLatin1String("  ") + message);
    });

    buildWorkspaces();
    createLayoutWindows();
    buildStatusLine();
    buildMenus();
    buildShortcuts();

    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] { SetStatusText(QString()); });
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, &TMainForm::IdleWork);
    connect(&m_closeTimer, &QTimer::timeout, this, &TMainForm::CloseTimerTimer);
    Loaded();
}

TMainForm::~TMainForm()
{
    unregisterTableau();
    m_program.focus.unregisterUserI(this);
    m_program.focus.setIdleHooks({}, {});
    m_program.setShell(nullptr);
    delete m_shell;
}

// The program's other windows, in their fixed order; each exists once. Windows not built yet are
// created here as they arrive.
void TMainForm::createWindows()
{
    Program &p = m_program;
    m_viewerHost = std::make_unique<TmodelViewerHost>(p.focus, p.history, p.persons, p.families, p.gedcom);
    m_gedcomViewer = new TGedcomViewerForm(p.gedcom, *m_viewerHost, [this](const QString &key) { return m_program.uiText(key); },
                                           this);
    // The viewer is registered with the focus manager at start-up, after the main window, the name
    // list and the current tableau.
    // An edited line may be an event of the person, or of one of the person's families.
    m_viewerHost->onPersonEdited = [this](Tindividual *person) {
        const EventContext context = m_program.eventContext();
        person->RecalculateEventData(context);
        for (int i = 0; i < person->FAMSlist.count(); ++i) {
            if (Tfamily *family = person->getFAMS(i))
                family->RecalculateEventData(context, m_program.famSituations);
        }
        if (Tfamily *family = m_program.focus.focusFAM())
            family->RecalculateEventData(context, m_program.famSituations);
    };
    m_viewerHost->onEdited = [this] { setTableauCaption(); }; // the unsaved-changes mark
    restoreWindow(m_gedcomViewer, QStringLiteral("GedcomViewerForm"));
    m_gedcomXlate = new TGedcomXlateForm(m_program.dateInterpretor, this);
    // New date settings change how every event date reads.
    m_gedcomXlate->settingsChanged = [this] {
        m_program.RecalculateEventData();
        settingsChangedInWindow();
    };
    restoreWindow(m_gedcomXlate, QStringLiteral("GedcomXlateForm"));
    m_messages = new TMessagesForm(m_program.messages, this);
    restoreWindow(m_messages, QStringLiteral("MessagesForm"));
    m_gedcomErrors = new TGedcomErrorsForm(p.knownErrors, [this](const QString &key) { return m_program.uiText(key); },
                                           this);
    m_gedcomErrors->pageFolder = [this] { return CheckRun::pageFolder(m_program); };
    m_gedcomErrors->showRecord = [this](const QString &link) {
        m_gedcomViewer->followLink(link);
        m_gedcomViewer->show();
        m_gedcomViewer->raise();
    };
    m_gedcomErrors->isPerson = [this](const QString &id) { return m_program.persons.Retrieve(id) != nullptr; };
    m_gedcomErrors->duplicateInstructions = [this](const QString &first, const QString &second) {
        return duplicateInstructionsPage(m_program, first, second);
    };
    restoreWindow(m_gedcomErrors, QStringLiteral("GedcomErrorsForm"));
    m_checkOptions = new TCheckOptionsForm(p.globals, p.ui, this);
    m_checkOptions->canRecheck = [this] { return !m_program.globals.gedcom.isEmpty() && m_program.gedcom.count() > 0; };
    m_checkOptions->recheck = [this] { recheckGedcom(); };
    restoreWindow(m_checkOptions, QStringLiteral("CheckOptionsForm"));
}

void TMainForm::showGedcomErrors()
{
    if (m_program.globals.gedcom.isEmpty())
        return;
    m_gedcomErrors->ShowGedcomErrorsFile(TGedcomErrorsForm::abbreviatedPage());
}

void TMainForm::recheckGedcom()
{
    Program &p = m_program;
    if (busy() || p.globals.gedcom.isEmpty() || p.gedcom.count() == 0)
        return;
    // The ticks of the page shown count for the new run.
    if (m_gedcomErrors->isVisible())
        m_gedcomErrors->takeTicksAndClose();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    beginBusy();
    p.shell().userInterrupted = false;
    p.lastCheckRun = CheckRun::RunAllChecks(p, CheckRun::pageFolder(p));
    QApplication::restoreOverrideCursor();
    const bool stopped = p.lastCheckRun.interrupted;
    endBusy();
    if (!stopped)
        showGedcomErrors();
}

void TMainForm::restoreWindow(QWidget *window, const QString &name)
{
    FormSettings::LoadFormSettings(window, name, true, m_program.applicationData);
    m_windows.append({window, name});
    // A window without a stored place is placed when it is first shown: by then its texts, which
    // decide the size it needs, are loaded, and the main window stands where the user sees it.
    if (window != this && !m_program.applicationData.LdFormSettings(name).hasPosition())
        m_unplacedWindows.insert(window);
}

// Centred on the main window, so it covers neither the menus nor the screen's corner, and at least
// at the size its contents ask for.
void TMainForm::placeOverMainWindow(QWidget *window)
{
    // The layouts keep the sizes their controls asked for before the texts came, and controls that
    // size themselves on their first showing (a drop-down list) have just done so: every layout,
    // those of hidden tab pages too, asks its controls again.
    for (QLayout *layout : window->findChildren<QLayout *>())
        layout->invalidate();
    if (QLayout *layout = window->layout())
        layout->activate();
    const QSize size = window->size().expandedTo(window->sizeHint()).expandedTo(window->minimumSizeHint());
    window->setGeometry(WindowPlacement::centredOn(size, geometry(), FormSettings::screenAreas()));
}

// A settings window changed the live settings: the next visit of the tree builds anew and the
// pages are written again.
void TMainForm::settingsChangedInWindow()
{
    m_program.lastBuildParameters.clear();
    m_program.advanceNextOutputNumber();
    setRedoButtonsEnabled(true);
}

void TMainForm::buildWorkspaces()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Workspaces"));
    setCentralWidget(m_pages);

    m_familyPage = new QWidget;
    auto *familyLayout = new QHBoxLayout(m_familyPage);
    auto *splitter = new QSplitter(m_familyPage);
    m_nameList = new QListWidget(splitter);
    m_familyScroll = new QScrollArea(splitter);
    m_nameListBox = new TnameListBox(m_program, *m_nameList);
    m_nameListBox->setParent(this);
    m_familyPaintBox = new TfamilyPaintBox(m_program);
    m_familyPaintBox->setMinimumSize(800, 600);
    m_search = new TSearchResultsForm(m_program, this);
    restoreWindow(m_search, QStringLiteral("SearchResultsForm"));
    connect(m_search, &TSearchResultsForm::showGedcomViewer, this, [this] {
        m_gedcomViewer->show();
        m_gedcomViewer->raise();
    });
    m_familyScroll->setWidget(m_familyPaintBox);
    splitter->setStretchFactor(1, 3);
    familyLayout->addWidget(splitter);
    m_pages->addTab(m_familyPage, QStringLiteral("Nearby family"));

    m_treePage = new QWidget;
    auto *treeLayout = new QVBoxLayout(m_treePage);
    m_treeScroll = new QScrollArea(m_treePage);
    m_treePaintBox = new TtableauPaintBox(m_program, nullptr);
    m_treePaintBox->setMinimumSize(800, 600);
    m_treeScroll->setWidget(m_treePaintBox);
    treeLayout->addWidget(m_treeScroll);
    m_pages->addTab(m_treePage, QStringLiteral("Construct and edit the tree"));

    m_htmlPage = new QWidget;
    auto *htmlLayout = new QVBoxLayout(m_htmlPage);
    m_htmlPages = new QTabWidget(m_htmlPage);
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        m_redoButtons[size_t(i)] = new QPushButton(QStringLiteral("Redo"), page);
        connect(m_redoButtons[size_t(i)], &QPushButton::clicked, this, &TMainForm::RefreshButtonClick);
        layout->addWidget(m_redoButtons[size_t(i)], 0, Qt::AlignLeft);
        m_htmlPageWidgets[size_t(i)] = page;
        m_htmlPages->addTab(page, QLatin1String(htmlPageNames[i]));
    }
    m_writeHtmlButton = new QPushButton(m_htmlPage);
    m_writeHtmlButton->setObjectName(QStringLiteral("WriteHTMLButton"));
    connect(m_writeHtmlButton, &QPushButton::clicked, this, &TMainForm::WriteHTMLButtonClick);
    htmlLayout->addWidget(m_writeHtmlButton, 0, Qt::AlignLeft);
    htmlLayout->addWidget(m_htmlPages);
    m_pages->addTab(m_htmlPage, QStringLiteral("Produce and view HTML"));

    for (QScrollArea *area : {m_familyScroll, m_treeScroll})
        area->viewport()->installEventFilter(this);
    m_treePaintBox->installEventFilter(this);

    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *page = m_pages->widget(index);
        if (m_program.currentTableau)
            m_program.currentTableau->shownOnScreen = false; // TreeTSShow switches it on again
        if (page == m_treePage)
            TreeTSShow();
        else if (page == m_familyPage)
            FamilyTSShow();
        else if (page == m_htmlPage)
            htmlTSShow();
    });
    connect(m_htmlPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_initialized || m_pages->currentWidget() != m_htmlPage)
            return;
        if (index == 0)
            FramesTSShow();
        else if (index == 1)
            TableauTSShow();
        else if (index == 2)
            TextTSShow();
    });
}

void TMainForm::Loaded()
{
    m_initialized = false;
    m_newUser = false;
    m_newVersion = false;
    m_program.folders.working.clear();
    m_pages->setCurrentWidget(m_familyPage);
    m_htmlPages->setCurrentIndex(0);
    m_program.ResetRunNumbers();
    m_tableauRunnumber = 0;
    m_textRunnumber = 0;
}

Workspace TMainForm::visibleWorkspace() const
{
    QWidget *page = m_pages->currentWidget();
    return page == m_treePage ? Workspace::tree : page == m_htmlPage ? Workspace::html : Workspace::family;
}

void TMainForm::showFamilyTabsheet() { m_pages->setCurrentWidget(m_familyPage); }

void TMainForm::showEditTabsheet() { m_pages->setCurrentWidget(m_treePage); }

bool TMainForm::debugging() const { return m_program.debugging(); }

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees this key before its controls do.
    if (event->type() == QEvent::KeyPress && isSaveDefaultsKey(*static_cast<QKeyEvent *>(event))) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            saveDefaultParameters();
            return true;
        }
    }
    if (event->type() == QEvent::Show && !m_unplacedWindows.isEmpty()) {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && m_unplacedWindows.remove(window))
            placeOverMainWindow(window);
    }
    // The family drawing fills the room its view now has (it is drawn to the view's size).
    if (event->type() == QEvent::Resize && m_familyScroll && watched == m_familyScroll->viewport() && m_initialized
        && m_familyPaintBox && m_familyPaintBox->isVisible())
        m_familyPaintBox->ConstructFamily();
    if (event->type() == QEvent::Wheel) {
        for (QScrollArea *area : {m_familyScroll, m_treeScroll})
            if (watched == area->viewport()) {
                scrollByWheel(area, static_cast<QWheelEvent *>(event)->angleDelta().y());
                return true;
            }
    }
    if (watched == m_treePaintBox && event->type() == QEvent::MouseButtonPress)
        m_treeScroll->setFocus();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Each workspace tab takes an equal share of the width.
    const int width = m_pages->width() / m_pages->count() - 1;
    m_pages->setStyleSheet(QStringLiteral("QTabWidget#Workspaces > QTabBar::tab { width: %1px; }").arg(qMax(width, 40)));
}

void TMainForm::scrollByWheel(QScrollArea *area, int angleDelta)
{
    // As Qt's views scroll: the system's lines per notch (120 units) of one line step each, kept
    // inside the scroll range (a few pixels a notch crawled over a large chart).
    QScrollBar *bar = area->verticalScrollBar();
    const int step = -angleDelta * QApplication::wheelScrollLines() * bar->singleStep() / 120;
    bar->setValue(qBound(bar->minimum(), bar->value() + step, bar->maximum()));
}
