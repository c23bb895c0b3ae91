#include "app/cli/cli.h"

namespace Cli {

Command settingsCommand();

// Each command lives in a file of its own in this folder and is listed here.
const QList<Command> &commands()
{
    static const QList<Command> list = {settingsCommand()};
    return list;
}

} // namespace Cli
