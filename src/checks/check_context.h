#pragma once
// What the checks are handed: the genealogy to check (a check may reorder a person's families or a
// family's children, drop child links and take empty repetitions out of the store), the settings
// that switch the checks and set their limits, the date interpreter (for the event data of what a
// check changes), the known errors, the UI texts, the shell that shows progress and takes stop
// requests, the folder the error pages go to and the year ages count to.
#include "checks/known_errors.h"
#include "foundation/ui_text.h"
#include "gedcom/date_interpretor.h"
#include "model/genealogy.h"
#include "platform/shell.h"
#include "settings/globals.h"

#include <QString>

struct CheckContext {
    Genealogy &model;
    const Tglobals &globals;
    const TdateInterpretor &dateInterpretor;
    TknownErrorsList &knownErrors;
    const TUI &ui;
    Shell &shell;
    QString workingFolder; // empty: the error pages go next to the GEDCOM
    int currentYear = 0;
    // False where nothing shows the error pages (most command-line commands): the run finds and
    // counts as always, reports its summary, and writes no pages and no rows for them.
    bool writePages = true;

    QString uiText(const QString &key) const { return ui.getValue(key); }
};
