#include "app/cli/model_session.h"

#include "app/cli/report_settings.h"
#include "gedcom_model/read_gedcom_file.h"
#include "platform/headless_shell.h"

#include <QDir>
#include <QFileInfo>

namespace Cli {

void CollectingShell::messageAdded(const QString &line, bool isError)
{
    messages << plainMessageText(line);
    if (isError)
        ++errors;
}

ModelSession::ModelSession()
{
    m_program->setShell(&m_shell);
    // The error pages of the check run go to a private folder unless a command chooses one:
    // nothing is written next to the input.
    const QString pages = m_program.privatePath(QStringLiteral("pages"));
    if (QDir().mkpath(pages))
        m_program->folders.working = pages + QLatin1Char('/');
}

ModelSession::~ModelSession() { m_program->setShell(nullptr); }

bool ModelSession::open(const QString &path, QString &error, const QString &knownErrorsFile)
{
    if (!QFileInfo(path).isFile()) {
        error = path + QLatin1String(": no such file");
        return false;
    }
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
