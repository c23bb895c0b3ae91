/*
 * Builds and tears down the one current Program and produces the narrow context views its
 * subsystems are handed. The constructor computes the folders first, wires the headless shell,
 * opens status.txt and registers the new Program as current; the destructor unregisters it only
 * while it is still current. The other methods keep the output numbers, the tableau list and
 * current tableau, the explicit name style list, and the snapshot of build settings that
 * settingsChangedSinceBuild compares with.
 */
#include "app/program.h"

#include "gedcom_model/read_gedcom_file.h"

#include "foundation/version.h"
#include "settings/parameter_files.h"

#include "model/event_recalculation.h"

#include <QSet>

namespace {
Program *currentProgram = nullptr;
}

Program::Program(const ProgramOptions &options)
    : folders(ProgramFolders::compute(options.programFolder, options.applicationDataFolder, options.temporaryFolder))
{
    // The headless shell gets the message list, run number and debug log before anything can
    // report through shell().
    m_headlessShell.attach(&messages, &runNumber, &debugLog);
    preferences.dialectsFolder = folders.dialects;
    // Windows restore their positions while they are created, before the start-up step runs.
    applicationData.open(applicationDataFile());
    debugLog.open(folders.temporary);
    gedcom.reserve(5000);
    focus.notices = &m_focusNotices; // "register ..." lines in the debug log
    // The phrase list keeps pointers to members of this Program; the event settings are taken from
    // globals as they stand at construction.
    famSituations.attach(FamPhraseContext{&gedcom, &dateInterpretor, &globals, &languageRules, &families,
                                          &m_focusNotices, eventSettings()});
    registerParameterSections();
    globals.host = &m_globalsHost;
    // The Program constructed last becomes current; an earlier one stays alive but current() no
    // longer returns it.
    currentProgram = this;
}

Program::~Program()
{
    globals.host = nullptr;
    // The pointer is cleared only while this is still the current Program, so destroying an older
    // one leaves a newer one current.
    if (currentProgram == this)
        currentProgram = nullptr;
}

Program &Program::current()
{
    // Callers must have a live Program; currentOrNull is the variant that tolerates none.
    Q_ASSERT(currentProgram);
    return *currentProgram;
}

Program *Program::currentOrNull() { return currentProgram; }

CheckContext Program::checkContext()
{
    return CheckContext{model, globals, dateInterpretor, knownErrors, ui, shell(), folders.working, currentYear, writeCheckPages};
}

GedcomOpenContext Program::gedcomOpenContext()
{
    return GedcomOpenContext{model, globals, dateInterpretor, knownErrors, lastCheckRun, ui, shell(), folders.working,
                             currentYear, &famSituations, writeCheckPages};
}

SettingsContext Program::settingsContext()
{
    // The type names follow the order of tableaux; the list is empty before createTableaux, and
    // the current type is empty while no tableau is current.
    QStringList tableauTypes;
    for (const auto &tableau : tableaux)
        tableauTypes.append(tableau->typeName());
    return SettingsContext{globals,
                           preferences,
                           parameterSource,
                           parameterSections,
                           ui,
                           shell(),
                           folders.dialects,
                           tableauTypes,
                           currentTableau ? currentTableau->typeName() : QString(),
                           debugging()};
}

void Program::setShell(Shell *shell)
{
    // The chosen shell is attached on every call, so each shell reports into the same message
    // list, run number and debug log.
    m_shell = shell ? shell : &m_headlessShell;
    m_shell->attach(&messages, &runNumber, &debugLog);
}

void Program::RecalculateEventData()
{
    EventRecalculation::RecalculateAll(persons, families, eventContext(), famSituations);
}

void Program::ResetRunNumbers()
{
    // These are the same starting values the members have at construction.
    tableauOutputNumber = 0;
    framesOutputNumber = 0;
    nextOutputNumber = 1;
    persons.ResetLastUsed();
}

// For example, a tableau output number of 4 and a frames output number of 7 give 8.
void Program::advanceNextOutputNumber() { nextOutputNumber = qMax(tableauOutputNumber, framesOutputNumber) + 1; }

void Program::createTableaux()
{
    // The first tableau of the list becomes current, so the list must not be empty.
    tableaux = ::createTableaux();
    const TtableauContext context{&persons, &globals, &ui, currentYear, &famSituations, &gedcom};
    for (const auto &t : tableaux) {
        TtableauArea *tableau = t.get();
        tableau->setUp(context);
        // The callback captures the raw tableau pointer, which stays valid as long as tableaux
        // holds that tableau.
        languages.registerUser([tableau] { tableau->ImplementLanguageChange(); });
    }
    currentTableau = tableaux.front().get();
    // No previous tableau is passed because none was active before.
    activateTableau(nullptr, *currentTableau, globals, false);
}

void Program::selectTableau(const QString &typeName)
{
    // The previous type is remembered only when the selection moves away from an existing tableau.
    TtableauArea *next = findTableau(tableaux, typeName);
    if (next != currentTableau && currentTableau)
        previousTableauType = currentTableau->typeName();
    // The chart takes the program-wide labels; nothing is written back into the settings here,
    // because opening a project selects its chart after the project's labels were read.
    if (next && next != currentTableau)
        activateTableau(currentTableau, *next, globals, false);
    // Assigned even when activation was skipped, that is, for the same tableau or a null result.
    currentTableau = next;
}

bool Program::settingsChangedSinceBuild() const
{
    // Rebuilds the parameter lines the settings would give now and compares them line by line with
    // the snapshot from rememberBuildSettings; an empty snapshot counts as changed.
    TparameterSource live;
    BuildParameterSource(live, const_cast<Program &>(*this));
    return lastBuildParameters.isEmpty() || live.toLines() != lastBuildParameters;
}

void Program::collectExplicitNameStyles()
{
    // With no persons loaded the list is left as read, so the project's styles survive until a
    // file is open.
    if (persons.count() == 0)
        return;
    // The list keeps its order: each line of a person of the open file takes that person's style now
    // (or goes when the style was taken away); lines of IDs the file does not have stay as read, since
    // the project may serve another version of the file; persons given a style since come last.
    QStringList styles;
    QSet<const Tindividual *> listed;
    for (const QString &line : globals.explicitNameStyles) {
        // A line without "=" is kept as it is; otherwise the trimmed text before "=" is looked up
        // as an ID, e.g. "I12 = 3" looks up "I12".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const Tindividual *person = eq < 0 ? nullptr : persons.Retrieve(line.left(eq).trimmed());
        if (!person) {
            styles.append(line);
        } else if (!listed.contains(person)) {
            listed.insert(person);
            // A negative nameStyle means the person has no explicit style, so the line goes.
            if (person->nameStyle >= 0)
                styles.append(person->ID + QLatin1Char('=') + QString::number(person->nameStyle));
        }
    }
    // Persons with a style and no line yet are appended in the order of the person list.
    for (const Tindividual *person : persons)
        if (person->nameStyle >= 0 && !listed.contains(person))
            styles.append(person->ID + QLatin1Char('=') + QString::number(person->nameStyle));
    globals.explicitNameStyles = styles;
}

void Program::rememberBuildSettings()
{
    TparameterSource live;
    BuildParameterSource(live, *this);
    lastBuildParameters = live.toLines();
}

bool Program::SaveApplicationData()
{
    // When the file must not be written this returns whether a save already happened; after one
    // successful save it returns true without writing again.
    if (!applicationDataWritable || applicationDataSaved)
        return applicationDataSaved;
    DebugLog(QStringLiteral("Save Application data"));
    applicationData.StoreKeyParameters(preferences, ProgramVersion::current());
    const Status written = applicationData.save(applicationDataFile());
    if (!written) {
        DebugLog(QStringLiteral("Save ApplicationData failed"));
        return false;
    }
    // Set only on success, so a later call tries the write again after a failure.
    applicationDataSaved = true;
    return true;
}

QString Program::readyText() const
{
    return debugging() ? uiText(QStringLiteral("DEBUGGING")) : uiText(QStringLiteral("ReadyToCalculate"));
}
