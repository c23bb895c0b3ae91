#include "app/cli/cli.h"

namespace Cli {

Command chartCommand();
Command checkCommand();
Command dateCommand();
Command familiesCommand();
Command familyCommand();
Command infoCommand();
Command nameCommand();
Command nearbyCommand();
Command personCommand();
Command personsCommand();
Command phrasesCommand();
Command privacyCommand();
Command projectCommand();
Command reportCommand();
Command siteCommand();
Command searchCommand();
Command settingsCommand();
Command storeCommand();

// Each command lives in a file of its own in this folder and is listed here.
const QList<Command> &commands()
{
    static const QList<Command> list = {chartCommand(),    checkCommand(),    dateCommand(),    familiesCommand(), familyCommand(),
                                         infoCommand(),     nameCommand(),    nearbyCommand(),   personCommand(),
                                         personsCommand(),  phrasesCommand(), privacyCommand(),  projectCommand(),
                                         reportCommand(),   searchCommand(),  settingsCommand(), siteCommand(),
                                         storeCommand()};
    return list;
}

} // namespace Cli
