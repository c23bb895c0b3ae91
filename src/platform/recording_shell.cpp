/*
 * Records each shell call in public lists for tests to inspect. Status texts are kept as
 * statusText formats them, and debug lines still reach the attached log.
 */
#include "platform/recording_shell.h"

void RecordingShell::ShowStatus(const QString &text, bool emphasised)
{
    statuses.append(statusText(text, emphasised));
}

void RecordingShell::ShowStatusBriefly(const QString &text, bool emphasised)
{
    statuses.append(statusText(text, emphasised));
}

void RecordingShell::DebugLog(const QString &text)
{
    debugLines.append(text);
    Shell::DebugLog(text);
}

void RecordingShell::messageAdded(const QString &line, bool isError)
{
    messages.append(line);
    if (isError)
        ++errorCount;
}
