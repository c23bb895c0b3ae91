/*
 * Dispatches the tool's command line. `run` looks only at the first argument: it handles the
 * tool's own `--version` and `--help`, or finds the command of that name in `commands()` and
 * passes it the remaining arguments. A `--help` anywhere in those remaining arguments prints the
 * command's usage instead of running it. `parseFileArguments` is the shared parser for commands
 * that take one file plus `--json`. The help text lists the commands in the order `commands()`
 * returns them.
 */
#include "app/cli/cli.h"

#include <QTextStream>

namespace Cli {

// TELLAVINE_VERSION is joined to the literal at compile time, so it must expand to a string
// literal.
QString versionLine() { return QStringLiteral("Tellavine " TELLAVINE_VERSION); }

// Goes to `out` when asked for with `--help`, and to `err` when no command is given, so the exit
// status and the stream agree.
static void printToolHelp(QTextStream &out)
{
    out << "Tellavine's command-line tool: reads GEDCOM files and parameter files as the\n"
           "Tellavine program does and prints what it finds, for scripts and batch runs.\n\n"
           "Usage: tellavine-cli COMMAND [options] [arguments]\n"
           "       tellavine-cli COMMAND --help     the options of one command\n"
           "       tellavine-cli --help | --version\n\n"
           "Commands:\n";
    // leftJustified(10) pads each name to ten columns and does not cut longer ones. "duplicates"
    // fills the column exactly, so its summary still starts after one space.
    for (const Command &c : commands())
        out << "  " << c.name.leftJustified(10) << ' ' << c.summary << '\n';
    out << "\nCommands that print data take --json and then print one JSON document (UTF-8).\n"
           "Exit status: 0 done, 1 the input could not be used, 2 wrong usage.\n";
}

// Fields of `result` are only set, never cleared, so the caller passes a fresh struct. Only one
// bare argument is accepted: "a.ged b.ged" stops at "b.ged" as unexpected. Any other argument
// beginning with "--" is a usage error.
bool parseFileArguments(const QString &command, const QString &what, const QStringList &args,
                        FileArguments &result, QTextStream &err)
{
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            result.json = true;
        } else if (a.startsWith(QLatin1String("--")) || !result.path.isEmpty()) {
            err << "tellavine-cli " << command << ": unexpected argument \"" << a << "\"; see tellavine-cli "
                << command << " --help\n";
            return false;
        } else {
            result.path = a;
        }
    }
    if (result.path.isEmpty()) {
        err << "tellavine-cli " << command << ": no " << what << " given; see tellavine-cli " << command << " --help\n";
        return false;
    }
    return true;
}

int run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // With no arguments the help goes to stderr and the status is 2, as for any other usage error.
    if (args.isEmpty()) {
        printToolHelp(err);
        return exitUsage;
    }
    // Only the first argument is tested for the tool's options. A `--version` after a command name
    // is left to that command.
    const QString &first = args.first();
    if (first == QLatin1String("--version")) {
        out << versionLine() << '\n';
        return exitOk;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printToolHelp(out);
        return exitOk;
    }
    for (const Command &c : commands()) {
        if (c.name != first)
            continue;
        const QStringList rest = args.mid(1);
        // The check covers every later argument, so "check a.ged --bogus --help" prints the usage
        // even though "--bogus" would be rejected.
        if (rest.contains(QLatin1String("--help"))) {
            out << c.usage.trimmed() << '\n';
            return exitOk;
        }
        return c.run(rest, out, err);
    }
    // Reached only when no name in commands() equals the first argument. The match is exact, so
    // "Check" is unknown.
    err << "tellavine-cli: unknown command \"" << first << "\"; see tellavine-cli --help\n";
    return exitUsage;
}

} // namespace Cli
