#include "app/cli/cli.h"

namespace Cli {

Command dateCommand();
Command familyCommand();
Command infoCommand();
Command personCommand();
Command projectCommand();
Command settingsCommand();
Command storeCommand();

// Each command lives in a file of its own in this folder and is listed here.
const QList<Command> &commands()
{
    static const QList<Command> list = {dateCommand(),   familyCommand(),   infoCommand(), personCommand(),
                                         projectCommand(), settingsCommand(), storeCommand()};
    return list;
}

} // namespace Cli
