#pragma once
// The process-wide set-up of a fuzz target: one offscreen application object for its whole run, as
// the command-line tool has.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

namespace FuzzSetup {

inline int initialize(int * /*argc*/, char ***argv)
{
    // Qt sees only the program's name: the fuzzer's own options are not for it.
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QGuiApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Tellavine"));
    return 0;
}

} // namespace FuzzSetup
