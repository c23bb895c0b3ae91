#pragma once
// The all-persons tableau on a GEDCOM made from record lines, measured with the fake metric, and
// its data sharing site written into a temporary folder with a fixed date and year, with the
// viewer script the build ships.
#include "../checks/check_fixture.h"
#include "../test_paths.h"

#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "charts/show_all_tableau.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "site/show_all_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct ShowAllWorld {
    CheckFixture f;
    FakeTextMetrics metrics;
    std::unique_ptr<TshowAllTableau> chart;
    ReportPageLists lists;
    QTemporaryDir out;
    QString viewer = TestPaths::binary(QStringLiteral("JavaScript/KQshowAllCode.js"));

    void open(const QString &records)
    {
        QString error, warnings;
        QTextStream err(&warnings);
        ASSERT_TRUE(Cli::applyReportSettings(f.p, QString(), error, err)) << qPrintable(error);
        f.open(records);
        chart = std::make_unique<TshowAllTableau>(metrics);
        chart->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026});
    }
    Tindividual *person(const char *id) const { return f.p.persons.Retrieve(QLatin1String(id)); }
    void build(const char *focus)
    {
        chart->ImplementINDIchange(person(focus));
        chart->BuildTheTree();
    }
    ReportContext context()
    {
        ReportContext c = makeReportContext(f.p, lists);
        c.currentYear = 2026;
        return c;
    }
    TsiteResult write()
    {
        TsiteRequest request;
        request.folder = out.path();
        request.files = ShowAllSite::defaultFiles();
        request.date = QStringLiteral("2026-12-13");
        return ShowAllSite::write({*chart, f.p.persons, f.p.families, viewer}, context(), request);
    }
    QString file(const QString &name) const
    {
        QFile file(QDir(out.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The data file's lines from the one starting with `first` to the one starting with `last`.
    QStringList dataLines(const QString &first, const QString &last) const
    {
        const QStringList lines = file(QStringLiteral("KQshowAll.js")).split(QStringLiteral("\r\n"));
        QStringList part;
        bool in = false;
        for (const QString &line : lines) {
            in = in || line.startsWith(first);
            if (in)
                part << line;
            if (in && line.startsWith(last))
                break;
        }
        return part;
    }
    ShowAllSite::Selection select(const char *proband, int generations)
    {
        return ShowAllSite::select(*person(proband), f.p.persons, f.p.families,
                                   Privacy::Rules::fromGlobals(f.p.globals, 2026), generations);
    }
};

