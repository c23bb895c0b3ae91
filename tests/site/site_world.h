#pragma once
// An ancestor chart on a GEDCOM made from record lines, measured with the fake metric, and its web
// site (or that of another chart type's pages) written into a temporary folder with a fixed date
// and year.
#include "../checks/check_fixture.h"

#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "charts/pedigree_tableau.h"
#include "model/individual.h"
#include "site/pedigree_pages.h"
#include "site/pedigree_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct SiteWorld {
    CheckFixture f;
    FakeTextMetrics metrics;
    std::unique_ptr<TpedigreeTableau> chart;
    ReportPageLists lists;
    QTemporaryDir out;
    TsiteFiles files = TsiteFiles::defaults(QStringLiteral("PC"), QString());

    void open(const QString &records)
    {
        QString error, warnings;
        QTextStream err(&warnings);
        ASSERT_TRUE(Cli::applyReportSettings(f.p, QString(), error, err)) << qPrintable(error);
        f.open(records);
        chart = std::make_unique<TpedigreeTableau>(metrics);
        chart->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026});
    }
    void build(const char *focus)
    {
        chart->ImplementINDIchange(f.p.persons.Retrieve(QLatin1String(focus)));
        chart->BuildTheTree();
    }
    TsiteResult write()
    {
        TpedigreePages pages(*chart);
        return write(pages);
    }
    // The site of any chart type, with the same request.
    TsiteResult write(TchartPages &pages)
    {
        ReportContext context = makeReportContext(f.p, lists);
        context.currentYear = 2026;
        TsiteRequest request;
        request.folder = out.path();
        request.files = files;
        request.date = QStringLiteral("2026-12-13");
        request.time = QStringLiteral("09:30:05");
        request.makeNameIndex = true; // the index pages, whatever the settings say
        request.persons = &f.p.persons;
        return PedigreeSite::write(pages, context, request);
    }
    QString page(const QString &name) const
    {
        QFile file(QDir(out.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool exists(const QString &name) const { return QFile::exists(QDir(out.path()).filePath(name)); }
};

// A proband I1 (John Test) with his father I2 and mother I3, all long dead.
inline QString threePersons()
{
    return QStringLiteral("0 @I1@ INDI\n1 NAME John /Test/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n"
                          "1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Adam /Test/\n1 SEX M\n1 BIRT\n2 DATE 1870\n1 DEAT\n2 DATE 1940\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 NAME Eve /Stone/\n1 SEX F\n1 BIRT\n2 DATE 1875\n1 DEAT\n2 DATE 1950\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@");
}
