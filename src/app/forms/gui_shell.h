#pragma once
// The shell of the windowed program: status texts in the main window's status line, messages in
// the "Messages" window (errors also on stderr), pending input processed by the event loop.
#include "platform/shell.h"

class TMainForm;
class TMessagesForm;

class GuiShell : public Shell {
public:
    GuiShell(TMainForm &form, TMessagesForm &messages) : m_form(form), m_messages(messages) {}
    void ShowStatus(const QString &text, bool emphasised = false) override;
    void ShowStatusBriefly(const QString &text, bool emphasised = false) override;
    void processPendingInput() override;
    void SetStatusGedcom(const QString &path) override;
    void SetStatusINDI(qsizetype count) override;
    void SetStatusFAM(qsizetype count) override;
    void SetStatusTREE(int count) override;
    void setReadingMode(bool reading) override; // busy cursor, menus off, no file commands
    // In an unattended run plain messages go to stderr too.
    bool echoMessages = false;

protected:
    void messageAdded(const QString &line, bool isError) override;

private:
    TMainForm &m_form;
    TMessagesForm &m_messages;
};
