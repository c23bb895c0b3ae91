// Printing the ancestor chart of a full pedigree (made in memory, as pedigree_bench makes it) as a
// poster into a PDF at 600 dpi on A4: for each number of generations and print scale it prints the
// pages, the seconds of the printing (the chart already built) and the size of the PDF in MB.
//
//   print_bench [--generations G ...] [--scale small|regular|large ...]
#include "charts/pedigree_tableau.h"
#include "foundation/ui_text.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "printing/chart_print.h"
#include "settings/globals.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Builds a full pedigree of 2^generations − 1 persons in which person k has the father 2k and the
// mother 2k + 1 (12 generations give 4,095 persons), builds the chart untimed, then times only the
// poster PDF.
void measure(int generations, int scale, const QString &folder)
{
    TindividualList persons;
    const int count = (1 << generations) - 1;
    std::vector<Tindividual *> byNumber(size_t(count) + 1, nullptr);
    for (int k = 1; k <= count; ++k) {
        auto *p = new Tindividual(QStringLiteral("I%1").arg(k));
        // Fathers (even k) and the proband (k = 1) are male; the other odd numbers, the mothers,
        // are female.
        p->sex = k % 2 == 0 || k == 1 ? QLatin1Char('M') : QLatin1Char('F');
        p->name.givenNames = QStringLiteral("Given%1").arg(k % 97);
        p->name.surname = QStringLiteral("Surname%1").arg(k % 1013);
        // 31 minus the count of leading zeros is floor(log2 k), the generation from 0, so k = 1 is
        // born in 2000, k = 2 and 3 in 1975, and k = 4 to 7 in 1950.
        p->LbirthYr = qint16(2000 - 25 * (31 - __builtin_clz(unsigned(k))));
        byNumber[size_t(k)] = p;
        persons.add(p);
    }
    // The loop stops once 2k + 1 passes the count, so the oldest generation has no parents.
    for (int k = 1; 2 * k + 1 <= count; ++k) {
        byNumber[size_t(k)]->father = byNumber[size_t(2 * k)];
        byNumber[size_t(k)]->mother = byNumber[size_t(2 * k + 1)];
    }
    Tglobals globals;
    QtTextMetrics metrics;
    TpedigreeTableau chart(metrics);
    chart.setUp({&persons, &globals, nullptr, 2026});
    chart.parentSize = QSize(0, 0);
    chart.ImplementINDIchange(byNumber[1]);
    chart.BuildTheTree();

    TUI ui;
    ChartPrint::Options options;
    options.scale = scale;
    options.generation = options.birthYear = options.sex = options.pageNumber = true;
    const QString path = folder + QStringLiteral("/poster.pdf");
    int pages = 0;
    QElapsedTimer t;
    // The timer starts after BuildTheTree, so the seconds cover only printing and writing the PDF.
    t.start();
    const Status written = ChartPrint::writePdf(path, QPageSize::A4, [&](ChartPrint::PageSink &sink) {
        const Status s = ChartPrint::printPoster(chart, sink, options, ui);
        // The page count is read inside the callback, while the sink is still at hand.
        pages = sink.pages();
        return s;
    }, ui);
    const double seconds = t.nsecsElapsed() / 1e9;
    // scale is always 0 to 2, because main only stores indexes from the same three names.
    const char *scales[] = {"small", "regular", "large"};
    if (!written) {
        std::printf("%2d generations, %-7s: failed: %s\n", generations, scales[scale], qPrintable(written.error()));
        return;
    }
    std::printf("%2d generations (%7d boxes), %-7s: %6d pages %8.2f s %9.1f MB %8.2f ms per page\n", generations,
                chart.Nodes.count(), scales[scale], pages, seconds, QFileInfo(path).size() / 1e6,
                pages ? seconds * 1e3 / pages : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> generations, scales;
    const QStringList names = {QStringLiteral("small"), QStringLiteral("regular"), QStringLiteral("large")};
    const QStringList args = app.arguments();
    // Arguments are read in pairs; a --scale value that is not one of the names is ignored, and so
    // is a last argument without a value.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--generations"))
            generations.push_back(args[i + 1].toInt());
        else if (args[i] == QLatin1String("--scale") && names.contains(args[i + 1]))
            scales.push_back(int(names.indexOf(args[i + 1])));
    }
    if (generations.empty())
        generations = {12, 20};
    if (scales.empty())
        scales = {0, 1, 2};
    // Each run writes poster.pdf into the same temporary folder, replacing the file from the run
    // before.
    QTemporaryDir folder;
    for (const int g : generations)
        for (const int s : scales)
            measure(g, s, folder.path());
    return 0;
}
