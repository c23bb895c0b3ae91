// Building, drawing and writing the web site of the charts of a whole line: the descendant chart,
// timelines, circle and tree of a founder with 10,000 and 100,000 descendants, and the ancestor
// chart, circle and tree of a full ancestry of 12 generations (4,095 persons), in generated files
// (see family_files.h). For each it prints the build (construction, layout, lines, scale), the
// drawing of the whole picture, and the writing of the whole site, as milliseconds and as
// nanoseconds per box, so that growth beyond linear shows as a growing figure per box.
//
//   tree_charts_bench [--descendants N ...] [--ancestors G ...]
#include "family_files.h"
#include "timed_open.h"

#include "app/site_writing.h"
#include "charts/tableau_set.h"
#include "model/individual.h"

#include "foundation/picture_file.h"
#include "platform/text_metrics.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

void report(const char *what, qint64 ns, int boxes)
{
    std::printf("  %-36s %10.1f ms %10.1f ns per box\n", what, ns / 1e6, double(ns) / qMax(boxes, 1));
}

void measure(Program &p, const QString &typeName, const QString &proband, int generations)
{
    TtableauArea *chart = findTableau(p.tableaux, typeName);
    if (!chart || chart->typeName() != typeName) {
        std::printf("%s: not in this build\n", qPrintable(typeName));
        return;
    }
    chart->parentSize = QSize(0, 0);
    if (generations > 0)
        chart->NrOfGenerations = generations;
    chart->ImplementINDIchange(p.persons.Retrieve(proband));
    QElapsedTimer t;
    t.start();
    chart->BuildTheTree();
    const qint64 build = t.nsecsElapsed();
    const int boxes = chart->Nodes.count();
    std::printf("%s: %d boxes, %d lines, %d x %d pixels%s\n", qPrintable(typeName), boxes, chart->connections.count(),
                chart->paintSize.width(), chart->paintSize.height(), chart->buildError ? " (build error)" : "");
    report("build (construct, lay out, lines)", build, boxes);
    if (boxes > 0 && typeName == QLatin1String("TgenealogyTableau")) {
        for (TtableauNode *n : chart->Nodes)
            n->xx = n->yy = 0;
        t.restart();
        TreeLayout::layoutTree(*chart->Nodes.at(0));
        TreeLayout::normalizeTree(*chart->Nodes.at(0));
        report("of which: lay out alone", t.nsecsElapsed(), boxes);
        chart->BuildTheTree();
    }
    const QSize size = chart->paintSize;
    if (boxes > 0 && qint64(size.width()) * size.height() <= PictureFile::largestPixels) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(TextFonts::dotsPerMeter);
        image.setDotsPerMeterY(TextFonts::dotsPerMeter);
        t.restart();
        {
            QPainter painter(&image);
            chart->drawAll(painter);
        }
        report("draw the whole picture", t.nsecsElapsed(), boxes);
    }
    QTemporaryDir out;
    t.restart();
    const TsiteResult result = SiteWriting::write(p, *chart, out.path(), SiteWriting::Caller::unattended);
    report(qPrintable(QStringLiteral("write the site (%1 files)").arg(result.written.size())), t.nsecsElapsed(), boxes);
    std::printf("    %s\n", qPrintable(result.written.join(QStringLiteral(", "))));
    for (const QString &error : result.errors)
        std::printf("    error: %s\n", qPrintable(error.left(200)));
}


// Opens the generated file and measures each chart of `typeNames` for `proband`.
void measureFile(const QString &path, const char *what, const QString &proband, int generations,
                 const QStringList &typeNames)
{
    TimedOpen opened(path);
    if (!opened.ok() || !opened.takeReportLanguage())
        return;
    Program &p = opened.program();
    std::printf("== %s: %d persons, opened in %.1f s\n", what, p.persons.count(), opened.openNs / 1e9);
    p.globals.makeNameIndex = true; // the whole site: the names index and GENDEX file too
    p.createTableaux();
    for (const QString &typeName : typeNames)
        measure(p, typeName, proband, generations);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the charts measure their texts with fonts
    std::vector<int> descendants, ancestors;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--descendants"))
            descendants.push_back(args[i + 1].toInt());
        else if (args[i] == QLatin1String("--ancestors"))
            ancestors.push_back(args[i + 1].toInt());
    }
    if (descendants.empty() && ancestors.empty()) {
        descendants = {10000, 100000};
        ancestors = {12};
    }
    QTemporaryDir generated;
    for (int n : descendants) {
        const QString path = generated.filePath(QStringLiteral("descendants-%1.ged").arg(n));
        FamilyFiles::writeDescendants(path, n);
        measureFile(path, qPrintable(QStringLiteral("founder with %1 descendants").arg(n)), QStringLiteral("D0"), 0,
                    {QStringLiteral("TgenealogyTableau"), QStringLiteral("TgenealogyTimelines"),
                     QStringLiteral("TgenealogyCircle"), QStringLiteral("TdescendantTree")});
    }
    for (int g : ancestors) {
        const QString path = generated.filePath(QStringLiteral("ancestors-%1.ged").arg(g));
        FamilyFiles::writeAncestors(path, g);
        measureFile(path, qPrintable(QStringLiteral("full ancestry of %1 generations").arg(g)), QStringLiteral("A1"), g,
                    {QStringLiteral("TpedigreeTableau"), QStringLiteral("TpedigreeCircle"), QStringLiteral("TancestorTree")});
    }
    return 0;
}
