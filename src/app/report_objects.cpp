/*
 * Builds report contexts from the program's settings, model and texts, and writes the on-screen
 * tooltip with one. The context points into a caller-owned ReportPageLists, so those lists must
 * outlive the context and any report using it.
 */
#include "app/report_objects.h"

#include "app/program.h"
#include "report/report_variants.h"

#include <QFileInfo>

ReportContext makeReportContext(Program &p, ReportPageLists &lists, const QString &imagesFolder)
{
    // With no GEDCOM file name the modification time is a null QDateTime, and the file system is
    // not asked.
    const QDateTime gedcomModified =
        p.gedcom.filename.isEmpty() ? QDateTime() : QFileInfo(p.gedcom.filename).lastModified();
    return ReportContext{p.globals,      p.gedcom,         p.ui,           p.famSituations, p.languageRules,
                         ModelClock::currentYear(),        &p.dateInterpretor, &p.names,    &lists.notes,
                         &lists.sources, &p.messages,      p.runNumber,    &lists.photoFiles, &lists.imageFiles,
                         imagesFolder,   gedcomModified,   nullptr};
}

QString screenTooltip(Program &p, const Tindividual &person)
{
    ReportPageLists lists;
    ReportContext context = makeReportContext(p, lists);
    context.names = nullptr; // a hint adds nobody to a page's index
    TtooltipReport report(context, TtooltipReport::ownScreen);
    QString text = report.showINDIgeneral(&person, false);
    // Report lines end in "\r\n"; this makes them plain newlines, and trimming drops the trailing
    // break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.trimmed();
}
