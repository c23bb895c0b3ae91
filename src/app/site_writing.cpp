/*
 * Connects the program to the site writers. filesOf merges a chart type's default page names with
 * the project's stored ones, and relativeFolder checks the output folder name. pagesBelowWorking,
 * outputFolder and write build on these two. write fills a TsiteRequest, picks the show-all site
 * or the pedigree site by tableau type, and reports every error and notice through the program's
 * shell.
 */
#include "app/site_writing.h"

#include "app/program.h"
#include "app/report_objects.h"

#include "charts/show_all_tableau.h"
#include "checks/known_errors.h"
#include "foundation/path_utils.h"
#include "site/chart_pages.h"
#include "site/show_all_site.h"
#include "site/site_files.h"

#include <QDateTime>

namespace SiteWriting {

TsiteFiles filesOf(const Program &p, const TtableauArea &tableau)
{
    // The show-all tableau has its own site defaults, and other tableaus take their chart type's
    // defaults by type name. load then overrides these with what the parameter source stores for
    // that type name.
    TsiteFiles files = dynamic_cast<const TshowAllTableau *>(&tableau) ? ShowAllSite::defaultFiles()
                                                                       : ChartPages::defaultFiles(tableau.typeName());
    files.load(p.parameterSource, tableau.typeName());
    return files;
}

namespace {
// The output folder below the working folder for the current report language; a folder name that
// would leave the working folder gives the default folder and an error.
QString relativeFolder(const Program &p, const TtableauArea &tableau, const TsiteFiles &files, QString &error)
{
    const QString stored = SitePaths::languageFolder(files.outputFolder, p.preferences.defaultDialect, p.globals.dialect);
    SitePaths::Refusal refusal;
    QString relative = SitePaths::relativeName(stored, refusal);
    // A refused folder name leaves its message in `error` and falls back to the chart type's
    // default folder, which is used unchecked.
    if (refusal != SitePaths::Refusal::none) {
        error = SitePaths::refusalMessage(p.ui, stored, refusal);
        relative = ChartPages::defaultFiles(tableau.typeName()).outputFolder;
    }
    // The trailing slash lets the folder go straight before a page name, so "out" becomes "out/".
    // An empty folder stays empty, and the names then stay relative to the working folder itself.
    if (!relative.isEmpty() && !relative.endsWith(u'/'))
        relative += u'/';
    return relative;
}
} // namespace

TsiteFiles pagesBelowWorking(const Program &p, const TtableauArea &tableau)
{
    TsiteFiles files = filesOf(p, tableau);
    QString error;
    const QString folder = relativeFolder(p, tableau, files, error);
    for (QString *name : {&files.frames, &files.chart, &files.report, &files.text, &files.names, &files.outline}) {
        SitePaths::Refusal refusal;
        // A name with '#', or one that relativeName returns empty, becomes empty rather than
        // prefixed, so it names no file.
        const QString safe = name->contains(u'#') ? QString() : SitePaths::relativeName(*name, refusal);
        *name = safe.isEmpty() ? QString() : folder + safe;
    }
    return files;
}

QString outputFolder(const Program &p, const TtableauArea &tableau)
{
    QString error;
    return PathUtils::inWorkingFolder(p.folders.working, relativeFolder(p, tableau, filesOf(p, tableau), error));
}

TsiteResult write(Program &p, TtableauArea &tableau, const QString &folder, Caller caller, const QStringList &alsoProtected)
{
    const std::unique_ptr<TchartPages> pages = ChartPages::of(tableau);
    const bool dataSharing = dynamic_cast<const TshowAllTableau *>(&tableau);
    // With neither a chart-pages object nor the show-all tableau, an empty result comes back and
    // nothing is written or reported.
    if (!pages && !dataSharing)
        return {};
    TsiteRequest request;
    request.files = filesOf(p, tableau);
    const QDateTime now = QDateTime::currentDateTime();
    request.date = now.date().toString(Qt::ISODate);
    request.time = now.time().toString(QStringLiteral("HH:mm:ss"));
    request.makeNameIndex = p.globals.makeNameIndex;
    request.persons = &p.persons;
    request.fromWindow = caller == Caller::window;
    request.protectedFiles = alsoProtected;
    // The GEDCOM and its known-errors file are protected only when a GEDCOM is open; the
    // parameters file and the application data file always are.
    if (!p.gedcom.filename.isEmpty())
        request.protectedFiles << p.gedcom.filename << TknownErrorsList::fileFor(p.gedcom.filename);
    request.protectedFiles << p.preferences.parameters << p.applicationDataFile();
    QStringList refused;
    if (folder.isEmpty()) {
        QString error;
        const QString relative = relativeFolder(p, tableau, request.files, error);
        if (!error.isEmpty())
            refused << error;
        request.folder = PathUtils::inWorkingFolder(p.folders.working, relative);
    } else {
        request.folder = folder;
    }
    ReportPageLists lists;
    const ReportContext context = makeReportContext(p, lists); // the site puts the thumbnails beside its text page
    TsiteResult result = dataSharing ? ShowAllSite::write({tableau, p.persons, p.families, p.folders.script + QStringLiteral("KQshowAllCode.js")},
                                                          context, request)
                                     : PedigreeSite::write(*pages, context, request);
    // The folder refusal is put before the writers' own errors. All errors are reported as errors
    // (true) before the notices (false).
    result.errors = refused + result.errors;
    for (const QString &error : result.errors)
        p.shell().ReportMessage(error, true);
    for (const QString &notice : result.notices)
        p.shell().ReportMessage(notice, false);
    return result;
}

} // namespace SiteWriting
