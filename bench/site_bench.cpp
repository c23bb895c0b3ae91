// Benchmark of the ancestor chart's web site: the time to write the whole site (frames, chart,
// outline, text page with every ancestor's report, names index, GENDEX) as milliseconds and as a
// multiple of the time to build the chart, for a generated 20-generation pedigree (its width held to
// 256 persons a generation by pedigree collapse, as in real old lines) and a generated file of
// 1,000 persons (the person with the most ancestors as proband).
//
//   site_bench
#include "gedcom_generator.h"

#include "app/site_writing.h"
#include "charts/pedigree_tableau.h"
#include "model/individual.h"

#include "timed_open.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Generation g (1 = the proband) has min(2^(g-1), 256) persons; person i of generation g has the
// persons 2i and 2i + 1 (modulo the width) of generation g + 1 as parents.
void writePedigree(const QString &path, int generations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    auto width = [](int g) { return std::min(1 << std::min(g - 1, 20), 256); };
    auto id = [](int g, int i) { return QStringLiteral("I%1_%2").arg(g).arg(i); };
    for (int g = 1; g <= generations; ++g) {
        for (int i = 0; i < width(g); ++i) {
            const bool male = g == 1 || i % 2 == 0;
            out << "0 @" << id(g, i) << "@ INDI\n1 NAME Given" << i << " /Line" << g << "/\n1 SEX " << (male ? 'M' : 'F')
                << "\n1 BIRT\n2 DATE " << 2000 - 25 * g << "\n2 PLAC Town " << i % 17 << "\n1 DEAT\n2 DATE "
                << 2060 - 25 * g << "\n";
            if (g < generations)
                out << "1 FAMC @F" << g << '_' << i << "@\n";
            if (g > 1) // as a parent: one family per child
                for (int c = 0; c < width(g - 1); ++c)
                    if ((2 * c) % width(g) == i - (i % 2) && (g > 1))
                        out << "1 FAMS @F" << g - 1 << '_' << c << "@\n";
        }
    }
    for (int g = 1; g < generations; ++g)
        for (int i = 0; i < width(g); ++i)
            out << "0 @F" << g << '_' << i << "@ FAM\n1 HUSB @" << id(g + 1, (2 * i) % width(g + 1)) << "@\n1 WIFE @"
                << id(g + 1, (2 * i + 1) % width(g + 1)) << "@\n1 CHIL @" << id(g, i) << "@\n";
    out << "0 TRLR\n";
}

void measure(const QString &label, const QString &path, const QString &focusID)
{
    TimedOpen opened(path);
    if (!opened.ok())
        return;
    Program &p = opened.program();
    opened.takeReportLanguage();
    p.globals.makeNameIndex = true;
    p.createTableaux();
    TtableauArea *chart = findTableau(p.tableaux, QStringLiteral("TpedigreeTableau"));
    Tindividual *focus = p.persons.Retrieve(focusID);
    if (focusID.isEmpty()) { // the person with the most ancestors
        int best = -1;
        for (Tindividual *person : p.persons) {
            chart->ImplementINDIchange(person);
            chart->BuildTheTree();
            if (chart->Nodes.count() > best) {
                best = chart->Nodes.count();
                focus = person;
            }
        }
    }
    chart->ImplementINDIchange(focus);
    QElapsedTimer t;
    t.start();
    chart->BuildTheTree();
    const qint64 build = std::max<qint64>(t.nsecsElapsed(), 1);
    QTemporaryDir out;
    t.restart();
    const TsiteResult result = SiteWriting::write(p, *chart, out.path());
    const qint64 site = t.nsecsElapsed();
    std::printf("%-28s %7d persons %6d boxes  build %8.1f ms  site %8.1f ms (%.1f x build)  %lld files\n",
                qPrintable(label), p.persons.count(), chart->Nodes.count(), build / 1e6, site / 1e6,
                double(site) / double(build), static_cast<long long>(result.written.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the chart measures its texts with fonts
    QTemporaryDir generated;
    const QString pedigree = generated.filePath(QStringLiteral("pedigree-20.ged"));
    writePedigree(pedigree, 20);
    measure(QStringLiteral("20-generation pedigree"), pedigree, QStringLiteral("I1_0"));
    const QString sample = generated.filePath(QStringLiteral("generated-1000.ged"));
    QFile file(sample);
    if (file.open(QIODevice::WriteOnly)) {
        GedcomGenerator::Options options;
        options.persons = 1000;
        GedcomGenerator::write(file, options);
        file.close();
        measure(QStringLiteral("1,000-person file"), sample, QString());
    }
    return 0;
}
