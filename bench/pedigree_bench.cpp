// Building, laying out and drawing the ancestor chart:
//  1. a full pedigree of 20 generations (1,048,575 ancestors, made in memory);
//  2. the person with the largest ancestry in a generated GEDCOM file (1,000,000 persons by default;
//     the file is written once into DIR and reused).
// For each it prints the build (construction and layout), the scaling, and two drawings: the part a
// window shows (1,000 x 700 pixels around the proband, which is what the screen repaints) and the
// whole chart into a picture of its full size when that stays below 100 million pixels. Figures are
// milliseconds and nanoseconds per box.
//
//   pedigree_bench [--persons N] [--dir DIR] [--generations G]
#include "gedcom_generator.h"
#include "timed_open.h"

#include "charts/pedigree_tableau.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/globals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

void report(const char *what, qint64 ns, int boxes)
{
    std::printf("  %-34s %10.1f ms %10.1f ns per box\n", what, ns / 1e6, double(ns) / qMax(boxes, 1));
}

void measureChart(const char *title, TindividualList &persons, const Tglobals &globals, Tindividual *proband)
{
    QtTextMetrics metrics;
    TpedigreeTableau chart(metrics);
    chart.setUp({&persons, &globals, nullptr, 2026});
    chart.parentSize = QSize(0, 0);
    chart.ImplementINDIchange(proband);
    QElapsedTimer t;
    t.start();
    chart.BuildTheTree(); // construction, node index, layout, connections, scale
    const qint64 build = t.nsecsElapsed();
    const int boxes = chart.Nodes.count();
    // The layout again on its own from unplaced boxes, to tell it from the construction.
    for (TtableauNode *n : chart.Nodes)
        n->xx = n->yy = 0;
    t.restart();
    TreeLayout::layoutTree(*chart.Nodes.at(0));
    const TreeLayout::Extent extent = TreeLayout::normalizeTree(*chart.Nodes.at(0));
    const qint64 layout = t.nsecsElapsed();
    t.restart();
    chart.scaleTree(extent);
    const qint64 scale = t.nsecsElapsed();

    std::printf("%s: %d boxes, %d lines, %d x %d pixels\n", title, boxes, chart.connections.count(),
                chart.paintSize.width(), chart.paintSize.height());
    report("build (construct + lay out + scale)", build, boxes);
    report("of which: lay out alone", layout, boxes);
    report("scale alone", scale, boxes);

    const TtableauNode *root = chart.Nodes.at(0);
    const QRect window(qMax(0, root->xP - 200), qMax(0, root->yP - 350), 1000, 700);
    QImage screen(window.size(), QImage::Format_RGB32);
    t.restart();
    {
        QPainter painter(&screen);
        painter.translate(-window.topLeft());
        chart.drawAll(painter, window);
    }
    report("draw the visible 1000 x 700 part", t.nsecsElapsed(), boxes);

    const qint64 pixels = qint64(chart.paintSize.width()) * chart.paintSize.height();
    if (pixels <= 100'000'000) {
        QImage whole(chart.paintSize, QImage::Format_RGB32);
        t.restart();
        {
            QPainter painter(&whole);
            chart.drawAll(painter);
        }
        report("draw the whole chart", t.nsecsElapsed(), boxes);
    } else {
        std::printf("  %-34s skipped (%lld pixels)\n", "draw the whole chart", static_cast<long long>(pixels));
    }
}

// 2^generations - 1 persons: person k (from 1) has the father 2k and the mother 2k + 1.
void fullPedigree(int generations)
{
    TindividualList persons;
    const int count = (1 << generations) - 1;
    std::vector<Tindividual *> byNumber(size_t(count) + 1, nullptr);
    for (int k = 1; k <= count; ++k) {
        auto *p = new Tindividual(QStringLiteral("I%1").arg(k));
        p->sex = k % 2 == 0 || k == 1 ? QLatin1Char('M') : QLatin1Char('F');
        p->name.givenNames = QStringLiteral("Given%1").arg(k % 97);
        p->name.surname = QStringLiteral("Surname%1").arg(k % 1013);
        p->LbirthYr = qint16(2000 - 25 * (31 - __builtin_clz(unsigned(k))));
        p->LdeathYr = qint16(p->LbirthYr + 60);
        byNumber[size_t(k)] = p;
        persons.add(p);
    }
    for (int k = 1; 2 * k + 1 <= count; ++k) {
        byNumber[size_t(k)]->father = byNumber[size_t(2 * k)];
        byNumber[size_t(k)]->mother = byNumber[size_t(2 * k + 1)];
    }
    Tglobals globals;
    char title[64];
    std::snprintf(title, sizeof title, "full pedigree of %d generations", generations);
    measureChart(title, persons, globals, byNumber[1]);
}

// The number of boxes each person's chart would hold if no ancestor were repeated, capped, worked
// out parents first; the largest is the person with the largest ancestry.
Tindividual *largestAncestry(TindividualList &persons)
{
    QHash<const Tindividual *, qint64> size;
    size.reserve(persons.count());
    std::vector<const Tindividual *> stack;
    const qint64 cap = qint64(1) << 40;
    Tindividual *best = nullptr;
    qint64 bestSize = 0;
    for (Tindividual *start : persons) {
        stack.push_back(start);
        while (!stack.empty()) {
            const Tindividual *p = stack.back();
            if (size.contains(p)) {
                stack.pop_back();
                continue;
            }
            bool ready = true;
            for (const Tindividual *parent : {p->father, p->mother})
                if (parent && !size.contains(parent)) {
                    stack.push_back(parent);
                    ready = false;
                }
            if (!ready)
                continue;
            qint64 n = 1;
            for (const Tindividual *parent : {p->father, p->mother})
                if (parent)
                    n = qMin(cap, n + size.value(parent));
            size.insert(p, n);
            stack.pop_back();
        }
        if (size.value(start) > bestSize) {
            bestSize = size.value(start);
            best = start;
        }
    }
    return best;
}

void generatedFile(int persons, const QString &dir)
{
    QDir().mkpath(dir);
    const QString path = QStringLiteral("%1/generated-%2.ged").arg(dir).arg(persons);
    if (!QFileInfo::exists(path)) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            std::printf("%s: cannot be written\n", qPrintable(path));
            return;
        }
        GedcomGenerator::Options options;
        options.persons = persons;
        GedcomGenerator::write(out, options);
    }
    TimedOpen opened(path);
    if (!opened.ok())
        return;
    Program &p = opened.program();
    std::printf("%s: %d persons, opened in %.1f s\n", qPrintable(QFileInfo(path).fileName()), p.persons.count(),
                opened.openNs / 1e9);
    Tindividual *proband = largestAncestry(p.persons);
    if (!proband) {
        std::printf("  no persons\n");
        return;
    }
    measureChart(qPrintable(QStringLiteral("largest ancestry (%1)").arg(proband->ID)), p.persons, p.globals, proband);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts are measured
    int persons = 1000000, generations = 20;
    QString dir = QStringLiteral("/tmp/tellavine-bench");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--persons"))
            persons = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--dir"))
            dir = args[i + 1];
        else if (args[i] == QLatin1String("--generations"))
            generations = qBound(1, args[i + 1].toInt(), 24);
    }
    fullPedigree(generations);
    if (persons > 0)
        generatedFile(persons, dir);
    return 0;
}
