#pragma once
// The headless command-line tool: `tellavine-cli COMMAND [options] [arguments]`.
// Exit status: 0 done, 1 the input could not be used, 2 wrong usage.
#include <QString>
#include <QStringList>

class QTextStream;

namespace Cli {

enum ExitCode { exitOk = 0, exitBadInput = 1, exitUsage = 2 };

// One command of the tool. `run` gets the arguments after the command name.
struct Command {
    QString name;
    QString summary; // one line for the tool's --help
    QString usage;   // the command's own --help text
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

// Every command the tool knows, in the order --help lists them (cli_commands.cpp).
const QList<Command> &commands();

// False for a command that only reads and prints text (and for no command at all): it needs no
// windowing system. Commands that draw or measure text need one, and so does a command line with
// one of the windowing system's own options, which that system takes out of the arguments before
// the command reads them (cli_commands.cpp). `args` are without the program name.
bool needsGui(const QStringList &args);

// Runs the tool on `args` (without the program name); returns the exit status.
int run(const QStringList &args, QTextStream &out, QTextStream &err);

QString versionLine(); // "Tellavine " + version

// The arguments of a command that takes one file and an optional --json.
struct FileArguments {
    QString path;
    bool json = false;
};
// Reads `args` of `command`; on a usage error writes a message naming `what` (for example "GEDCOM
// file") to `err` and returns false.
bool parseFileArguments(const QString &command, const QString &what, const QStringList &args,
                        FileArguments &result, QTextStream &err);

} // namespace Cli
