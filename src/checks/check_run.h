#pragma once
// The run of all GEDCOM checks after a file was read (or on request): the checks in their fixed
// order, each guarded, the summary in the message list and the two error pages.
#include "checks/check_report.h"
#include "checks/loose_ends.h"

#include <QString>
#include <QStringList>

struct CheckContext;

struct CheckRunResult {
    int inconsistentLinks = 0;
    int wrongDateFormats = 0;
    int dubiousDates = 0;
    int loops = 0;
    int islands = 0;
    int danglingPointers = 0;
    QString summary;          // empty when nothing was found
    QList<CheckFindings> checks;
    QList<DuplicateSuggestion> duplicates; // the pairs the loose-ends check suggests merging
    QStringList pagesWritten; // full paths
    QStringList pagesFailed;  // full paths of pages that could not be written (the old page stays)
    bool trapped = false;     // a check failed and the rest of the run was skipped
    bool interrupted = false; // a stop was asked for: nothing was reported or written
};

namespace CheckRun {

// Runs every check and, unless the context says no pages (CheckContext::writePages), writes the
// pages to `pageFolder` (removes them when nothing was found). A
// stop request (the shell's userInterrupted) ends the run between persons, with nothing written.
CheckRunResult RunAllChecks(const CheckContext &p, const QString &pageFolder);
// The folder the program keeps the error pages in: the working folder, else the GEDCOM's folder.
QString pageFolder(const CheckContext &p);

} // namespace CheckRun
