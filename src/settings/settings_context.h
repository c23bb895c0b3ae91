#pragma once
// What the reading, writing and repair of parameter files are handed: the settings and the
// preferences, the global parameter source and the registered owners of its sections, the UI
// texts, the shell, the folder of the shipped report languages, the types of the tableaux and the
// current one (their layouts are saved with the defaults) and whether the debug log is on.
#include "foundation/ui_text.h"
#include "platform/shell.h"
#include "settings/globals.h"
#include "settings/parameter_sections.h"
#include "settings/parameter_source.h"
#include "settings/preferences.h"

#include <QString>
#include <QStringList>

struct SettingsContext {
    Tglobals &globals;
    Tpreferences &preferences;
    TparameterSource &parameterSource;
    TparameterSections &parameterSections;
    const TUI &ui;
    Shell &shell;
    QString dialectsFolder;
    QStringList tableauTypes;
    QString currentTableauType; // empty when there is none
    bool debugging = false;

    QString uiText(const QString &key) const { return ui.getValue(key); }
};
