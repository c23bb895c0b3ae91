// tellavine-cli: the headless face of the core, for scripts and batch runs.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "platform/runtime_folder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    // A QGuiApplication (offscreen) lets commands measure text and draw images without a display;
    // a command that only reads and prints text does without it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    if (Cli::needsGui(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        RuntimeFolder::ensure();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Tellavine"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    Cli::ModelSession::processEndsAfterCommand = true;
    const int status = Cli::run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
