// Benchmark of the GEDCOM checks. For each file it prints the time of the whole open (read, build the
// model, run every check), the time of one more run of all checks alone (pages written included) as
// a ratio to the open, and the time of each group of date checks on its own.
// Without files it generates files of 10,000 and 100,000 persons.
//
//   date_checks_bench [FILE...]
#include "gedcom_generator.h"

#include "checks/check_report.h"
#include "checks/check_run.h"
#include "checks/date_format_check.h"
#include "checks/dates_checks.h"
#include "checks/dubs_checks.h"
#include "checks/future_date_check.h"
#include "checks/life_span.h"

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
    const CheckRunResult r = CheckRun::RunAllChecks(p, p.folders.working);
    const qint64 checks = t.nsecsElapsed();
    TcheckReport report(p.knownErrors, true, QStringLiteral("%1"), p.folders.working);
    TlifeSpanList spans(p);
    spans.setUp();
    const auto timed = [&t](auto step) {
        t.restart();
        step();
        return t.nsecsElapsed() / 1e6;
    };
    const double formats = timed([&] { DateFormatCheck::run(p, spans, report); });
    const double future = timed([&] { FutureDateCheck::run(p, spans, report); });
    const double dubs = timed([&] { DubsChecks::run(p, spans, report); });
    const double dates = timed([&] { DatesChecks::run(p, spans, report); });
    const double pass = timed([&] { spans.runPass(report); });
    std::printf("%-28s %7d persons  open with checks %8.1f ms  checks alone %8.1f ms (%.2f x open)  findings %d/%d\n",
                qPrintable(QFileInfo(path).fileName()), p.persons.count(), open / 1e6, checks / 1e6,
                double(checks) / double(qMax<qint64>(open, 1)), r.wrongDateFormats, r.dubiousDates);
    std::printf("%-28s formats %.1f ms, future %.1f ms, DUBS %.1f ms, DATES %.1f ms, life spans %.1f ms\n", "", formats,
                future, dubs, dates, pass);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QTemporaryDir generated;
    if (files.isEmpty()) {
        for (int persons : {10000, 100000}) {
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
