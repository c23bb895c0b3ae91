// The main window on its own Program, offscreen, with a program folder and user data of its own.
#include "app/forms/main_form.h"
#include "app/forms/family_paint_box.h"
#include "app/program.h"
#include "checks/forms/check_options_form.h"
#include "checks/forms/gedcom_errors_form.h"
#include "gedcom/forms/gedcom_viewer_form.h"
#include "app/forms/messages_form.h"
#include "main_window_world.h"
#include "tableau/tableau_area.h"
#include "test_projects.h"
#include "test_paths.h"

#include <QApplication>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace MainWindowTesting;

#include <unistd.h>


TEST(MainWindow, StartUpReopensTheLastProject)
{
    // Everything checked before StartUp shows what constructing the form alone sets up: it is not
    // yet initialized, but its geometry and the status panels' design texts are already in place.
    MainWindowWorld w;
    EXPECT_FALSE(w.form->initialized());
    EXPECT_EQ(w.form->geometry(), QRect(10, 20, 640, 480)) << "restored while created";
    EXPECT_EQ(w.form->statusPanelText(3), QStringLiteral("Tableau:")) << "design text until set";
    w.form->StartUp({}, false);
    Program &p = *w.program;
    EXPECT_TRUE(w.form->initialized());
    // After StartUp the program holds eleven tableaux, and the current one is the TdescendantTree
    // named in the world's project file.
    EXPECT_EQ(p.tableaux.size(), 11u);
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TdescendantTree"));
    EXPECT_EQ(p.folders.working, w.root() + QStringLiteral("trees/")) << "the KQ folder is skipped";
    EXPECT_TRUE(w.form->windowTitle().endsWith(QLatin1String("]   (Descendant tree)"))) << w.form->windowTitle().toStdString();
    // The title opens with the program name and a bracket holding the version, and ends with the
    // current tableau's caption in parentheses after the closing bracket; the two checks together
    // pin both ends without fixing the middle.
    EXPECT_TRUE(w.form->windowTitle().startsWith(QLatin1String("Tellavine  [V1.26.2/")));
    EXPECT_EQ(w.form->statusPanelText(0), QStringLiteral("  Gedcom: .../trees/family.ged"));
    // A freshly opened project reports zero INDI and zero FAM records, so the counters show 0 in
    // panels 1 and 2.
    EXPECT_EQ(w.form->statusPanelText(1), QStringLiteral("  INDI:  0"));
    EXPECT_EQ(w.form->statusPanelText(2), QStringLiteral("  FAM:  0"));
    // Only the reader's plain report of the GEDCOM it opened; a known user is not greeted.
    EXPECT_FALSE(p.messages.lines().join(QLatin1Char('\n')).contains(p.uiText(QStringLiteral("Introduction"))));
    // Messages of a run are prefixed with "R" and the run number, as the messages window test
    // shows with "R2: "; no "R0:" here means nothing was reported during start-up.
    EXPECT_FALSE(p.messages.lines().join(QLatin1Char('\n')).contains(QLatin1String("R0:"))) << "no errors";
    for (int panel = 0; panel < 6; ++panel) {
        SCOPED_TRACE(panel);
        // Panels 0 to 5, left to right: the GEDCOM path, INDI count, FAM count, tableau or TREE,
        // run number, and the status message; SCOPED_TRACE names the panel index of a failing
        // width.
        const int widths[6] = {275, 100, 100, 100, 50, 50};
        EXPECT_EQ(w.form->statusPanelWidth(panel), widths[panel]);
    }
}

TEST(MainWindow, StatusTextsAndTheTreePanel)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    // With true the text is framed as "*** text ***"; with false it is shown plain. Both kinds are
    // indented by two spaces in panel 5.
    w.form->ShowStatus(QStringLiteral("Reading"), true);
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  *** Reading ***"));
    w.form->ShowStatusBriefly(QStringLiteral("Done"), false);
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  Done"));
    // A message wider than its panel is shortened with an ellipsis instead of cut off.
    const QString longText = QStringLiteral("An error was reported: see the Messages window. ").repeated(8);
    w.form->ShowStatus(longText, false);
    // statusPanelText returns the full text that was set; only the label's visible text is
    // shortened, which the next checks look at.
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  ") + longText);
    const auto *panel = w.form->findChild<QLabel *>(QStringLiteral("StatusPanel5"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->text().endsWith(QChar(0x2026))) << panel->text().toStdString();
    // The shortened text must fit the label's width, or its minimum width when the label has not
    // yet been laid out wider.
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), qMax(panel->width(), panel->minimumWidth()));
    // Panel 3 is reused for the tree count: three spaces, the translated word for TREE, a colon,
    // two spaces and the number, so 12 becomes "   TREE:  12" in English.
    w.form->SetStatusTREE(12);
    EXPECT_EQ(w.form->statusPanelText(3), QStringLiteral("   ") + w.program->uiText(QStringLiteral("TREE")) + QStringLiteral(":  12"));
    // Guards against the comparison above passing merely because the UI text was missing.
    EXPECT_FALSE(w.program->uiText(QStringLiteral("TREE")).isEmpty());
    // Panel 4 holds the run number with a fixed "R" label, so run 4 reads "   R:  4".
    w.form->SetStatusRUN(4);
    EXPECT_EQ(w.form->statusPanelText(4), QStringLiteral("   R:  4"));
}

TEST(MainWindow, RecentFilesMenuLeavesOutTheOpenProject)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    // File1Click fills the recent-files menu each time it is called, so changes to the preference
    // list show up only after another call.
    w.form->File1Click();
    QMenu *menu = w.form->recentFilesMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    // Entries are shown relative to the world's root folder.
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("trees/second.txt"));
    // Opening the project took it out of the recent files, so the other one is entry 0.
    EXPECT_EQ(menu->actions().at(0)->data().toInt(), 0);
    EXPECT_TRUE(menu->isEnabled());

    // With only the open project in the list there is nothing to offer, so the menu is emptied and
    // disabled rather than left with stale actions.
    w.program->preferences.recentFiles = {w.project()};
    w.form->File1Click();
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_FALSE(menu->isEnabled());
}

TEST(MainWindow, OpeningAnotherProjectResetsMessagesAndChoosesTheWorkspace)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    // An old message, the edit tab and a raised output number are set up first so that each can be
    // seen to be reset by OpenParameterFile.
    p.messages.add(QStringLiteral("old"), true, 1);
    w.form->showEditTabsheet();
    p.nextOutputNumber = 9;
    w.form->OpenParameterFile(w.other());
    EXPECT_FALSE(p.messages.lines().join(QLatin1Char('\n')).contains(QLatin1String("old"))) << "the list was reset";
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TpedigreeCircle"));
    // The other project's circle chart is shown in the family workspace because no previous
    // tableau survives the reset to decide otherwise.
    EXPECT_EQ(w.form->visibleWorkspace(), Workspace::family) << "no previous tableau after a reset";
    EXPECT_EQ(p.nextOutputNumber, 1);
    EXPECT_FALSE(p.shell().gedcomLoading);
    // The project that was closed moves to the head of the recent files, while the newly opened
    // one is left out.
    EXPECT_EQ(p.preferences.recentFiles.value(0), w.project()) << "the closed project leads the recent files";

    // The workspace follows the chosen tableau's group: the ancestor tree shares the tree
    // workspace, and genealogy timelines go to the family workspace.
    w.form->chooseTableau(QStringLiteral("TancestorTree"));
    EXPECT_EQ(w.form->visibleWorkspace(), Workspace::tree) << "same group: ancestors";
    w.form->chooseTableau(QStringLiteral("TgenealogyTimelines"));
    EXPECT_EQ(w.form->visibleWorkspace(), Workspace::family);
}

// A quiet close ends the program without asking anything and still writes the application data
// file with the main form's section and the open project's path.
TEST(MainWindow, QuietCloseSavesTheApplicationData)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->requestQuietClose();
    QFile status(w.program->applicationDataFile());
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray bytes = status.readAll();
    EXPECT_TRUE(bytes.contains("[form_MainForm]"));
    EXPECT_TRUE(bytes.contains("parameters=" + w.project().toUtf8()));
    EXPECT_EQ(w.form->exitStatus(), 0);
    // Closing frees the tableaux, so the program's tableau list is empty afterwards.
    EXPECT_TRUE(w.program->tableaux.empty()) << "the tableaux are freed at close";
}

TEST(MessagesWindow, LinksLeadToTheirTargets)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.program->gedcom.appendEmpty();
    w.program->gedcom.appendNormalised(0, u"INDI", u"I12", {});
    TMessagesForm *messages = w.form->messagesForm();
    QStringList shown;
    messages->showGedcomErrors = [&] { shown << QStringLiteral("errors"); };
    messages->repairParameters = [&] { shown << QStringLiteral("repair"); };
    messages->showPerson = [&](const QString &id) { shown << id; };
    // A status text is set first so that the check at the end can show that following a link
    // clears it.
    w.form->ShowStatus(QStringLiteral("something"), false);

    using A = TMessagesForm::LinkAction;
    struct Row {
        const char *target;
        A action;
    };
    // Targets come both bare and with an about: prefix; I99 is not a record in this GEDCOM, so it
    // maps to nothing and no handler is called, as the three-entry list below confirms.
    const Row rows[] = {
        {"gotoGedcomErrors", A::gedcomErrors},
        {"about:gotoRepairParameters", A::repairParameters},
        {"about:I12", A::person},
        {"I99", A::nothing},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.target);
        EXPECT_EQ(messages->handleLink(QString::fromLatin1(r.target)), r.action);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("errors"), QStringLiteral("repair"), QStringLiteral("I12")}));
    EXPECT_TRUE(w.form->statusPanelText(5).isEmpty()) << "a link clears the status text";

    // linkTarget strips the about: scheme, or takes the last path segment of a file URL under the
    // messages folder, so both forms resolve to the same bare target.
    EXPECT_EQ(TMessagesForm::linkTarget(QUrl(QStringLiteral("about:gotoGedcomErrors"))), QStringLiteral("gotoGedcomErrors"));
    EXPECT_EQ(TMessagesForm::linkTarget(QUrl(QStringLiteral("file:///tellavine-messages/I12"))), QStringLiteral("I12"));
}

TEST(MainWindow, ChartItemsNeedAGedcomAndTheirChartBuilt)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    QMenu *tableau = nullptr;
    for (QAction *top : w.form->menuBar()->actions())
        if (top->text() == QLatin1String("&Tableau"))
            tableau = top->menu();
    ASSERT_NE(tableau, nullptr);
    // Looks up an item by its exact caption and returns its enabled state; a caption that is
    // absent fails the test instead of silently counting as disabled.
    auto enabled = [tableau](const char *caption) {
        for (QAction *a : tableau->actions())
            if (a->text() == QLatin1String(caption))
                return a->isEnabled();
        ADD_FAILURE() << "no item " << caption;
        return false;
    };
    struct Row {
        const char *name;
        QString gedcom;
        Tgedcom::TloopsDetected loops;
        bool ancestor;
        bool relationship;
    };
    // Every chart item needs a GEDCOM; the relationship, intermarriage and pedigree-loss items
    // also need the loop check to have run and found no loops, so an unknown loop state keeps them
    // disabled.
    const Row rows[] = {
        {"no gedcom", QString(), Tgedcom::ldNOloops, false, false},
        {"gedcom without loops", QStringLiteral("/x/f.ged"), Tgedcom::ldNOloops, true, true},
        {"gedcom with loops", QStringLiteral("/x/f.ged"), Tgedcom::ldLOOPSdetected, true, false},
        {"loops not yet known", QStringLiteral("/x/f.ged"), Tgedcom::ldLOOPSunknown, true, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        w.program->globals.gedcom = r.gedcom;
        w.program->gedcom.loopsDetected = r.loops;
        // Emitting aboutToShow runs the same enabling update the menu gets before it opens,
        // without popping it up offscreen.
        Q_EMIT tableau->aboutToShow();
        for (const char *built : {"Ancestor chart", "Descendant chart", "Descendant timelines", "Ancestor tree",
                                 "Descendant tree", "Ancestor circle", "Descendant circle", "All persons in context"}) {
            EXPECT_EQ(enabled(built), r.ancestor) << built;
        }
        // The blood relationship charts walk parent links: only for a file known to have no loops.
        for (const char *caption : {"Relationship chart", "Intermarriage chart", "Pedigree loss chart"})
            EXPECT_EQ(enabled(caption), r.relationship) << caption;
    }
}

TEST(MainWindow, WheelScrollsByLinesWithinTheRange)
{
    MainWindowWorld w;
    w.form->resize(400, 300);
    w.form->show();
    w.form->showEditTabsheet();
    QScrollArea *area = nullptr;
    for (QScrollArea *a : w.form->findChildren<QScrollArea *>())
        if (a->isVisible())
            area = a;
    ASSERT_NE(area, nullptr);
    // The enlarged child widget gives the vertical scrollbar a range, so both ends can be reached.
    area->widget()->setMinimumSize(2000, 2000);
    QCoreApplication::processEvents();
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // Only the angle delta is set; 120 is one notch, positive scrolls up and negative scrolls
    // down.
    auto wheel = [area](int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &event);
    };
    // At value 0 a notch up would go below the minimum, so the value stays at the top.
    wheel(120);
    EXPECT_EQ(bar->value(), 0) << "never above the top";
    wheel(-120);
    wheel(-240);
    // -120 and -240 add up to three notches down; with three lines per notch and a step of 8
    // pixels this is 3 × 3 × 8 = 72.
    EXPECT_EQ(bar->value(), 3 * QApplication::wheelScrollLines() * bar->singleStep()) << "three notches of lines";
    // Ensures the scroll moved by a real distance, at least the 72 pixels of the worked example.
    EXPECT_GE(bar->value(), 3 * 3 * 8);
    bar->setValue(0);
    // Starting 4 pixels above the end, a notch down would overshoot, so the value is clamped to
    // the maximum.
    bar->setValue(bar->maximum() - 4);
    wheel(-120);
    EXPECT_EQ(bar->value(), bar->maximum()) << "never beyond the end";
}

// A chart built anew opens at the focus person: on a chart larger than the view the proband's box
// is in view, not the chart's top-left corner.
TEST(MainWindow, ABuiltChartOpensAtItsProband)
{
    MainWindowWorld w;
    const QString gedcom = w.root() + QStringLiteral("trees/harrow.ged");
    QFile::copy(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), gedcom);
    QByteArray project = TestProjects::complete(gedcom, QStringLiteral("TpedigreeTableau"));
    // The template project leaves focusID empty; filling in I156 makes that person the chart's
    // proband.
    project.replace("focusID=\n", "focusID=I156\n");
    const QString file = w.root() + QStringLiteral("trees/ancestors.txt");
    writeFile(file, project);
    w.form->StartUp({}, false);
    w.form->OpenParameterFile(file);
    w.form->resize(360, 260);
    w.form->show();
    w.form->showEditTabsheet();
    QCoreApplication::processEvents();
    QScrollArea *area = nullptr;
    for (QScrollArea *a : w.form->findChildren<QScrollArea *>())
        if (a->isVisible())
            area = a;
    ASSERT_NE(area, nullptr);
    const TtableauArea *chart = w.program->currentTableau;
    ASSERT_NE(chart, nullptr);
    const TtableauNode *proband = nullptr;
    for (const TtableauNode *node : chart->Nodes)
        if (node->reference && node->reference->ID == QLatin1String("I156"))
            proband = node;
    ASSERT_NE(proband, nullptr);
    ASSERT_GT(area->widget()->height(), area->viewport()->height()) << "the chart is taller than the view";
    // The node's chart coordinates are mapped into viewport coordinates; a point inside the
    // viewport rectangle means the proband is visible without scrolling.
    const QPoint inView = area->widget()->mapTo(area->viewport(), QPoint(proband->xP, proband->yP));
    EXPECT_TRUE(area->viewport()->rect().contains(inView)) << inView.x() << ',' << inView.y();

    // A new focus chosen while the chart is shown: the chart is built for it and scrolled to it.
    area->verticalScrollBar()->setValue(0);
    // The view is first moved to the top-right corner, away from the new focus, so the following
    // check proves the chart scrolled to I128 rather than already showing it.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    w.program->focus.changeINDI(w.program->persons.Retrieve(QStringLiteral("I128")));
    QCoreApplication::processEvents();
    const TtableauNode *focus = nullptr;
    for (const TtableauNode *node : chart->Nodes)
        if (node->reference && node->reference->ID == QLatin1String("I128"))
            focus = node;
    ASSERT_NE(focus, nullptr);
    const QPoint focusInView = area->widget()->mapTo(area->viewport(), QPoint(focus->xP, focus->yP));
    EXPECT_TRUE(area->viewport()->rect().contains(focusInView)) << focusInView.x() << ',' << focusInView.y();
}

// The family drawing fills its view after the window grows, without waiting for a new focus.
TEST(MainWindow, TheFamilyDrawingFollowsTheWindowsSize)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->resize(500, 400);
    w.form->show();
    w.form->showFamilyTabsheet();
    QCoreApplication::processEvents();
    auto *box = w.form->findChild<TfamilyPaintBox *>();
    ASSERT_NE(box, nullptr);
    // The paint box sits inside the scroll area's content widget, so its grandparent is the scroll
    // area whose viewport it must cover.
    auto *scroll = qobject_cast<QScrollArea *>(box->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    // The window is enlarged with no focus change; only resize handling can make the box grow to
    // the new viewport.
    w.form->resize(1100, 800);
    QCoreApplication::processEvents();
    EXPECT_GE(box->width(), scroll->viewport()->width());
    EXPECT_GE(box->height(), scroll->viewport()->height());
}

TEST(MainWindow, CtrlDTogglesTheDebugLog)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    QShortcut *debug = nullptr;
    for (QShortcut *s : w.form->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_D))
            debug = s;
    ASSERT_NE(debug, nullptr);
    // The shortcut's activated signal is emitted directly, so no key event or focused window is
    // needed.
    Q_EMIT debug->activated();
    EXPECT_TRUE(w.program->debugging());
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  ") + w.program->uiText(QStringLiteral("DEBUGGING")));
    w.program->DebugLog(QStringLiteral("while on"));
    Q_EMIT debug->activated();
    EXPECT_FALSE(w.program->debugging());
    // Written after debugging was switched off, this line must not reach the log file, as the last
    // check confirms.
    w.program->DebugLog(QStringLiteral("while off"));
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  ") + w.program->uiText(QStringLiteral("ReadyToCalculate")));

    QFile log(w.program->debugLog.path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("START DEBUGGING TELLAVINE : "));
    // Log lines end with CR LF.
    EXPECT_TRUE(text.contains(" : while on\r\n"));
    EXPECT_TRUE(text.contains("STOP DEBUGGING"));
    EXPECT_FALSE(text.contains("while off"));
}

TEST(MainWindow, IdleWorkRunsBetweenEventsAndPausesWhileLoading)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    // gedcomLoading is set on purpose; the comment on the next line says OpenParameterFile clears
    // it and starts idle work.
    p.shell().gedcomLoading = true;
    w.form->OpenParameterFile(w.other()); // ends the loading and starts idle work
    // Opening a project empties the model, so the families come after it; every family meets the
    // one situation.
    p.famSituations.loadFromList({"CONVENTION = WED", "FOCUS.M=wed $", " ", "FAMcondition=Any", "FORMAL", "PHRASES=WED", ""},
                                 false, QString());
    for (int i = 0; i < 50; ++i)
        p.families.add(new Tfamily(QStringLiteral("F%1").arg(i)));
    p.families.PhrasesToDo = true;
    // Idle work runs between events, so events are processed until every family has a phrase, or
    // until 200 rounds have passed.
    for (int i = 0; i < 200 && p.families.PhrasesToDo; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(p.families.PhrasesToDo);
    ASSERT_EQ(p.families.count(), 50);
    for (int i = 0; i < p.families.count(); ++i)
        EXPECT_GE(p.families.getFamily(i)->phraseIndex, 0);

    p.families.getFamily(0)->phraseIndex = -1;
    p.families.PhrasesToDo = true;
    // The loading flag is set again before the focus change, so idle work must stay paused and the
    // reset family keeps -1.
    p.shell().gedcomLoading = true;
    p.focus.changeINDI(nullptr); // would restart idle work, but a file is being opened
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(p.families.getFamily(0)->phraseIndex, -1);
}

TEST(MessagesWindow, ErrorsPopUpTheWindowAndPlainMessagesDoNot)
{
    // The browser engine inside the window refuses to run as root in its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    TMessagesForm *messages = w.form->messagesForm();
    ASSERT_FALSE(messages->isVisible());

    // A plain message leaves the window hidden and only announces itself in status panel 5.
    p.shell().ReportMessage(QStringLiteral("Just so you know"), false);
    EXPECT_FALSE(messages->isVisible());
    EXPECT_EQ(w.form->statusPanelText(5), QStringLiteral("  ") + p.uiText(QStringLiteral("MessageReported")));

    // Setting the run number to 2 makes the next message carry the "R2: " prefix.
    p.runNumber = 2;
    p.shell().ReportMessage(QStringLiteral("Something failed"), true);
    EXPECT_TRUE(messages->isVisible());
    EXPECT_EQ(w.form->statusPanelText(5),
              QStringLiteral("  *** ") + p.uiText(QStringLiteral("ErrorReported")) + QStringLiteral(" ***"));
    EXPECT_EQ(p.messages.lines().last(), QStringLiteral("R2: Something failed"));
    // The page lists newer messages first, so the later error comes before the earlier plain
    // message.
    EXPECT_TRUE(messages->pageText().indexOf(QLatin1String("R2: Something failed"))
                < messages->pageText().indexOf(QLatin1String("Just so you know")));
    messages->close();
}

TEST(CheckWindows, OpenFromTheMainWindowAndKnownErrorsAreWrittenAtClose)
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    MainWindowWorld w;
    // A person who died before being born: the check run writes its pages.
    writeFile(w.root() + QStringLiteral("trees/family.ged"),
              "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 BIRT\r\n2 DATE 1850\r\n1 DEAT\r\n2 DATE 1840\r\n0 TRLR\r\n");
    // The date-order check that would report it too is off in this project.
    writeFile(w.project(), TestProjects::complete(w.root() + QStringLiteral("trees/family.ged"), QStringLiteral("TdescendantTree"))
                               .replace("\ncheckBIRT=-1\n", "\ncheckBIRT=0\n"));
    w.form->StartUp({}, false);
    Program &p = *w.program;

    // Collects the captions of every enabled item in every top-level menu, so each check item can
    // be looked up by name.
    QStringList enabled;
    for (QAction *top : w.form->menuBar()->actions())
        for (QAction *item : top->menu()->actions())
            if (item->isEnabled())
                enabled << item->text();
    EXPECT_TRUE(enabled.contains(QStringLiteral("Gedcom errors")));
    EXPECT_TRUE(enabled.contains(QStringLiteral("Gedcom checks")));

    // The life-span rules are off in the project: switched on in the options window, the re-check
    // finds the person.
    ASSERT_TRUE(p.lastCheckRun.pagesWritten.isEmpty());
    TCheckOptionsForm *options = w.form->checkOptionsForm();
    options->show();
    // Built before the UI texts were loaded, captioned when shown.
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Gedcom checks"));
    EXPECT_EQ(options->switchFor(QStringLiteral("checkFAMC"))->text(), QStringLiteral("FAMC links consistent with CHIL links"));
    ASSERT_TRUE(options->recheckButton()->isEnabled());
    // Switching on checkAI and rechecking copies the switch into the globals, writes the check
    // pages and opens the errors window.
    options->switchFor(QStringLiteral("checkAI"))->setChecked(true);
    options->recheckButton()->click();
    EXPECT_TRUE(p.globals.checkAI);
    EXPECT_FALSE(p.lastCheckRun.pagesWritten.isEmpty());
    TGedcomErrorsForm *errors = w.form->gedcomErrorsForm();
    EXPECT_TRUE(errors->isVisible());
    EXPECT_EQ(errors->windowTitle(), QStringLiteral("Gedcom errors"));
    errors->close();

    // The messages window's link to the errors opens the window again, now on its abbreviated
    // page.
    w.form->messagesForm()->handleLink(QStringLiteral("gotoGedcomErrors"));
    EXPECT_TRUE(errors->isVisible());
    EXPECT_EQ(errors->shownFile(), TGedcomErrorsForm::abbreviatedPage());

    // A record link reaches the GEDCOM viewer.
    errors->followLink(QStringLiteral("INDI-I1"));
    EXPECT_TRUE(w.form->gedcomViewerForm()->isVisible());

    // The first tick name of the first check run is the error the user marks as known below.
    const QString name = p.lastCheckRun.checks.value(0).tickNames.value(0);
    ASSERT_FALSE(name.isEmpty());
    errors->close(); // the ticks of its page (none) are taken over here
    // The error is marked as known; the quiet close then writes it to a .ERR file next to the
    // GEDCOM.
    p.knownErrors.update(name, true);
    w.form->requestQuietClose();
    QFile err(w.root() + QStringLiteral("trees/family.ged.ERR"));
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    EXPECT_TRUE(err.readAll().contains(name.toUtf8()));
}

TEST(MainWindow, HistoryListShowsTheEarlierFocusPersons)
{
    MainWindowWorld w;
    writeFile(w.root() + QStringLiteral("trees/family.ged"),
              "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ann /Ash/\r\n0 @I2@ INDI\r\n1 NAME Bob /Birch/\r\n0 TRLR\r\n");
    w.form->StartUp({}, false);
    w.form->show();
    Program &p = *w.program;
    // Two focus changes, first I1 and then I2, give a history in which I1 is the only earlier
    // person.
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I1")));
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I2")));
    QAction *item = nullptr;
    for (QAction *action : w.form->findChildren<QAction *>())
        if (action->text() == QLatin1String("History list"))
            item = action;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    item->trigger();
    auto *popup = w.form->findChild<QMenu *>(QStringLiteral("HistoryPopup"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->actions().size(), 1) << "the current focus is left out";
    EXPECT_TRUE(popup->actions()[0]->text().contains(QLatin1String("Ash")));
    // Choosing the entry moves the focus back to I1.
    popup->actions()[0]->trigger();
    EXPECT_EQ(p.focus.focusINDI()->ID, QStringLiteral("I1"));
    popup->close();
}

TEST(MainWindow, WriteHTMLWritesTheChartsSiteAndTheWorkspaceShowsIt)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    const QString folder = w.root() + QStringLiteral("sample/");
    // The sample parameter file is copied by reading the sample, and it stays empty when the
    // sample cannot be read.
    writeFile(folder + QStringLiteral("harrow-family.txt"), [] {
        QFile f(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    QFile::copy(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), folder + QStringLiteral("harrow-family.ged"));
    ASSERT_TRUE(w.form->ReopenTableau(folder + QStringLiteral("harrow-family.txt")));
    auto *button = w.form->findChild<QPushButton *>(QStringLiteral("WriteHTMLButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Write HTML"));
    button->click();
    // The pages are written to a KQancestorChart folder beside the parameter file.
    const QString site = folder + QStringLiteral("KQancestorChart/");
    for (const char *page : {"KQframesPC.htm", "KQchartPC.htm", "KQtextPC.htm", "KQnamesPC.htm"})
        EXPECT_TRUE(QFile::exists(site + QLatin1String(page))) << page;
    // Written again on a second click (a page removed meanwhile comes back).
    QFile::remove(site + QStringLiteral("KQchartPC.htm"));
    // A second click writes the whole site again and does not skip pages that were already
    // written.
    button->click();
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("KQchartPC.htm")));
}
