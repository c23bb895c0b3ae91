#pragma once
// Every program-wide object, created in module-start order (C++ builds the members in declaration
// order and destroys them in reverse). One Program is current at a time; tests make their own.
#include "app/idle_work.h"
#include "app/program_globals_host.h"
#include "app/program_folders.h"
#include "app/program_notices.h"
#include "app/worker_threads.h"
#include "checks/check_context.h"
#include "checks/check_run.h"
#include "checks/known_errors.h"
#include "foundation/debug_log.h"
#include "foundation/message_list.h"
#include "foundation/ui_text.h"
#include "gedcom/date_interpretor.h"
#include "gedcom/date_record.h"
#include "gedcom_model/gedcom_open_context.h"
#include "model/clock.h"
#include "model/event_data.h"
#include "model/genealogy.h"
#include "model/name_list.h"
#include "platform/headless_shell.h"
#include "report/fam_situation_list.h"
#include "report/language_rules.h"
#include "settings/application_data.h"
#include "settings/globals.h"
#include "settings/parameter_sections.h"
#include "settings/parameter_source.h"
#include "settings/preferences.h"
#include "settings/settings_context.h"
#include "charts/tableau_set.h"
#include "uilang/language_manager.h"

#include <QDate>

struct ProgramOptions {
    QString programFolder;         // empty: the executable's folder or $TELLAVINE_HOME
    QString applicationDataFolder; // empty: the per-user data folder of the platform
    QString temporaryFolder;       // empty: a private folder below the system's temporary folder
};

class Program {
public:
    explicit Program(const ProgramOptions &options = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The Program made last and still alive.
    static Program &current();
    static Program *currentOrNull();

    // The shell every part talks to the user through; a headless one until a window installs its own.
    Shell &shell() { return *m_shell; }
    void setShell(Shell *shell); // nullptr restores the headless shell
    QString uiText(const QString &key) const { return ui.getValue(key); }

private:
    HeadlessShell m_headlessShell;
    ProgramNotices m_focusNotices{*this}; // the focus manager's debug lines
    ProgramGlobalsHost m_globalsHost{*this}; // what the settings ask of the program
    Shell *m_shell = &m_headlessShell;

public:
    // Foundation: folders, debug log, message list.
    ProgramFolders folders;
    TdebugLog debugLog;
    TmessageList messages;
    // Settings.
    Tglobals globals;
    Tpreferences preferences;
    TparameterSource parameterSource; // the global parameter source
    TparameterSections parameterSections; // who writes and applies which sections
    TapplicationData applicationData;
    int currentYear = ModelClock::currentYear();
    // Data model: the genealogy that is open. Its parts also go by their own names here, for the
    // program's windows and commands.
    Genealogy model;
    Tgedcom &gedcom = model.gedcom;
    GedcomReadState &gedcomRead = model.gedcomRead;
    TindividualList &persons = model.persons;
    TfamilyList &families = model.families;
    TgedcomReferalList &sourReferals = model.sourReferals;
    TgedcomReferalList &noteReferals = model.noteReferals;
    ModelRecordLookup &modelLookup = model.modelLookup;
    TfocusManager &focus = model.focus;
    Thistory &history = model.history;
    TnameList names;
    RdateRecord emptyDate;
    // UI text catalogue and language manager.
    TUI ui;
    TlanguageManager languages;
    // Worker threads, created idle.
    TworkerThread webThread{QStringLiteral("Web")};
    TworkerThread filesThread{QStringLiteral("Files")};
    // Phrases, date interpreter, checks.
    TfamSituationList famSituations;
    TlanguageXlator languageRules; // the report language's word joins
    TdateInterpretor dateInterpretor;
    TknownErrorsList knownErrors;
    CheckRunResult lastCheckRun; // what the last check run found

    // The eleven tableaux (made by the start-up step) and the current one.
    TableauList tableaux;
    TtableauArea *currentTableau = nullptr;
    QString previousTableauType; // type of the tableau current before this one; empty when none
    TidleWork idleWork;

    // Program-wide flags and numbers.
    bool installAtExit = false;
    int runNumber = 0;          // tableau constructions so far
    int nextOutputNumber = 1;   // advanced whenever the focus person changes
    int tableauOutputNumber = 0; // next output number when the tableau last wrote its site
    int framesOutputNumber = 0;  // next output number when the frames page was last produced
    // Settings of the last tableau build; empty forces a build on the next visit of the tree.
    QStringList lastBuildParameters;
    // A repair filled groups the project's file lacks: closing offers to save them until a save.
    bool parametersRepaired = false;
    // The check run after a file is read writes the error pages (CheckContext::writePages).
    bool writeCheckPages = true;
    // False when status.txt must stay as it is (the program could not start properly).
    bool applicationDataWritable = true;
    bool applicationDataSaved = false;

    // The narrow views of this program that the core subsystems are handed. A Program converts to
    // each, so a caller may pass the program and the callee sees only its view.
    CheckContext checkContext();
    GedcomOpenContext gedcomOpenContext();
    SettingsContext settingsContext();
    operator CheckContext() { return checkContext(); }
    operator GedcomOpenContext() { return gedcomOpenContext(); }
    operator SettingsContext() { return settingsContext(); }

    bool debugging() const { return debugLog.debugging(); }
    void DebugLog(const QString &text) { m_shell->DebugLog(text); }
    QString applicationDataFile() const { return folders.applicationData + QLatin1String("status.txt"); }

    // The settings the event data and years read.
    EventSettings eventSettings() const
    {
        EventSettings settings;
        settings.stillBorn = StillBornRule{globals.STILLBORNtag, globals.STILLBORNvalue};
        return settings;
    }
    EventContext eventContext() const { return EventContext{gedcom, dateInterpretor, eventSettings()}; }
    // Refills the event records of every person and family (after a file is read or the date
    // interpretation changed).
    void RecalculateEventData();

    void ResetRunNumbers();
    // One more than the larger of the two output numbers (the focus person changed).
    void advanceNextOutputNumber();
    // Registers the sections of the settings, the date interpreter and the tableaux.
    void registerParameterSections();
    // Creates the eleven tableaux; the ancestor chart becomes current.
    void createTableaux();
    // Makes the tableau of `typeName` current (the ancestor chart when none matches); the previous
    // tableau's settings are not saved.
    void selectTableau(const QString &typeName);
    bool settingsChangedSinceBuild() const;
    // Brings `globals.explicitNameStyles` up to date with the styles the chart's name menu set on persons.
    void collectExplicitNameStyles();
    void rememberBuildSettings();
    // Writes "[general]", "[recent files]" and whatever window sections are set to status.txt, once.
    bool SaveApplicationData();
    // The ready text of the status line ("DEBUGGING" while debugging).
    QString readyText() const;
};
