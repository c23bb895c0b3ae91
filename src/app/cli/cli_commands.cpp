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

bool needsGui(const QString &command)
{
    // Reading a file and printing what the model holds draws nothing and measures no text, so these
    // start without the offscreen platform and its font database (several megabytes, and the font
    // configuration read at exit).
    static const QStringList textOnly = {QStringLiteral("check"),    QStringLiteral("date"),   QStringLiteral("families"),
                                         QStringLiteral("family"),   QStringLiteral("info"),   QStringLiteral("person"),
                                         QStringLiteral("persons"),  QStringLiteral("store")};
    return !command.isEmpty() && !command.startsWith(QLatin1String("-")) && !textOnly.contains(command);
}

} // namespace Cli
