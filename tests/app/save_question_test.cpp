// The "settings have changed, save them?" question of the main window: Yes saves, No goes on,
// Cancel keeps the project open; it is not asked again right after a save, nor for a new focus
// person alone. Offscreen, with the dialogs stood in for.
#include "main_window_world.h"

#include <QTest>

using namespace MainWindowTesting;

TEST(SaveQuestion, CancelKeepsTheProjectAndASaveOrAFocusChangeAsksNoMore)
{
    MainWindowWorld w;
    writeFile(w.root() + QStringLiteral("trees/family.ged"),
              "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ann /Ash/\r\n0 @I2@ INDI\r\n1 NAME Bob /Birch/\r\n0 TRLR\r\n");
    w.form->StartUp({}, false);
    w.form->show();
    Program &p = *w.program;
    ASSERT_EQ(p.persons.count(), 2);

    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    w.form->dialogStandIns.yesNoCancel = [&](const QString &key) {
        questions << key;
        return answer;
    };
    w.form->dialogStandIns.confirm = [](const QString &) { return true; }; // "close the program?"
    int openDialogs = 0;
    w.form->dialogStandIns.openFile = [&](const QString &, const QString &) {
        ++openDialogs;
        return QString(); // the open dialog given up: the project stays
    };
    const QString savedTo = w.root() + QStringLiteral("trees/saved.txt");
    w.form->dialogStandIns.saveFile = [&](const QString &, const QString &) { return savedTo; };

    // Nothing changed but the focus person: no question.
    p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I2")));
    w.form->OpenGedcom1Click();
    EXPECT_EQ(questions, QStringList{}) << "asked for a new focus person alone";
    EXPECT_EQ(openDialogs, 1);

    // A changed setting: Cancel does neither the open nor the close.
    p.globals.limitAbbrReport = !p.globals.limitAbbrReport;
    w.form->OpenGedcom1Click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("ConfirmSave")});
    EXPECT_EQ(openDialogs, 1) << "the open went on after Cancel";
    w.form->close();
    EXPECT_TRUE(w.form->isVisible()) << "the window closed after Cancel";
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(QFile::exists(savedTo));

    // Yes saves and the open goes on; right afterwards nothing is asked.
    answer = QMessageBox::Yes;
    w.form->OpenGedcom1Click();
    EXPECT_EQ(questions.size(), 3);
    EXPECT_TRUE(QFile::exists(savedTo));
    EXPECT_EQ(p.preferences.parameters, savedTo);
    EXPECT_EQ(openDialogs, 2);
    w.form->OpenGedcom1Click();
    EXPECT_EQ(questions.size(), 3) << "asked again right after the save";
    EXPECT_EQ(openDialogs, 3);

    // No goes on without saving.
    p.globals.limitAbbrReport = !p.globals.limitAbbrReport;
    answer = QMessageBox::No;
    QFile::remove(savedTo);
    w.form->close();
    EXPECT_EQ(questions.size(), 4);
    EXPECT_FALSE(QFile::exists(savedTo));
    QTRY_VERIFY_WITH_TIMEOUT(!w.form->isVisible(), 5000);
}
