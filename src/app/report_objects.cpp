#include "app/report_objects.h"

#include "app/program.h"

#include <QFileInfo>

ReportContext makeReportContext(Program &p, ReportPageLists &lists, const QString &imagesFolder)
{
    const QDateTime gedcomModified =
        p.gedcom.filename.isEmpty() ? QDateTime() : QFileInfo(p.gedcom.filename).lastModified();
    return ReportContext{p.globals,      p.gedcom,         p.ui,           p.famSituations, p.languageRules,
                         ModelClock::currentYear(),        &p.dateInterpretor, &p.names,    &lists.notes,
                         &lists.sources, &p.messages,      p.runNumber,    &lists.photoFiles, &lists.imageFiles,
                         imagesFolder,   gedcomModified,   nullptr};
}
