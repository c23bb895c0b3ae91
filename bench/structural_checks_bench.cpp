// The GEDCOM checks on whole files: for every file given (default: every file of the corpus), the
// time to open it (reading, building the model and the first check run) and the time of a second
// check run on the repaired model, with the latter as a ratio to the former. Then the ancestry
// similarity of every person with itself (every ancestor pair along every pedigree path), once with
// one memo for the whole file and once with a fresh memo per person, as ratios to the open time.
#include "app/cli/model_session.h"
#include "checks/check_run.h"
#include "checks/similarity.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        const QDir corpus(QStringLiteral(TELLAVINE_CORPUS));
        for (const QString &name : corpus.entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files))
            files << corpus.filePath(name);
    }
    QTemporaryDir out;
    std::printf("%-24s %8s %8s %10s %10s %8s %6s %6s\n", "file", "persons", "families", "open ms", "checks ms",
                "ratio", "loops", "isl.");
    for (const QString &file : files) {
        Cli::ModelSession session;
        Program &p = session.program();
        p.folders.working = out.path() + QLatin1Char('/');
        QElapsedTimer t;
        t.start();
        QString error;
        if (!session.open(file, error)) {
            std::printf("%-24s %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(error));
            continue;
        }
        const double openMs = t.nsecsElapsed() / 1e6;
        t.restart();
        const CheckRunResult r = CheckRun::RunAllChecks(p, p.folders.working);
        const double checkMs = t.nsecsElapsed() / 1e6;
        std::printf("%-24s %8d %8d %10.1f %10.1f %8.2f %6d %6d\n", qPrintable(QFileInfo(file).fileName()),
                    p.persons.count(), p.families.count(), openMs, checkMs, openMs > 0 ? checkMs / openMs : 0.0,
                    r.loops, r.islands);
        t.restart();
        Similarity::AncestryMemo shared;
        qint64 total = 0;
        for (const Tindividual *x : p.persons)
            total += shared.ancestry(x, x);
        const double sharedMs = t.nsecsElapsed() / 1e6;
        t.restart();
        for (const Tindividual *x : p.persons)
            total -= Similarity::ancestry(*x, *x);
        const double freshMs = t.nsecsElapsed() / 1e6;
        std::printf("%-24s ancestry of all persons with themselves: one memo %.1f ms (%.2f), a memo each %.1f ms (%.2f)%s\n",
                    "", sharedMs, openMs > 0 ? sharedMs / openMs : 0.0, freshMs, openMs > 0 ? freshMs / openMs : 0.0,
                    total == 0 ? "" : " MISMATCH");
    }
    return 0;
}
