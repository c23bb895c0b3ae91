#include "../charts/pedigree_world.h"

#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "charts/intermarriage_tableau.h"
#include "site/intermarriage_pages.h"
#include "site/pedigree_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The site of the intermarriage chart of P, whose parents F and M are first cousins (their parents
// C and D are children of A and B). A's name holds mark-up characters.
struct KinshipSite {
    ChartWorld<TintermarriageTableau> w;
    ReportPageLists lists;
    QTemporaryDir out;

    KinshipSite()
    {
        QString error, warnings;
        QTextStream err(&warnings);
        EXPECT_TRUE(Cli::applyReportSettings(w.f.p, QString(), error, err)) << qPrintable(error);
        QString records = pedigreeRecords({{"P", "M", "F", "M"}, {"F", "M", "C", "X"}, {"M", "F", "Y", "D"},
                                           {"C", "M", "A", "B"}, {"D", "F", "A", "B"}, {"X", "F", "", ""},
                                           {"Y", "M", "", ""}, {"A", "M", "", ""}, {"B", "F", "", ""}});
        records.replace("1 NAME A /Test/", "1 NAME Al<b>x /Te&st/\n1 DEAT\n2 DATE 1850");
        w.open(records);
        w.build("P");
    }
    TsiteResult write()
    {
        TintermarriagePages pages(*w.chart);
        ReportContext context = makeReportContext(w.f.p, lists);
        context.currentYear = 2026;
        TsiteRequest request;
        request.folder = out.path();
        request.files = TsiteFiles::defaults(QStringLiteral("MC"), QString());
        request.date = QStringLiteral("2026-12-13");
        return PedigreeSite::write(pages, context, request);
    }
    QString page(const QString &name) const
    {
        QFile file(QDir(out.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool exists(const QString &name) const { return QFile::exists(QDir(out.path()).filePath(name)); }
};

} // namespace

TEST(KinshipSite, KinshipPageListsThePersonsTopDownAndStatesTheRelation)
{
    KinshipSite s;
    s.w.chart->KinshipTable = true;
    const TsiteResult result = s.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_TRUE(result.written.contains("KQtextMC.htm"));

    const QString kinship = s.page("KQtextMC.htm");
    EXPECT_TRUE(kinship.contains("&Delta;"));
    EXPECT_TRUE(kinship.contains("Related parents of P Test = 12.50%")) << qPrintable(kinship);
    // Escaped wherever the name stands; never as mark-up.
    EXPECT_TRUE(kinship.contains("Te&amp;st, Al&lt;b&gt;x") || kinship.contains("Al&lt;b&gt;x")) << qPrintable(kinship);
    EXPECT_FALSE(kinship.contains("Al<b>x"));
    // A row per person from the top of the chart down, each linking its parents and children.
    const qsizetype rowA = kinship.indexOf("<a name=\"A\">"), rowC = kinship.indexOf("<a name=\"C\">"),
                    rowP = kinship.indexOf("<a name=\"P\">");
    ASSERT_GE(rowA, 0);
    EXPECT_LT(rowA, rowC);
    EXPECT_LT(rowC, rowP);
    const QString rowOfC = kinship.mid(rowC, kinship.indexOf("</tr>", rowC) - rowC);
    EXPECT_TRUE(rowOfC.contains("href=\"#A\"") && rowOfC.contains("href=\"#B\"") && rowOfC.contains("href=\"#F\""))
        << qPrintable(rowOfC);

    // The chart page lies over its picture of the lines, and its report label leads to the kinship page.
    const QString chart = s.page("KQchartMC.htm");
    EXPECT_TRUE(chart.contains("src=\"KQchartMC.jpg\""));
    EXPECT_TRUE(s.exists("KQchartMC.jpg"));
    EXPECT_FALSE(s.exists("KQframesMC.htm"));
    EXPECT_FALSE(chart.contains("Al<b>x"));

    // Switched off, the kinship page of the earlier run is deleted.
    s.w.chart->KinshipTable = false;
    s.write();
    EXPECT_FALSE(s.exists("KQtextMC.htm"));
    EXPECT_TRUE(s.exists("KQchartMC.htm"));
}
