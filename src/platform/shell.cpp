#include "platform/shell.h"

#include "foundation/debug_log.h"
#include "foundation/message_list.h"

void Shell::attach(TmessageList *messages, const int *runNumber, TdebugLog *log)
{
    m_messages = messages;
    m_runNumber = runNumber;
    m_log = log;
}

void Shell::ReportMessage(const QString &text, bool isError)
{
    QString line = text;
    if (m_messages)
        line = m_messages->add(text, isError, m_runNumber ? *m_runNumber : 0);
    messageAdded(line, isError);
}

void Shell::DebugLog(const QString &text)
{
    if (m_log)
        m_log->write(text);
}

QString Shell::statusText(const QString &text, bool emphasised)
{
    if (text.isEmpty())
        return QString();
    return emphasised ? QLatin1String("  *** ") + text + QLatin1String(" ***") : QLatin1String("  ") + text;
}

bool Shell::pollInterrupt()
{
    // Reading the clock costs a few nanoseconds; processing input every 100 ms lets a stop be seen
    // within a fraction of a second without slowing the loop that polls.
    if (!m_sinceInput.isValid() || m_sinceInput.elapsed() >= 100) {
        m_sinceInput.start();
        processPendingInput();
    }
    return userInterrupted || closeRequested;
}
