// Benchmark of the "?" search (persons by the size of their descendant and of their ancestor
// tree). For each file it prints the time of the whole open and of each list. Without files it
// generates a file of 100,000 persons and a closed population of 20,000 persons (where every
// person has thousands of ancestors, so counting them is the hard case).
//
//   person_search_bench [FILE...]
#include "closed_population.h"
#include "gedcom_generator.h"

#include "app/person_search.h"

#include "timed_open.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void measure(const QString &path)
{
    TimedOpen opened(path);
    if (!opened.ok())
        return;
    Program &p = opened.program();
    const qint64 open = opened.openNs;
    QElapsedTimer t;
    t.start();
    double ms[2];
    QString largest[2];
    for (bool ancestors : {false, true}) {
        t.restart();
        const PersonSearch::Outcome outcome = PersonSearch::run(QStringLiteral("?"), p.persons, p.families, ancestors);
        ms[ancestors] = t.nsecsElapsed() / 1e6;
        largest[ancestors] = outcome.results.value(0).text.trimmed().section(QLatin1Char(' '), 0, 0);
    }
    std::printf("%-24s %8d persons  open %9.1f ms  descendant sizes %8.1f ms (largest %s)  ancestor sizes %8.1f ms "
                "(largest %s)\n",
                qPrintable(QFileInfo(path).fileName()), p.persons.count(), open / 1e6, ms[0], qPrintable(largest[0]),
                ms[1], qPrintable(largest[1]));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QTemporaryDir generated;
    if (files.isEmpty()) {
        const QString path = generated.filePath(QStringLiteral("generated-100000.ged"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        GedcomGenerator::Options options;
        options.persons = 100000;
        GedcomGenerator::write(out, options);
        out.close();
        files << path;
        const QString closed = generated.filePath(QStringLiteral("closed-20x1000.ged"));
        if (!ClosedPopulation::write(closed, 20, 1000))
            return 1;
        files << closed;
    }
    for (const QString &file : files)
        measure(file);
    return 0;
}
