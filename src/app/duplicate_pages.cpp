/*
 * Builds the merge instructions for two person IDs from a report context over the program, with
 * page lists local to this call.
 */
#include "app/duplicate_pages.h"

#include "app/program.h"
#include "app/report_objects.h"
#include "checks/duplicate_instructions.h"

QString duplicateInstructionsPage(Program &p, const QString &firstId, const QString &secondId)
{
    ReportPageLists lists;
    ReportContext reports = makeReportContext(p, lists);
    reports.names = nullptr; // the comparison adds nobody to a page's index
    const DuplicateContext context{p.model, p.ui, reports};
    return DuplicateInstructions(context, firstId, secondId);
}
