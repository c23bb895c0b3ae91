#include "app/cli/cli.h"

namespace Cli {

Command checkCommand();
Command dateCommand();
Command familyCommand();
Command infoCommand();
Command nearbyCommand();
Command personCommand();
Command projectCommand();
Command settingsCommand();
Command storeCommand();

// Each command lives in a file of its own in this folder and is listed here.
const QList<Command> &commands()
{
    static const QList<Command> list = {checkCommand(),   dateCommand(),     familyCommand(), infoCommand(),
                                         nearbyCommand(),   personCommand(), projectCommand(), settingsCommand(), storeCommand()};
    return list;
}

} // namespace Cli
