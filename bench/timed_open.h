#pragma once
// A model session opened on a GEDCOM file as tellavine-cli opens it, with its check pages in a
// private folder and the time the open took; the benchmarks measure their own step after it.
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "app/program.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

struct TimedOpen {
    explicit TimedOpen(const QString &path)
    {
        session.program().folders.working = pages.path() + QLatin1Char('/');
        QElapsedTimer t;
        t.start();
        QString error;
        if (session.open(path, error))
            openNs = t.nsecsElapsed();
        else
            std::printf("%s: %s\n", qPrintable(path), qPrintable(error));
    }
    bool ok() const { return openNs >= 0; }
    Program &program() { return session.program(); }
    // The report texts as the command line takes them without a project (the English report
    // language); false, with the reason printed, when they cannot be read.
    bool takeReportLanguage()
    {
        QString error;
        QTextStream warnings(stderr);
        if (Cli::applyReportSettings(program(), QString(), error, warnings))
            return true;
        std::printf("%s\n", qPrintable(error));
        return false;
    }

    QTemporaryDir pages;
    Cli::ModelSession session;
    qint64 openNs = -1; // -1 when the file could not be opened (the reason is printed)
};
