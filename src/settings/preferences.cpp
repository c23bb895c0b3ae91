#include "settings/preferences.h"

void Tpreferences::AddCurrentFile()
{
    if (parameters.isEmpty())
        return;
    recentFiles.removeAll(parameters);
    recentFiles.prepend(parameters);
    while (recentFiles.size() > maxRecentFiles)
        recentFiles.removeLast();
}

void Tpreferences::GuessDefaultDialect()
{
    if (defaultDialect.isEmpty() || defaultDialect == QLatin1String("?"))
        defaultDialect = QStringLiteral("EN");
}
