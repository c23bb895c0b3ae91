#pragma once
// The shell of runs without windows: messages go to the message list and to stderr, status texts
// are dropped, and there is no input to process.
#include "platform/shell.h"

class HeadlessShell : public Shell {
public:
    void ShowStatus(const QString &, bool = false) override {}
    void ShowStatusBriefly(const QString &, bool = false) override {}
    void processPendingInput() override {}

protected:
    void messageAdded(const QString &line, bool isError) override;
};

// Plain text of an HTML message line, for terminals and logs.
QString plainMessageText(const QString &html);
