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
    FileArguments parsed;
    if (!parseFileArguments(QStringLiteral("settings"), QStringLiteral("parameter file"), args, parsed, err))
        return exitUsage;
    const QString &path = parsed.path;
    const bool json = parsed.json;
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
            QStringLiteral("Usage: tellavine-cli settings FILE [--json]\n"
                           "\n"
                           "Reads the parameter file FILE and prints the project settings as the program\n"
                           "saves them: every section and key in order, defaults for what FILE lacks and\n"
                           "canonical forms (Booleans -1/0, colour names, period lists) for what it holds.\n"
                           "\n"
                           "Options:\n"
                           "  --json  print {\"file\", \"sections\": [{\"name\", \"lines\"}]}"),
            runSettings};
}

} // namespace Cli
