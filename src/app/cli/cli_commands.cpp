#include "app/cli/cli.h"

#include <algorithm>

namespace Cli {

Command chartCommand();
Command checkCommand();
Command dateCommand();
Command duplicatesCommand();
Command familiesCommand();
Command familyCommand();
Command infoCommand();
Command kinshipCommand();
Command nameCommand();
Command nearbyCommand();
Command personCommand();
Command personsCommand();
Command phrasesCommand();
Command printCommand();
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
    static const QList<Command> list = {chartCommand(),    checkCommand(),    dateCommand(),    duplicatesCommand(), familiesCommand(), familyCommand(),
                                         infoCommand(),     kinshipCommand(),  nameCommand(),    nearbyCommand(),   personCommand(),
                                         personsCommand(),  phrasesCommand(), printCommand(),    privacyCommand(),  projectCommand(),
                                         reportCommand(),   searchCommand(),  settingsCommand(), siteCommand(),
                                         storeCommand()};
    return list;
}

namespace {

// Options the windowing system reads (and takes out) at its start, with one or two dashes and
// with or without "=value". Generous on purpose: a command line with one of them starts the
// windowing system, which treats it as it always has.
bool isWindowingOption(const QString &arg)
{
    static const QStringList names = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),          QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"),     QStringLiteral("reverse"),            QStringLiteral("session"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),         QStringLiteral("geometry"),
        QStringLiteral("title"),           QStringLiteral("icon"),               QStringLiteral("display"),
        QStringLiteral("name"),            QStringLiteral("widgetcount"),        QStringLiteral("nograb"),
        QStringLiteral("dograb"),          QStringLiteral("testability"),        QStringLiteral("qmljsdebugger")};
    if (!arg.startsWith(u'-'))
        return false;
    QStringView name = QStringView(arg).mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    if (equals >= 0)
        name = name.left(equals);
    return names.contains(name);
}

} // namespace

bool needsGui(const QStringList &args)
{
    // Reading a file and printing what the model holds draws nothing and measures no text, so these
    // start without the offscreen platform and its font database (several megabytes, and the font
    // configuration read at exit).
    static const QStringList textOnly = {QStringLiteral("check"),    QStringLiteral("date"),   QStringLiteral("duplicates"), QStringLiteral("families"),
                                         QStringLiteral("family"),   QStringLiteral("info"),   QStringLiteral("kinship"), QStringLiteral("person"),
                                         QStringLiteral("persons"),  QStringLiteral("store")};
    if (std::any_of(args.begin(), args.end(), isWindowingOption))
        return true;
    if (args.isEmpty() || args.first().startsWith(u'-'))
        return false; // the tool's own help or version
    return !textOnly.contains(args.first());
}

} // namespace Cli
