// Benchmark of the report engine: the time to write the HTML report of every person of a file (life
// sentence, note, sources, relations with the partners' details and other relations, children),
// as a page writer does it, as a multiple of the whole open. Without files it generates one of
// 100,000 persons. The tooltip text of every person is timed likewise.
//
//   report_bench [FILE...]
#include "gedcom_generator.h"

#include "app/report_objects.h"
#include "report/report.h"
#include "report/report_variants.h"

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
    if (!opened.takeReportLanguage())
        return;
    p.globals.doHTMLstyle = true;
    p.globals.includeItems = -1;
    ReportPageLists lists;
    const ReportContext context = makeReportContext(p, lists);
    Treport report(context);
    QElapsedTimer t;
    t.start();
    qint64 characters = 0;
    for (const Tindividual *person : p.persons)
        characters += report.showINDIgeneral(person, false).size();
    characters += report.References().size();
    const qint64 reports = t.nsecsElapsed();
    TtooltipReport tooltip(context);
    t.restart();
    for (const Tindividual *person : p.persons)
        characters += tooltip.showINDIgeneral(person, false).size();
    const qint64 tooltips = t.nsecsElapsed();
    const double open = double(qMax<qint64>(opened.openNs, 1));
    std::printf("%-24s %8d persons  open %9.1f ms  reports %9.1f ms (%.2f x open)  tooltips %9.1f ms (%.2f x open)  "
                "%lld characters\n",
                qPrintable(QFileInfo(path).fileName()), p.persons.count(), opened.openNs / 1e6, reports / 1e6,
                reports / open, tooltips / 1e6, tooltips / open, static_cast<long long>(characters));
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
        files << path;
    }
    for (const QString &file : files)
        measure(file);
    return 0;
}
