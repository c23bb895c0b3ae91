// Benchmark of the related-partners search. For each file it prints the time of the whole open
// (read, build the model, run the checks, mark related partners) and the time of one more run of
// the related-partners search alone, as a ratio to the open. Without files it generates files of
// 100,000 and 1,000,000 persons and two closed populations of 20,000 and 60,000 persons. Then it
// times the search alone on a deep line of generations.
//
//   related_partners_bench [FILE...]
#include "gedcom_generator.h"

#include "app/cli/model_session.h"
#include "kinship/related_partners.h"
#include "model/family_list.h"
#include "model/individual_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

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

// A closed population, as in a village or on an island: each generation has `perGeneration` persons,
// half men and half women, paired at random; each couple has one son and one daughter, who pair in
// the next generation. Nearly every couple is related a few generations back, and every person has
// a large ancestry, so a search that walks whole ancestries grows with the square of the file.
bool writeClosedPopulation(const QString &path, int generations, int perGeneration)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::mt19937 random(20261213);
    QByteArray persons, families;
    int nextPerson = 0, nextFamily = 0;
    auto person = [&](bool male, int childOf, const std::vector<int> &spouseIn) {
        const int id = ++nextPerson;
        persons += "0 @I" + QByteArray::number(id) + "@ INDI\r\n1 NAME P" + QByteArray::number(id) + " /Sur"
            + QByteArray::number(id % 300) + "/\r\n1 SEX " + (male ? "M" : "F") + "\r\n";
        if (childOf)
            persons += "1 FAMC @F" + QByteArray::number(childOf) + "@\r\n";
        for (int f : spouseIn)
            persons += "1 FAMS @F" + QByteArray::number(f) + "@\r\n";
        return id;
    };
    // Person records are written when their own family is known; a person waiting for it is kept
    // as (sex, family of the parents).
    struct Waiting {
        bool male;
        int childOf;
    };
    std::vector<Waiting> generation;
    for (int k = 0; k < perGeneration; ++k)
        generation.push_back({k % 2 == 0, 0});
    for (int g = 0; g < generations; ++g) {
        std::vector<int> men, women;
        for (int k = 0; k < int(generation.size()); ++k)
            (generation[size_t(k)].male ? men : women).push_back(k);
        std::shuffle(men.begin(), men.end(), random);
        std::shuffle(women.begin(), women.end(), random);
        const bool last = g + 1 == generations;
        std::vector<int> familyOf(generation.size(), 0);
        std::vector<Waiting> next;
        for (size_t c = 0; !last && c < std::min(men.size(), women.size()); ++c) {
            const int f = ++nextFamily;
            familyOf[size_t(men[c])] = familyOf[size_t(women[c])] = f;
            next.push_back({true, f});
            next.push_back({false, f});
        }
        std::vector<int> ids(generation.size());
        for (size_t k = 0; k < generation.size(); ++k) {
            std::vector<int> spouseIn;
            if (familyOf[k])
                spouseIn.push_back(familyOf[k]);
            ids[k] = person(generation[k].male, generation[k].childOf, spouseIn);
        }
        for (size_t c = 0; !last && c < std::min(men.size(), women.size()); ++c) {
            const int f = familyOf[size_t(men[c])];
            const int firstChild = nextPerson + int(2 * c) + 1;
            families += "0 @F" + QByteArray::number(f) + "@ FAM\r\n1 HUSB @I" + QByteArray::number(ids[size_t(men[c])])
                + "@\r\n1 WIFE @I" + QByteArray::number(ids[size_t(women[c])]) + "@\r\n1 CHIL @I"
                + QByteArray::number(firstChild) + "@\r\n1 CHIL @I" + QByteArray::number(firstChild + 1) + "@\r\n";
        }
        generation = std::move(next);
    }
    out.write("0 HEAD\r\n1 CHAR UTF-8\r\n" + persons + families + "0 TRLR\r\n");
    return true;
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
            if (!writeClosedPopulation(path, generations, perGeneration))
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
