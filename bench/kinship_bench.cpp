// Benchmark of the blood-relationship computations: the coefficient of relationship of a person's
// parents and the pedigree loss over the whole ancestry, and the intermarriage and pedigree-loss
// networks with their graph and layout (without a node limit, and with the charts' default limit
// of 100 nodes).
//
// Without files it times ladders of 20, 40 and 60 generations with a cousin marriage in every
// generation (the proband is the child of the last couple), a closed population of 30 generations
// of 2,000 persons and a generated file of 1,000,000 persons. For a file (given or generated) the
// proband is the person with the largest ancestry among those with the most generations above
// them, or the person ID given after the file name ("FILE:ID").
//
//   kinship_bench [FILE[:ID]...]
#include "closed_population.h"
#include "family_files.h"
#include "gedcom_generator.h"
#include "timed_open.h"

#include "kinship/kinship_coefficient.h"
#include "kinship/relationship_graph.h"
#include "kinship/relationship_network.h"
#include "model/individual_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

int ancestrySize(const Tindividual *person)
{
    QHash<const Tindividual *, bool> seen{{person, true}};
    std::vector<const Tindividual *> queue{person};
    for (size_t i = 0; i < queue.size(); ++i)
        for (const Tindividual *parent : {queue[i]->father, queue[i]->mother})
            if (parent && !seen.contains(parent)) {
                seen.insert(parent, true);
                queue.push_back(parent);
            }
    return int(queue.size()) - 1;
}

// The persons with the most generations above them (at most 50 of them) and, of those, the one
// with the most ancestors.
Tindividual *deepestProband(const TindividualList &persons, const KinshipCoefficient &kinship)
{
    int deepest = -1;
    std::vector<Tindividual *> candidates;
    for (int i = 0; i < persons.count(); ++i) {
        const int depth = kinship.depth(persons.at(i));
        if (depth > deepest) {
            deepest = depth;
            candidates.clear();
        }
        if (depth == deepest && candidates.size() < 50)
            candidates.push_back(persons.at(i));
    }
    Tindividual *best = nullptr;
    int bestSize = -1;
    for (Tindividual *c : candidates)
        if (const int size = ancestrySize(c); size > bestSize) {
            bestSize = size;
            best = c;
        }
    return best;
}

double ms(QElapsedTimer &t)
{
    const double value = t.nsecsElapsed() / 1e6;
    t.restart();
    return value;
}

// The builder, the graph from the proband, optionally the node limit, the layout.
void chartSteps(const char *label, TbuilderProc builder, TindividualList &persons, Tindividual *proband, int limit)
{
    QElapsedTimer t;
    t.start();
    persons.ResetTags();
    const int built = builder(0x7fffffff, proband);
    TrelationshipNodes graph = BuildRelationshipGraph(proband);
    const double network = ms(t);
    if (limit > 0)
        LimitRelationshipNodes(limit, graph);
    const bool laidOut = LayoutRelationshipGraph(graph);
    const double layout = ms(t);
    std::printf("    %-15s limit %-4s result %6d  graph %6d nodes  network+graph %9.2f ms  limit+layout %9.2f ms%s\n",
                label, limit > 0 ? qPrintable(QString::number(limit)) : "none", built, graph.count(), network, layout,
                laidOut ? "" : "  (layout failed)");
    persons.ResetTags();
}

void measure(const QString &argument, bool layoutWithoutLimit)
{
    QString path = argument, id;
    if (const qsizetype colon = argument.lastIndexOf(u':'); colon > 1 && !QFileInfo::exists(argument)) {
        path = argument.left(colon);
        id = argument.mid(colon + 1);
    }
    TimedOpen opened(path);
    if (!opened.ok())
        return;
    TindividualList &persons = opened.program().persons;
    QElapsedTimer t;
    t.start();
    KinshipCoefficient kinship(persons);
    const double setUp = ms(t);
    Tindividual *proband = id.isEmpty() ? deepestProband(persons, kinship) : persons.Retrieve(id);
    if (!proband) {
        std::printf("%s: no proband\n", qPrintable(path));
        return;
    }
    const double choose = ms(t);
    const int ancestors = ancestrySize(proband);
    t.restart();
    const double related = kinship.parentsRelated(proband);
    const double rTime = ms(t);
    const double loss = kinship.pedigreeLoss(proband);
    const double lossTime = ms(t);
    std::printf("%s: %d persons, open %.0f ms; proband %s, %d generations, %d ancestors (chosen in %.0f ms)\n",
                qPrintable(QFileInfo(path).fileName()), persons.count(), opened.openNs / 1e6, qPrintable(proband->ID),
                kinship.depth(proband), ancestors, choose);
    std::printf("    depths of all persons %.1f ms; r(father, mother) = %.17g in %.2f ms; pedigree loss = %.17g in %.2f ms\n",
                setUp, related, rTime, loss, lossTime);
    if (persons.count() <= 10000) {
        // Every person of a small file, one after the other with the pairs remembered between them,
        // as a chart run over the whole file would; the person whose parents are closest related.
        Tindividual *closest = nullptr;
        double closestR = -1, sumLoss = 0;
        t.restart();
        for (int i = 0; i < persons.count(); ++i) {
            const double r = kinship.parentsRelated(persons.at(i));
            sumLoss += kinship.pedigreeLoss(persons.at(i));
            if (r > closestR) {
                closestR = r;
                closest = persons.at(i);
            }
        }
        std::printf("    every person: parents related and pedigree loss in %.1f ms; closest parents: %s, r = %.17g\n",
                    ms(t), qPrintable(closest->ID), closestR);
        (void)sumLoss;
    }
    for (int limit : {0, 100}) {
        if (limit == 0 && !layoutWithoutLimit)
            continue;
        chartSteps("intermarriage", IntermarriageBuilder, persons, proband, limit);
        chartSteps("pedigree loss", PedigreeLossBuilder, persons, proband, limit);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty()) {
        for (const QString &file : files)
            measure(file, true);
        return 0;
    }
    QTemporaryDir generated;
    for (int generations : {20, 40, 60}) {
        const QString path = generated.filePath(QStringLiteral("ladder-%1.ged").arg(generations));
        FamilyFiles::writeCousinLadder(path, generations);
        measure(path + QStringLiteral(":P"), true);
    }
    const QString closed = generated.filePath(QStringLiteral("closed-30x2000.ged"));
    if (ClosedPopulation::write(closed, 30, 2000))
        measure(closed, false);
    const QString big = generated.filePath(QStringLiteral("generated-1000000.ged"));
    QFile out(big);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    GedcomGenerator::Options options;
    options.persons = 1000000;
    GedcomGenerator::write(out, options);
    out.close();
    measure(big, false);
    return 0;
}
