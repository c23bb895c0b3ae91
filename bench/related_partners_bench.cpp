// Benchmark of the related-partners search. For each file it prints the time of the whole open
// (read, build the model, run the checks, mark related partners) and the time of one more run of
// the related-partners search alone, as a ratio to the open. Without files it generates files of
// 100,000 and 1,000,000 persons and two closed populations of 20,000 and 60,000 persons. Then it
// times the search alone on a deep line of generations.
//
//   related_partners_bench [FILE...]
#include "closed_population.h"
#include "gedcom_generator.h"

#include "kinship/related_partners.h"
#include "model/family_list.h"
#include "model/individual_list.h"

#include "timed_open.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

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

// The hardest shape for the search: one line of N generations in which every man marries a woman
// without parents, so each family walks all the generations above it (the cost grows with the
// square of the depth). Real trees are far shallower; this shows where the limit lies.
void deepLine(int generations)
{
    TindividualList persons;
    TfamilyList families;
    Tindividual *father = nullptr, *mother = nullptr;
    for (int g = 0; g < generations; ++g) {
        auto *husband = new Tindividual(QStringLiteral("H%1").arg(g));
        auto *wife = new Tindividual(QStringLiteral("W%1").arg(g));
        husband->father = father;
        husband->mother = mother;
        persons.add(husband);
        persons.add(wife);
        auto *family = new Tfamily(QStringLiteral("F%1").arg(g));
        family->husbandREF = husband;
        family->wifeREF = wife;
        families.add(family);
        father = husband;
        mother = wife;
    }
    QElapsedTimer t;
    t.start();
    EstablishPartnerRelations(persons, families);
    std::printf("%-28s %8d persons %8d families  related partners %8.1f ms\n",
                qPrintable(QStringLiteral("one line, %1 generations").arg(generations)), persons.count(),
                families.count(), t.nsecsElapsed() / 1e6);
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
        for (auto [generations, perGeneration] : {std::pair{20, 1000}, std::pair{30, 2000}}) {
            const QString path = generated.filePath(
                QStringLiteral("closed-%1x%2.ged").arg(generations).arg(perGeneration));
            if (!ClosedPopulation::write(path, generations, perGeneration))
                return 1;
            files << path;
        }
    }
    for (const QString &file : files)
        measure(file);
    for (int generations : {1000, 10000})
        deepLine(generations);
    return 0;
}
