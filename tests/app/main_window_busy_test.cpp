// The main window while it reads: no file command runs inside a read, and a close request that
// comes meanwhile is carried out once the read has ended. Offscreen, with simulated keys.
#include "main_window_world.h"

#include "app/forms/messages_form.h"
#include "gedcom_generator.h"
#include "platform/forms/web_view.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

using namespace MainWindowTesting;

namespace {

// Makes the last project name a generated GEDCOM large enough that its read takes a while.
void useLargeGedcom(MainWindowWorld &w, int persons)
{
    const QString gedcom = w.root() + QStringLiteral("trees/large.ged");
    QFile file(gedcom);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    GedcomGenerator::Options options;
    options.persons = persons;
    GedcomGenerator::write(file, options);
    file.close();
    writeFile(w.project(), TestProjects::complete(gedcom, QStringLiteral("TdescendantTree")));
}

void showActive(TMainForm &form)
{
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form); // offscreen, the window shown last stays active otherwise
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::activeWindow(), &form);
}

// Runs `action` once, the first time the status line shows the busy text of the reader's sorting
// step or later, that is inside the read.
struct DuringRead {
    QTimer timer;
    bool fired = false;
    DuringRead(MainWindowWorld &w, std::function<void()> action)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, &w, action] {
            if (fired || w.program->persons.count() < 1000)
                return;
            fired = true;
            action();
        });
        timer.start();
    }
};

} // namespace

TEST(MainWindowBusy, FileCommandsDoNothingInsideTheStartUpRead)
{
    MainWindowWorld w;
    useLargeGedcom(w, 60000);
    showActive(*w.form);
    int dialogs = 0;
    w.form->dialogStandIns.openFile = [&](const QString &, const QString &) {
        ++dialogs;
        return w.other();
    };
    w.form->dialogStandIns.confirm = [](const QString &) { return false; }; // no modal box to wait for
    bool fileMenuEnabled = true, helpMenuEnabled = false;
    DuringRead during(w, [&] {
        const QList<QAction *> menus = w.form->menuBar()->actions();
        fileMenuEnabled = menus.first()->isEnabled();
        helpMenuEnabled = menus.last()->isEnabled();
        for (Qt::Key key : {Qt::Key_O, Qt::Key_R, Qt::Key_S})
            QTest::keyClick(w.form.get(), key, Qt::ControlModifier);
    });
    w.form->StartUp({}, false);
    ASSERT_TRUE(during.fired) << "the read ended before the keys were pressed";
    EXPECT_FALSE(fileMenuEnabled);
    EXPECT_TRUE(helpMenuEnabled);
    EXPECT_EQ(dialogs, 0) << "a file was chosen inside the read";
    Program &p = *w.program;
    EXPECT_EQ(p.preferences.parameters, w.project());
    EXPECT_EQ(p.persons.count(), 60000);
    EXPECT_FALSE(p.messages.lines().join(QString()).contains(QLatin1String("InconsistentLinks")));

    // Once the read is over the same keys work again (the messages window took the focus).
    showActive(*w.form);
    EXPECT_TRUE(w.form->menuBar()->actions().first()->isEnabled());
    QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(p.preferences.parameters, w.other());
}

TEST(MainWindowBusy, ACloseRequestDuringAReadStopsItAndClosesAfterwards)
{
    MainWindowWorld w;
    useLargeGedcom(w, 60000);
    showActive(*w.form);
    DuringRead during(w, [&] { w.form->requestQuietClose(); });
    QElapsedTimer clock;
    clock.start();
    w.form->StartUp({}, false);
    ASSERT_TRUE(during.fired);
    EXPECT_TRUE(w.program->gedcomRead.interrupted);
    EXPECT_EQ(w.program->persons.count(), 0) << "a stopped read keeps nothing";
    QTRY_VERIFY_WITH_TIMEOUT(!w.form->isVisible(), 5000);
    EXPECT_TRUE(QFile::exists(w.root() + QStringLiteral("data/status.txt")));
}

// A termination signal while the save question of "Open Existing Tableau" is on screen answers the
// question and ends the program; the other project is not opened.
TEST(MainWindowBusy, ACloseRequestDuringTheSaveQuestionIsNotLost)
{
    MainWindowWorld w;
    showActive(*w.form);
    w.form->StartUp({}, false);
    Program &p = *w.program;
    p.globals.limitAbbrReport = !p.globals.limitAbbrReport; // a changed setting: the save question comes
    int questions = 0;
    w.form->dialogStandIns.openFile = [&](const QString &, const QString &) { return w.other(); };
    w.form->dialogStandIns.confirm = [&](const QString &key) {
        if (key != QLatin1String("ConfirmSave"))
            return true;
        ++questions;
        QDialog question(w.form.get());
        QTimer::singleShot(10, w.form.get(), [&] { w.form->requestQuietClose(); });
        return question.exec() == QDialog::Accepted;
    };
    w.form->OpenTableau1Click();
    EXPECT_EQ(questions, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form->isVisible(), 5000);
    EXPECT_EQ(p.preferences.parameters, w.project()) << "the other project was opened";
    EXPECT_EQ(questions, 1) << "a quiet close asks nothing";
}

// After a failed auto-run the program is an interactive one: dialogs open, the exit question is
// asked, and the exit status is that of a normal run.
TEST(MainWindowBusy, AFailedAutoRunContinuesAsAnInteractiveRun)
{
    MainWindowWorld w;
    showActive(*w.form);
    int dialogs = 0;
    QStringList questions;
    w.form->dialogStandIns.openFile = [&](const QString &, const QString &) {
        ++dialogs;
        return QString(); // cancelled
    };
    w.form->dialogStandIns.confirm = [&](const QString &key) {
        questions << key;
        return false;
    };
    w.form->StartUp({w.root() + QStringLiteral("absent.txt")}, false);
    EXPECT_TRUE(w.program->messages.lines().join(QString()).contains(QLatin1String("Failed autoRun")));
    showActive(*w.form);
    QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 2);
    w.form->close();
    EXPECT_TRUE(w.form->isVisible()) << "the exit question was answered no";
    EXPECT_TRUE(questions.contains(QStringLiteral("ConfirmExit")));
    EXPECT_EQ(w.form->exitStatus(), 0);
}

// A GEDCOM file named on the command line (a double-click on it) is opened as "Restart with Gedcom"
// opens it, not processed unattended.
TEST(MainWindowBusy, AGedcomArgumentOpensThatFile)
{
    MainWindowWorld w;
    const QString gedcom = w.root() + QStringLiteral("double-clicked.ged");
    writeFile(gedcom, "\xEF\xBB\xBF" "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ann /Oak/\r\n0 TRLR\r\n");
    w.form->StartUp({gedcom}, false);
    const Program &p = *w.program;
    EXPECT_EQ(p.globals.gedcom, gedcom);
    EXPECT_EQ(p.persons.count(), 1);
    EXPECT_EQ(p.folders.working, w.root());
    EXPECT_FALSE(p.messages.lines().join(QString()).contains(QLatin1String("A U T O R U N")));
    EXPECT_TRUE(w.form->isEnabled());
    EXPECT_FALSE(w.form->busy());
    EXPECT_EQ(w.form->exitStatus(), 0);
    // With the settings of a first start: a report language with its phrases, so that reports
    // and charts have their words and formal marriages their bands.
    EXPECT_EQ(p.globals.dialect, QStringLiteral("english"));
    EXPECT_GT(p.famSituations.count(), 0);
}

// One press of Ctrl+Shift+8, from the main keyboard (where it arrives as Ctrl+Shift+* or as
// Ctrl+Shift+8) or from the keypad (Ctrl+*), saves the default parameters once.
TEST(MainWindowBusy, CtrlShift8SavesTheDefaultsOnceFromEitherKeyboard)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    showActive(*w.form);
    int dialogs = 0;
    w.form->dialogStandIns.saveFile = [&](const QString &, const QString &proposal) {
        ++dialogs;
        EXPECT_TRUE(proposal.endsWith(QLatin1String("/KQdefaults.txt")));
        return QString();
    };
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {"main keyboard, symbol", Qt::Key_Asterisk, Qt::ControlModifier | Qt::ShiftModifier},
        {"main keyboard, digit", Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier},
        {"keypad", Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto &press : presses) {
        SCOPED_TRACE(press.name);
        dialogs = 0;
        QTest::keyClick(w.form.get(), press.key, press.modifiers);
        EXPECT_EQ(dialogs, 1);
    }
    dialogs = 0;
    QTest::keyClick(w.form.get(), Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 0) << "Ctrl+8 alone is no command";
}

// Person users are told of a new focus in a fixed order: the main window, the current tableau, the
// GEDCOM viewer (the name list joins once the family browser exists).
TEST(MainWindowBusy, FocusUsersRegisterInTheirFixedOrder)
{
    MainWindowWorld w;
    w.program->debugLog.setDebugging(true);
    w.form->StartUp({}, false);
    QFile log(w.program->debugLog.path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList registered;
    for (const QByteArray &line : log.readAll().split('\n'))
        if (const qsizetype at = line.indexOf(" : register "); at >= 0)
            registered << QString::fromUtf8(line.mid(at + 12)).trimmed();
    // At start-up the ancestor chart is current; the project's chart replaces it later.
    EXPECT_EQ(registered.mid(0, 5),
              (QStringList{QStringLiteral("TMainForm"), QStringLiteral("Tnamelistbox"), QStringLiteral("TpedigreeTableau"),
                           QStringLiteral("TGedcomViewerForm"), QStringLiteral("TfamilyPaintArea")}));
}

// Every link kind of the message list reaches its handler when clicked in the real web view.
TEST(MainWindowBusy, MessageLinksReachTheirHandlersInTheWebView)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    p.gedcom.appendEmpty();
    p.gedcom.appendNormalised(0, u"INDI", u"I12", {});
    TMessagesForm *messages = w.form->messagesForm();
    QStringList reached;
    messages->showGedcomErrors = [&] { reached << QStringLiteral("errors"); };
    messages->repairParameters = [&] { reached << QStringLiteral("repair"); };
    messages->showPerson = [&](const QString &id) { reached << id; };
    p.messages.clear();
    p.shell().ReportMessage(TUI::Format1(p.uiText(QStringLiteral("GedcomErrorsFound")), QStringLiteral("gotoGedcomErrors")), false);
    p.shell().ReportMessage(TUI::FormatN(p.uiText(QStringLiteral("AutomaticRepair")), {QStringLiteral("gotoRepairParameters"), QStringLiteral("ENGLISH")}), false);
    p.shell().ReportMessage(QStringLiteral("<a href=\"about:I12\">I12</a>"), false);
    messages->show();
    TwebView *view = messages->browser();
    ASSERT_NE(view, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(view->page()->contentsSize().height() > 0, 15000);
    const struct {
        const char *text; // of the link
        const char *handler;
    } links[] = {{"show them", "errors"}, {"Repair the parameter file", "repair"}, {"I12", "I12"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.text);
        reached.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!view->title().isNull(), 5000);
        view->page()->runJavaScript(QStringLiteral("for (const a of document.links) if (a.textContent.startsWith('%1')) a.click();")
                                        .arg(QLatin1String(link.text)));
        QTRY_COMPARE_WITH_TIMEOUT(reached, QStringList{QLatin1String(link.handler)}, 10000);
        // The view still shows the message list with its links: the click did not navigate away
        // (a navigation the view gives up on leaves a blank page).
        EXPECT_TRUE(messages->pageText().contains(QLatin1String("gotoRepairParameters")));
        QTest::qWait(300);
        int shownLinks = -1;
        view->page()->runJavaScript(QStringLiteral("document.links.length"),
                                    [&shownLinks](const QVariant &count) { shownLinks = count.toInt(); });
        QTRY_VERIFY_WITH_TIMEOUT(shownLinks >= 0, 5000);
        EXPECT_GE(shownLinks, 3);
    }
}
