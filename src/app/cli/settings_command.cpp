// `tellavine-cli settings FILE [--json]`: reads a parameter file into the settings and prints them
// as the program would save them: every section and key in the program's order, with defaults for
// what the file lacks and canonical forms for what it holds.
#include "app/cli/cli.h"

#include "app/cli/scratch_program.h"
#include "foundation/text_file.h"
#include "settings/parameter_source.h"

#include <QTextStream>

namespace Cli {

namespace {

int runSettings(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool json = false;
    QString path;
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a.startsWith(QLatin1String("--")) || !path.isEmpty()) {
            err << "tellavine-cli settings: unexpected argument \"" << a << "\"; see tellavine-cli settings --help\n";
            return exitUsage;
        } else {
            path = a;
        }
    }
    if (path.isEmpty()) {
        err << "tellavine-cli settings: no parameter file given; see tellavine-cli settings --help\n";
        return exitUsage;
    }
    const Result<QStringList> lines = TextFile::readLines(path);
    if (!lines) {
        err << "tellavine-cli settings: " << lines.error() << '\n';
        return exitBadInput;
    }

    ScratchProgram program;
    TparameterSource source;
    source.loadFromList(lines.value());
    program->globals.LoadFromList(source);
    standInFocusPerson(*program);
    StringList saved;
    program->globals.SaveToList(saved);
    printParameterText(saved.toStringList(), path, json, out);
    return exitOk;
}

} // namespace

Command settingsCommand()
{
    return {QStringLiteral("settings"), QStringLiteral("read a parameter file and print its settings as saved"),
            QStringLiteral("Usage: tellavine-cli settings FILE [--json]\n\n"
                           "Reads the parameter file FILE and prints the project settings as the program\n"
                           "saves them: every section and key in order, defaults for what FILE lacks and\n"
                           "canonical forms (Booleans -1/0, colour names, period lists) for what it holds.\n"
                           "With --json prints {\"file\", \"sections\": [{\"name\", \"lines\"}]} instead."),
            runSettings};
}

} // namespace Cli
