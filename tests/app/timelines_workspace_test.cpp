// The descendant timelines on the tree workspace: a chart that cannot be built says why.
#include "main_window_world.h"

#include "app/forms/messages_form.h"
#include "tableau/tableau_area.h"

#include <QApplication>

#include <unistd.h>

using namespace MainWindowTesting;

TEST(TimelinesWorkspace, AProbandWithoutBirthEstimateIsReportedInTheMessages)
{
    // The messages window holds a browser engine, which refuses to run as root in its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    const QString gedcom = w.root() + QStringLiteral("trees/undated.ged");
    writeFile(gedcom, "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ann /Undated/\r\n1 SEX F\r\n0 TRLR\r\n");
    // TestProjects::complete gives a full project for the GEDCOM and tableau type with an empty
    // focusID line, which is filled with I1 so the only person is the proband.
    QByteArray project = TestProjects::complete(gedcom, QStringLiteral("TgenealogyTimelines"));
    project.replace("\nfocusID=\n", "\nfocusID=I1\n");
    const QString path = w.root() + QStringLiteral("trees/undated.txt");
    writeFile(path, project);
    // Opening the project file loads its GEDCOM and tableau into the program.
    w.form->OpenParameterFile(path);
    w.form->showEditTabsheet();
    // Lets queued events run before the tableau is inspected.
    QApplication::processEvents();
    ASSERT_EQ(p.currentTableau->typeName(), QStringLiteral("TgenealogyTimelines"));
    // A proband with no dates leaves the timelines unbuilt: the tableau flags the error and holds
    // no nodes.
    EXPECT_TRUE(p.currentTableau->buildError);
    EXPECT_TRUE(p.currentTableau->Nodes.isEmpty());
    ASSERT_FALSE(p.messages.lines().isEmpty());
    // The last message links the proband's ID as an anchor, and the messages window is shown for
    // it.
    EXPECT_TRUE(p.messages.lines().last().contains(QLatin1String("<A HREF=\"I1\">I1</A>"))) << qPrintable(p.messages.lines().last());
    EXPECT_TRUE(w.form->messagesForm()->isVisible());
    w.form->messagesForm()->close();
}

TEST(TimelinesWorkspace, FormalMarriagesHaveTheirBandsOnTheTreeWorkspace)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    QByteArray project = TestProjects::complete(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                                QStringLiteral("TgenealogyTimelines"));
    project.replace("\nfocusID=\n", "\nfocusID=I1\n");
    const QString path = w.root() + QStringLiteral("trees/sample.txt");
    writeFile(path, project);
    w.form->OpenParameterFile(path);
    w.form->showEditTabsheet();
    QApplication::processEvents();
    ASSERT_EQ(p.currentTableau->typeName(), QStringLiteral("TgenealogyTimelines"));
    int bands = 0;
    // Counts connections of the area type, the bands drawn for formal marriages; the sample must
    // give more than ten.
    for (const TdrawConnection *c : p.currentTableau->connections)
        bands += c->connectType == ctArea;
    EXPECT_GT(bands, 10);
}
