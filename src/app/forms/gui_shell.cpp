/*
 * Implements the program's Shell for the windowed program by forwarding status texts to the main
 * window and reporting each added message in the Messages window.
 */
#include "app/forms/gui_shell.h"

#include "app/forms/main_form.h"
#include "app/program.h"
#include "app/forms/messages_form.h"
#include "platform/headless_shell.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

void GuiShell::ShowStatus(const QString &text, bool emphasised) { m_form.ShowStatus(text, emphasised); }

void GuiShell::ShowStatusBriefly(const QString &text, bool emphasised) { m_form.ShowStatusBriefly(text, emphasised); }

void GuiShell::processPendingInput() { QCoreApplication::processEvents(); }

void GuiShell::SetStatusGedcom(const QString &path) { m_form.SetStatusGedcom(path); }

void GuiShell::SetStatusINDI(qsizetype count) { m_form.SetStatusINDI(count); }

void GuiShell::SetStatusFAM(qsizetype count) { m_form.SetStatusFAM(count); }

void GuiShell::SetStatusTREE(int count) { m_form.SetStatusTREE(count); }

void GuiShell::setReadingMode(bool reading) { m_form.setReadingMode(reading); }

void GuiShell::messageAdded(const QString &line, bool isError)
{
    // Errors always reach stderr with an "error: " prefix, plain messages only when echoMessages
    // is set; the flush makes them appear at once.
    if (isError || echoMessages) {
        const QByteArray text = plainMessageText(line).toUtf8();
        std::fprintf(stderr, "%s%s\n", isError ? "error: " : "", text.constData());
        std::fflush(stderr);
    }
    m_messages.refresh();
    const Program &program = Program::current();
    if (isError) {
        // Shown first: showing the window clears the status text, which must then tell of the error.
        m_messages.show();
        m_messages.raise();
        ShowStatus(program.uiText(QStringLiteral("ErrorReported")), true);
    } else {
        // A plain message leaves the Messages window as it is and only notes itself, unemphasised,
        // in the status line.
        ShowStatus(program.uiText(QStringLiteral("MessageReported")), false);
    }
}
