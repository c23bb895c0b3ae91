/*
 * Routes the data model's errors, status lines, debug lines and UI texts through the Program,
 * which looks up its current shell at each call.
 */
#include "app/program_notices.h"

#include "app/program.h"

void ProgramNotices::reportError(const QString &text) { m_program.shell().ReportMessage(text, true); }

void ProgramNotices::showStatus(const QString &text, bool emphasised) { m_program.shell().ShowStatus(text, emphasised); }

void ProgramNotices::debugLog(const QString &text) { m_program.DebugLog(text); }

QString ProgramNotices::uiText(const QString &key) const { return m_program.uiText(key); }
