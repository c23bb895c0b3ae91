// The main window while it reads: no file command runs inside a read, and a close request that
// comes meanwhile is carried out once the read has ended. Offscreen, with simulated keys.
#include "main_window_world.h"

#include "gedcom_generator.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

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
