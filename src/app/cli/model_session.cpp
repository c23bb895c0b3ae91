#include "app/cli/model_session.h"

#include "app/cli/report_settings.h"
#include "gedcom_model/read_gedcom_file.h"
#include "platform/headless_shell.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>

namespace Cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStopSignal(int signal) { stopSignal = signal; }

// While a file opens, Ctrl-C or a termination request stops the open the way the program's stop
// does, so that the check run removes the temporary files it keeps beside the error pages; the
// signal is raised again afterwards, so the process still ends as the signal asks. A signal the
// caller ignores stays ignored.
class StopSignalsWhileOpening {
public:
    StopSignalsWhileOpening()
    {
        stopSignal = 0;
        m_interrupt = catchSignal(SIGINT);
        m_terminate = catchSignal(SIGTERM);
    }
    ~StopSignalsWhileOpening()
    {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
        if (stopSignal != 0)
            std::raise(stopSignal);
    }
    StopSignalsWhileOpening(const StopSignalsWhileOpening &) = delete;
    StopSignalsWhileOpening &operator=(const StopSignalsWhileOpening &) = delete;

private:
    using Handler = void (*)(int);
    static Handler catchSignal(int signal)
    {
        const Handler before = std::signal(signal, noteStopSignal);
        if (before == SIG_IGN)
            std::signal(signal, SIG_IGN);
        return before == SIG_ERR ? SIG_DFL : before;
    }

    Handler m_interrupt;
    Handler m_terminate;
};

} // namespace

void CollectingShell::noteOutsideStopRequests()
{
    if (stopSignal != 0)
        closeRequested = true;
}

void CollectingShell::messageAdded(const QString &line, bool isError)
{
    messages << plainMessageText(line);
    if (isError)
        ++errors;
}

ModelSession::ModelSession()
{
    m_program->setShell(&m_shell);
    // Only the check command shows the error pages (it asks for them and chooses their folder):
    // the other commands' check runs make none. Pages asked for go to a private folder unless the
    // command chooses one, so nothing is written next to the input.
    m_program->writeCheckPages = false;
    const QString pages = m_program.privatePath(QStringLiteral("pages"));
    if (QDir().mkpath(pages))
        m_program->folders.working = pages + QLatin1Char('/');
}

ModelSession::~ModelSession()
{
    m_program->setShell(nullptr);
    if (processEndsAfterCommand) {
        Genealogy &model = m_program->model;
        model.focus.forgetFocus();
        model.gedcom.setRecordLookup(nullptr);
        model.persons.leaveToProcessExit();
        model.families.leaveToProcessExit();
    }
}

bool ModelSession::open(const QString &path, QString &error, const QString &knownErrorsFile)
{
    if (!QFileInfo(path).isFile()) {
        error = path + QLatin1String(": no such file");
        return false;
    }
    const StopSignalsWhileOpening stopSignals;
    // A read that broke off keeps what it read; only a file that gave nothing is refused.
    if (!GedcomModel::ReadGedcomFile(*m_program, path, knownErrorsFile) && m_program->gedcom.count() == 0) {
        error = m_shell.messages.isEmpty() ? path + QLatin1String(": could not be read") : m_shell.messages.last();
        return false;
    }
    return true;
}

bool ModelSession::openWithProject(const QString &path, const QString &project, QString &error, QTextStream &err,
                                   const QString &knownErrorsFile)
{
    return applyProject(*m_program, project, error, err) && open(path, error, knownErrorsFile);
}

} // namespace Cli
