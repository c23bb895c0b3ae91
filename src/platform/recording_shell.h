#pragma once
// A shell for tests: remembers every status text, message and debug line it is given.
#include "platform/shell.h"

#include <QStringList>

class RecordingShell : public Shell {
public:
    void ShowStatus(const QString &text, bool emphasised = false) override;
    void ShowStatusBriefly(const QString &text, bool emphasised = false) override;
    void processPendingInput() override { ++pendingInputCalls; }
    void DebugLog(const QString &text) override;

    QStringList statuses; // in the form the status line shows them
    QStringList messages; // lines as stored, errors with their run prefix
    QStringList debugLines;
    int errorCount = 0;
    int pendingInputCalls = 0;

protected:
    void messageAdded(const QString &line, bool isError) override;
};
