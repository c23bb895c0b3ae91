// Benchmark of the data sharing site of the all-persons tableau: the time to write
// "KQshowAll.htm" and "KQshowAll.js" for the 10,000 persons nearest to a proband in a generated
// file (by default of 1,000,000 persons), the time to select and order them alone, and the size of
// the data file written (the arrays and the viewer script).
//
//   show_all_bench [PERSONS]
#include "gedcom_generator.h"

#include "app/report_objects.h"
#include "charts/show_all_tableau.h"
#include "charts/tableau_set.h"
#include "model/family.h"
#include "model/family_list.h"
#include "model/individual.h"
#include "report/privacy_rules.h"
#include "settings/globals.h"
#include "site/show_all_site.h"

#include "timed_open.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the labels are measured with fonts
    const int persons = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    QTemporaryDir generated;
    const QString path = generated.filePath(QStringLiteral("generated.ged"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        GedcomGenerator::Options options;
        options.persons = persons;
        GedcomGenerator::write(file, options);
    }
    TimedOpen opened(path);
    if (!opened.ok() || !opened.takeReportLanguage())
        return 1;
    Program &p = opened.program();
    std::printf("generated file: %d persons, %d families, opened in %.1f s\n", p.persons.count(), p.families.count(),
                opened.openNs / 1e9);

    // The proband: from the middle of the file on, the first person with a family of his own and
    // parents whom the privacy rules do not hide.
    const Privacy::Rules privacy = Privacy::Rules::fromGlobals(p.globals, 2026);
    Tindividual *proband = nullptr;
    for (int i = p.persons.count() / 2; i < p.persons.count() && !proband; ++i) {
        Tindividual *person = p.persons.at(i);
        if (person->BirthFamily() && person->getFAMS(0) && Privacy::revealLevel(person, privacy) == 3)
            proband = person;
    }
    if (!proband)
        return 1;
    TshowAllTableau tableau(screenTextMetrics());
    tableau.setUp({&p.persons, &p.globals, &p.ui, 2026});
    tableau.ImplementINDIchange(proband);

    QElapsedTimer t;
    t.start();
    const ShowAllSite::Selection selection =
        ShowAllSite::select(*proband, p.persons, p.families, privacy, 0);
    const qint64 selectNs = t.nsecsElapsed();

    QTemporaryDir out;
    ReportPageLists lists;
    const ReportContext context = makeReportContext(p, lists);
    TsiteRequest request;
    request.folder = out.path();
    request.files = ShowAllSite::defaultFiles();
    request.date = QStringLiteral("2026-12-14");
    t.restart();
    const TsiteResult result =
        ShowAllSite::write({tableau, p.persons, p.families, QStringLiteral(TELLAVINE_VIEWER)}, context, request);
    const qint64 writeNs = t.nsecsElapsed();
    const qint64 size = QFileInfo(out.filePath(QStringLiteral("KQshowAll.js"))).size();
    std::printf("proband %s: %zu persons, %zu families selected%s\n", qPrintable(proband->ID), selection.persons.size(),
                selection.families.size(), selection.capped ? " (the 10,000 cap reached)" : "");
    std::printf("select and order: %.1f ms; whole site: %.1f ms; KQshowAll.js %lld bytes (%.1f KB), %d files, %d errors\n",
                selectNs / 1e6, writeNs / 1e6, static_cast<long long>(size), size / 1024.0,
                int(result.written.size()), int(result.errors.size()));
    p.persons.leaveToProcessExit(); // a million persons are not freed one by one
    p.families.leaveToProcessExit();
    return 0;
}
