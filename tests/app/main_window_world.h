#pragma once
// The main window on its own Program, offscreen, with a program folder and user data of its own: a
// known user whose last project (in a "KQ" folder) names a descendant tree.
#include "app/forms/main_form.h"
#include "app/program.h"
#include "test_paths.h"
#include "test_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace MainWindowTesting {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct MainWindowWorld {
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    std::unique_ptr<TMainForm> form;
    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString project() const { return root() + QStringLiteral("trees/KQout/project.txt"); }
    QString other() const { return root() + QStringLiteral("trees/second.txt"); }

    MainWindowWorld()
    {
        QDir().mkpath(root() + QStringLiteral("prog/languages/english"));
        QFile::copy(TestPaths::binary(QStringLiteral("languages/english/UID.EN")),
                    root() + QStringLiteral("prog/languages/english/UID.EN"));
        // The English report language is shipped as in every installation: projects naming it open silently.
        QFile::copy(TestPaths::binary(QStringLiteral("languages/english/KQdefaults.txt")),
                    root() + QStringLiteral("prog/languages/english/KQdefaults.txt"));
        // Both projects name GEDCOM files that exist, so opening them reports nothing.
        const QByteArray emptyGedcom = "0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n";
        writeFile(root() + QStringLiteral("trees/family.ged"), emptyGedcom);
        writeFile(root() + QStringLiteral("other.ged"), emptyGedcom);
        writeFile(project(), TestProjects::complete(root() + QStringLiteral("trees/family.ged"), QStringLiteral("TdescendantTree")));
        writeFile(other(), TestProjects::complete(root() + QStringLiteral("other.ged"), QStringLiteral("TpedigreeCircle")));
        writeFile(root() + QStringLiteral("data/status.txt"),
                  "\xEF\xBB\xBF[general]\r\nparameters=" + project().toUtf8() + "\r\nversion=V1.26.2\r\n"
                  "confirmExit=-1\r\n[form_MainForm]\r\ntop=20\r\nleft=10\r\nwidth=640\r\nheigth=480\r\n[recent files]\r\n0=" + project().toUtf8() + "\r\n1=" + other().toUtf8() + "\r\n");
        ProgramOptions o;
        o.programFolder = root() + QStringLiteral("prog");
        o.applicationDataFolder = root() + QStringLiteral("data");
        o.temporaryFolder = root() + QStringLiteral("tmp");
        QDir().mkpath(o.temporaryFolder);
        program = std::make_unique<Program>(o);
        form = std::make_unique<TMainForm>(*program);
    }
    ~MainWindowWorld()
    {
        form.reset();
        program.reset();
    }
};

} // namespace MainWindowTesting
