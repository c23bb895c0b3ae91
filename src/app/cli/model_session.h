#pragma once
// A headless program for the commands that read a GEDCOM file into the model as the program does:
// private user and temporary folders, the shipped English UI texts, and a shell that keeps the
// messages instead of printing them.
#include "app/cli/scratch_program.h"
#include "app/program.h"
#include "platform/shell.h"

#include <QStringList>

namespace Cli {

class CollectingShell : public Shell {
public:
    void ShowStatus(const QString &, bool = false) override {}
    void ShowStatusBriefly(const QString &, bool = false) override {}
    // A stop signal that came while a file opens stops the open as the program's stop does.
    void processPendingInput() override { noteOutsideStopRequests(); }
    void noteOutsideStopRequests() override;
    QStringList messages; // plain text, in order
    int errors = 0;

protected:
    void messageAdded(const QString &line, bool isError) override;
};

class ModelSession {
public:
    ModelSession();
    ~ModelSession();
    // Reads `path` into the model; false (with `error` set to a one-line reason) when the file could
    // not be used. `knownErrorsFile`: the ticked findings to read instead of the file's own ".ERR".
    bool open(const QString &path, QString &error, const QString &knownErrorsFile = QString());
    // The same with the settings of the parameter file `project` (when not empty) applied first; a
    // project that cannot be read gives false with `error` naming it, and no file is read.
    // Warnings about the project go to `err`.
    bool openWithProject(const QString &path, const QString &project, QString &error, QTextStream &err,
                         const QString &knownErrorsFile = QString());
    Program &program() { return *m_program; }
    // Set by the command-line program, whose process ends after its command: a session then leaves
    // its persons and families to the process exit instead of freeing them one by one.
    static inline bool processEndsAfterCommand = false;
    CollectingShell &shell() { return m_shell; }

private:
    CollectingShell m_shell;
    ScratchProgram m_program;
};

} // namespace Cli
