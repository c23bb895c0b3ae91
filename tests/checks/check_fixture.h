#pragma once
// A GEDCOM made from record lines, written into a temporary folder and read as the program does;
// the error pages are written, into the same folder.
#include "app/cli/model_session.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct CheckFixture {
    QTemporaryDir dir;
    Cli::ModelSession session;
    Program &p = session.program();

    CheckFixture() { p.writeCheckPages = true; } // as the program and the check command, which show them

    QString path(const QString &name) const { return dir.filePath(name); }
    QString gedcomPath() const { return path(QStringLiteral("t.ged")); }

    // `records`: the lines after the header, "\n"-separated. `header` false leaves out "0 HEAD".
    void write(const QString &records, bool header = true)
    {
        QFile file(gedcomPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(((header ? "0 HEAD\n1 CHAR UTF-8\n" : "") + records + "\n0 TRLR\n").toUtf8());
    }
    void open(const QString &records, bool header = true)
    {
        write(records, header);
        p.folders.working = dir.path() + QLatin1Char('/');
        QString error;
        ASSERT_TRUE(session.open(gedcomPath(), error)) << qPrintable(error);
    }
    QString page(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};
