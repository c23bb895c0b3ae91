// Benchmark of the related-partners search. For each file it prints the time of the whole open
// (read, build the model, run the checks, mark related partners) and the time of one more run of
// the related-partners search alone, as a ratio to the open. Without files it generates files of
// 100,000 and 1,000,000 persons.
//
//   related_partners_bench [FILE...]
#include "gedcom_generator.h"

#include "app/cli/model_session.h"
#include "kinship/related_partners.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void measure(const QString &path)
{
    QTemporaryDir pages;
    Cli::ModelSession session;
    Program &p = session.program();
    p.folders.working = pages.path() + QLatin1Char('/');
    QElapsedTimer t;
    t.start();
    QString error;
    if (!session.open(path, error)) {
        std::printf("%s: %s\n", qPrintable(path), qPrintable(error));
        return;
    }
    const qint64 open = t.nsecsElapsed();
    t.restart();
    EstablishPartnerRelations(p.persons, p.families);
    const qint64 related = t.nsecsElapsed();
    int relatedCount = 0;
    for (const Tfamily *f : p.families)
        relatedCount += f->related == relPartnersRelated;
    std::printf("%-28s %8d persons %8d families  open %9.1f ms  related partners %8.1f ms (%.3f x open)  "
                "related families %d\n",
                qPrintable(QFileInfo(path).fileName()), p.persons.count(), p.families.count(), open / 1e6,
                related / 1e6, double(related) / double(qMax<qint64>(open, 1)), relatedCount);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QTemporaryDir generated;
    if (files.isEmpty()) {
        for (int persons : {100000, 1000000}) {
            const QString path = generated.filePath(QStringLiteral("generated-%1.ged").arg(persons));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return 1;
            GedcomGenerator::Options options;
            options.persons = persons;
            GedcomGenerator::write(out, options);
            files << path;
        }
    }
    for (const QString &file : files)
        measure(file);
    return 0;
}
