// `tellavine-cli project FILE [--missing | --repair OUT] [--json]` and `tellavine-cli project
// --defaults`: opens a project as the program does (reading, converting old files, applying every
// section) and prints it as the program would save it, lists its missing groups, or repairs it.
#include "app/cli/cli.h"
#include "app/cli/option_reader.h"

#include "app/cli/scratch_program.h"
#include "checks/known_errors.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_source.h"
#include "settings/project_paths.h"
#include "settings/report_language_fill.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Options of the project command as parse() fills them. A file and --defaults exclude each other,
// as do --missing and a non-empty repairTo.
struct ProjectArgs {
    QString file;
    QString repairTo;
    bool missing = false;
    bool defaults = false;
    bool json = false;
};

// Empty on success, else the usage error.
QString parse(const QStringList &args, ProjectArgs &a)
{
    // Options may come in any order. "--repair" takes the next word as OUT only when one follows;
    // otherwise it fails as an unexpected "--" argument. The first plain word becomes the file,
    // and a second plain word is an error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--json"))
            a.json = true;
        else if (arg == QLatin1String("--missing"))
            a.missing = true;
        else if (arg == QLatin1String("--defaults"))
            a.defaults = true;
        else if (arg == QLatin1String("--repair") && i + 1 < args.size())
            a.repairTo = args.at(++i);
        else if (arg.startsWith(QLatin1String("--")) || !a.file.isEmpty())
            return QLatin1String("unexpected argument \"") + arg + u'"';
        else
            a.file = arg;
    }
    // Exactly one of --defaults and FILE is required. With both, true == true and --defaults is
    // blamed; with neither, false == false and the missing file is reported.
    if (a.defaults == !a.file.isEmpty())
        return a.defaults ? QStringLiteral("--defaults reads no file") : QStringLiteral("no parameter file given");
    if (a.missing && !a.repairTo.isEmpty())
        return QStringLiteral("--missing and --repair exclude each other");
    return QString();
}

int runProject(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ProjectArgs a;
    if (const QString problem = parse(args, a); !problem.isEmpty()) {
        err << "tellavine-cli project: " << problem << "; see tellavine-cli project --help\n";
        return exitUsage;
    }
    // The scratch program keeps the run out of the user's folders. The tableaux are created before
    // any settings select one. The default dialect is guessed before it is used to load a file.
    ScratchProgram program;
    Program &p = *program;
    p.createTableaux();
    p.preferences.GuessDefaultDialect(p.folders.englishUI);

    TparameterSource source;
    QString file = a.file;
    // With --defaults, the dialect's defaults file is loaded and applied, its tableau is selected,
    // and `source` is built from that program state. `file` then names the defaults file in
    // messages and output. Without --defaults, FILE is loaded with the guessed default dialect.
    if (a.defaults) {
        file = dialectDefaultsFile(p.folders.dialects, p.preferences.defaultDialect);
        TparameterSource dialect;
        if (const Status read = dialect.LoadFromFile(file); !read) {
            err << "tellavine-cli project: " << read.error() << '\n';
            return exitBadInput;
        }
        ApplyParameterSource(dialect, p);
        p.selectTableau(p.globals.tableauType);
        MakeDefaultsSource(source, p);
    } else if (const Status read = source.LoadFromFile(file, p.preferences.defaultDialect); !read) {
        err << "tellavine-cli project: " << read.error() << '\n';
        return exitBadInput;
    }
    // This runs on both paths; in the defaults case it applies the source just built from the same
    // program state.
    ApplyParameterSource(source, p);
    // As when the program opens a project: the tableau the project names becomes current.
    p.selectTableau(p.globals.tableauType);
    standInFocusPerson(p);
    // An empty or "?" dialect is replaced by one guessed from the source and program, so the fill
    // below has a report language to use.
    if (p.globals.dialect.isEmpty() || p.globals.dialect == QLatin1String("?"))
        p.globals.dialect = GuessDialect(source, p);

    // --missing returns before the report-language fill, so it lists the groups as the file itself
    // lacks them. The JSON form is compact, on one line.
    if (a.missing) {
        const QStringList groups = missingParameterGroups(p);
        if (a.json)
            out << QJsonDocument(QJsonObject{{QStringLiteral("file"), file},
                                             {QStringLiteral("missing"), QJsonArray::fromStringList(groups)}})
                       .toJson(QJsonDocument::Compact)
                << '\n';
        else
            for (const QString &group : groups)
                out << group << '\n';
        return exitOk;
    }
    // As when the program opens the project: what it leaves out comes from its report language, so
    // the project printed or repaired holds the texts its reports are written with.
    if (const Status filled = FillFromReportLanguage(p, source); !filled) {
        // A failed fill stops only a repair, because the written project would lack the texts.
        // Printing goes on with a warning.
        if (!a.repairTo.isEmpty()) {
            err << "tellavine-cli project: " << file << ": repair failed: " << filled.error() << '\n';
            return exitBadInput;
        }
        err << "tellavine-cli project: warning: " << file << ": " << filled.error() << '\n';
    }
    // The project is rebuilt from the program state, so the output shows what the program would
    // save rather than the file's own lines.
    TparameterSource project;
    BuildParameterSource(project, p);
    if (!a.repairTo.isEmpty()) {
        // Repairing the project in place is what --repair is for; the GEDCOM it names is never
        // the file written.
        const QString gedcom = p.globals.gedcom.isEmpty() || a.defaults
                                   ? QString()
                                   : ProjectPaths::resolve(p.globals.gedcom, QFileInfo(file).absolutePath());
        // The GEDCOM the project names is resolved against the project file's folder. That GEDCOM
        // and its known-errors file may not be OUT; a clash returns exitUsage. With --defaults, or
        // with no GEDCOM setting, both entries are empty.
        if (!outputSparesInputs(QStringLiteral("project"), a.repairTo, {gedcom, gedcom.isEmpty() ? QString() : TknownErrorsList::fileFor(gedcom)}, err))
            return exitUsage;
        // A failed save returns exitBadInput after the reason is printed.
        if (const Status saved = SaveParameterFile(project, a.repairTo, p); !saved) {
            err << "tellavine-cli project: " << saved.error() << '\n';
            return exitBadInput;
        }
        return exitOk;
    }
    // Without --repair the rebuilt text is printed, as plain lines or as JSON sections.
    printParameterText(project.toLines(), file, a.json, out);
    return exitOk;
}

} // namespace

Command projectCommand()
{
    return {QStringLiteral("project"), QStringLiteral("open a parameter file as a project; list or repair missing groups"),
            QStringLiteral("Usage: tellavine-cli project FILE [--missing | --repair OUT] [--json]\n"
                           "       tellavine-cli project --defaults [--json]\n"
                           "\n"
                           "Opens the parameter file FILE as the program opens a project (files of the\n"
                           "first version are converted) and prints the project as the program saves it:\n"
                           "the texts it leaves out come from its report language.\n"
                           "\n"
                           "Options:\n"
                           "  --missing     print the groups of required settings the file lacks, one\n"
                           "                per line (nothing when it is complete)\n"
                           "  --repair OUT  fill the missing groups and texts from the defaults of the\n"
                           "                project's report language and write the repaired project\n"
                           "                to OUT (FILE itself may be OUT; the GEDCOM file the\n"
                           "                project names may not: exit status 2)\n"
                           "  --defaults    use the defaults project of the default report language\n"
                           "                instead of FILE\n"
                           "  --json        print {\"file\", \"sections\": [{\"name\", \"lines\"}]}\n"
                           "                (with --missing: {\"file\", \"missing\": [...]})"),
            runProject};
}

} // namespace Cli
