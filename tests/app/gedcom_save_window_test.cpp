// File > Save GEDCOM and Save GEDCOM as in the main window, offscreen: an edit of the "Gedcom
// contents" window marks the title, the first save into the file read asks and keeps a copy, Save as
// writes the new file (in UTF-8 when chosen), and the close asks about unsaved changes.
#include "app/forms/main_form.h"
#include "app/program.h"
#include "gedcom/forms/gedcom_viewer_form.h"
#include "gedcom/line_store.h"
#include "main_window_world.h"
#include "test_paths.h"

#include <QMenu>
#include <QMenuBar>

#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

using namespace MainWindowTesting;

namespace {

const QByteArray kFamily = "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME J\xF6rg /Roe/\n1 SEX M\n0 TRLR\n";

QAction *fileItem(TMainForm &form, const QString &text)
{
    QMenu *file = form.menuBar()->actions().value(0)->menu();
    Q_EMIT file->aboutToShow();
    for (QAction *item : file->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

// Edits the NAME line through the viewer, as the user does.
void editName(TMainForm &form, Program &p, const QString &name)
{
    int index = -1;
    for (int i = 0; i < p.gedcom.count(); ++i)
        if (p.gedcom.line(i).startsWith(QLatin1String("1 NAME")))
            index = i;
    ASSERT_GT(index, 0);
    TGedcomViewerForm *viewer = form.gedcomViewerForm();
    viewer->askValue = [&](const QString &, const QString &, QString &value) {
        value = name;
        return true;
    };
    viewer->editLine(index);
}

} // namespace

TEST(GedcomSaveWindow, SaveAsksFirstKeepsACopyAndClearsTheMark)
{
    MainWindowWorld w;
    const QString gedcom = w.root() + QStringLiteral("trees/family.ged");
    writeFile(gedcom, kFamily);
    QStringList asked;
    bool answer = false;
    w.form->dialogStandIns.confirm = [&](const QString &key) {
        asked << key;
        return answer;
    };
    w.form->StartUp({}, false);
    Program &p = *w.program;
    ASSERT_FALSE(w.form->windowTitle().startsWith(QLatin1String("* ")));
    EXPECT_TRUE(fileItem(*w.form, QStringLiteral("Save GEDCOM as ..."))->isEnabled());

    editName(*w.form, p, QString::fromUtf8("Jörg Jan /Roe/"));
    EXPECT_TRUE(w.form->windowTitle().startsWith(QLatin1String("* "))) << w.form->windowTitle().toStdString();
    QAction *save = fileItem(*w.form, QStringLiteral("Save GEDCOM"));
    ASSERT_TRUE(save->isEnabled());

    // Declined: nothing is written, the mark stays.
    asked.clear();
    save->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("ConfirmGedcomOverwrite")});
    EXPECT_EQ(TestPaths::fileBytes(gedcom), kFamily);
    EXPECT_TRUE(w.form->gedcomUnsaved());

    // Agreed: the file read is kept as family.ged.bak, the changed line written in its character set.
    answer = true;
    save->trigger();
    EXPECT_EQ(TestPaths::fileBytes(gedcom + ".bak"), kFamily);
    EXPECT_EQ(TestPaths::fileBytes(gedcom), QByteArray("0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME J\xF6rg Jan /Roe/\n1 SEX M\n0 TRLR\n"));
    EXPECT_FALSE(w.form->gedcomUnsaved());
    EXPECT_FALSE(w.form->windowTitle().startsWith(QLatin1String("* ")));

    // A later save asks no more and keeps no second copy.
    editName(*w.form, p, QStringLiteral("Jan /Roe/"));
    asked.clear();
    EXPECT_TRUE(w.form->SaveGedcomClick());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gedcom + ".bak2"));
    EXPECT_TRUE(TestPaths::fileBytes(gedcom).contains("\n1 NAME Jan /Roe/\n"));
}

TEST(GedcomSaveWindow, SaveAsWritesTheNewFileAndAFailureKeepsTheMark)
{
    MainWindowWorld w;
    const QString gedcom = w.root() + QStringLiteral("trees/family.ged");
    writeFile(gedcom, kFamily);
    QString chosen;
    w.form->dialogStandIns.saveFile = [&](const QString &, const QString &) { return chosen; };
    w.form->dialogStandIns.confirm = [](const QString &key) { return key == QLatin1String("ConfirmGedcomUtf8"); };
    w.form->StartUp({}, false);
    Program &p = *w.program;
    editName(*w.form, p, QStringLiteral("Jan /Roe/"));

    // A file that cannot be written: the message names it, the mark stays, the file read is as it was.
    chosen = w.root() + QStringLiteral("no-such-folder/out.ged");
    EXPECT_FALSE(w.form->SaveGedcomAsClick());
    EXPECT_TRUE(w.form->gedcomUnsaved());
    EXPECT_TRUE(p.messages.lines().join(QLatin1Char('\n')).contains(QLatin1String("no-such-folder/out.ged")));
    EXPECT_EQ(TestPaths::fileBytes(gedcom), kFamily);

    // Cancel at the character-set question: nothing is written, the mark stays.
    chosen = w.root() + QStringLiteral("trees/utf8.ged");
    w.form->dialogStandIns.yesNoCancel = [](const QString &) { return QMessageBox::Cancel; };
    EXPECT_FALSE(w.form->SaveGedcomAsClick());
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_TRUE(w.form->gedcomUnsaved());
    w.form->dialogStandIns.yesNoCancel = nullptr;

    ASSERT_TRUE(w.form->SaveGedcomAsClick());
    EXPECT_FALSE(w.form->gedcomUnsaved());
    EXPECT_EQ(TestPaths::fileBytes(chosen),
              QByteArray("\xEF\xBB\xBF" "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Roe/\n1 SEX M\n0 TRLR\n"));
    EXPECT_EQ(TestPaths::fileBytes(gedcom), kFamily);
    EXPECT_FALSE(QFileInfo::exists(gedcom + ".bak"));
    // The status bar names the file the next save goes to.
    bool named = false;
    for (const QLabel *panel : w.form->statusBar()->findChildren<QLabel *>())
        named = named || panel->text().contains(QLatin1String("utf8.ged"));
    EXPECT_TRUE(named);
}

TEST(GedcomSaveWindow, ClosingWithUnsavedChangesAsks)
{
    MainWindowWorld w;
    const QString gedcom = w.root() + QStringLiteral("trees/family.ged");
    writeFile(gedcom, kFamily);
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    w.form->dialogStandIns.yesNoCancel = [&](const QString &key) {
        asked << key;
        return key == QLatin1String("ConfirmSaveGedcom") ? answer : QMessageBox::No;
    };
    w.form->dialogStandIns.confirm = [](const QString &) { return true; };
    w.form->StartUp({}, false);
    editName(*w.form, *w.program, QStringLiteral("Jan /Roe/"));

    // Cancel: the window stays, with its changes.
    EXPECT_FALSE(w.form->close());
    EXPECT_TRUE(asked.contains(QStringLiteral("ConfirmSaveGedcom")));
    EXPECT_TRUE(w.form->gedcomUnsaved());
    EXPECT_EQ(TestPaths::fileBytes(gedcom), kFamily);

    // No goes on without saving; Yes saves (after the question about the file read) before the
    // project is closed, as at the close of the window.
    answer = QMessageBox::No;
    w.form->CloseProject();
    EXPECT_EQ(TestPaths::fileBytes(gedcom), kFamily);
    answer = QMessageBox::Yes;
    w.form->CloseProject();
    EXPECT_FALSE(w.form->gedcomUnsaved());
    EXPECT_TRUE(TestPaths::fileBytes(gedcom).contains("\n1 NAME Jan /Roe/\n"));
    EXPECT_EQ(TestPaths::fileBytes(gedcom + ".bak"), kFamily);
}
