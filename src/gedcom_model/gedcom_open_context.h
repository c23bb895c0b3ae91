#pragma once
// What the open of a GEDCOM file is handed: the genealogy it fills, the settings it reads (and the
// GEDCOM path it records in them), the date interpreter for the event data, the known errors and
// the place for the result of the checks that end the open, the UI texts, the shell, the working
// folder and the year ages count to.
#include "checks/check_context.h"
#include "checks/check_run.h"

#include <QString>

class TfamSituationList;

struct GedcomOpenContext {
    Genealogy &model;
    Tglobals &globals;
    const TdateInterpretor &dateInterpretor;
    TknownErrorsList &knownErrors;
    CheckRunResult &lastCheckRun;
    const TUI &ui;
    Shell &shell;
    QString workingFolder;
    int currentYear = 0;
    // The FAM situations that name a family's start and end events; the plain MARR/DIV reading
    // without them.
    TfamSituationList *famSituations = nullptr;
    bool writeCheckPages = true; // CheckContext::writePages

    QString uiText(const QString &key) const { return ui.getValue(key); }
    CheckContext checkContext() const
    {
        return CheckContext{model, globals, dateInterpretor, knownErrors, ui, shell, workingFolder, currentYear, writeCheckPages};
    }
};
