#pragma once
// A model session opened on a GEDCOM file as tellavine-cli opens it, with its check pages in a
// private folder and the time the open took; the benchmarks measure their own step after it.
#include "app/cli/model_session.h"
#include "app/program.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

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

    QTemporaryDir pages;
    Cli::ModelSession session;
    qint64 openNs = -1; // -1 when the file could not be opened (the reason is printed)
};
