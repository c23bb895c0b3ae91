// tellavine: the desktop program. With a parameter file as its argument it runs unattended: it
// opens the file, writes the chart's pages and ends (exit status 0 only when pages were written).
#include "app/forms/main_form.h"
#include "app/program.h"
#include "platform/runtime_folder.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace {

void halt(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Tellavine"), QString::fromUtf8(message));
}

// Exceptions must not travel through the event loop: one that escapes an event handler ends the
// program with a message.
class TellavineApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            halt("Out of resources: program will be halted");
        } catch (...) {
            halt("An unknown error occured: program will be halted");
        }
        std::_Exit(1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The browser engine refuses to run as root inside its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    RuntimeFolder::ensure();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TellavineApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tellavine"));
    // No application display name: the platform would append it to every window title, after the
    // caption that already names the program.

    int status = 1;
    try {
        Program program;
        TMainForm form(program);
        // The other windows of the program are created here, after the main window, as they arrive.
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &form, &TMainForm::requestQuietClose);
        // Other windows may still be open when the main window closes.
        QObject::connect(&form, &TMainForm::closed, &app, [&form] { QCoreApplication::exit(form.exitStatus()); });

        const QStringList arguments = QCoreApplication::arguments().mid(1);
        const bool bypassStartup = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        QTimer::singleShot(0, &form, [&form, arguments, bypassStartup] { form.StartUp(arguments, bypassStartup); });
        form.show();
        QApplication::exec();
        status = form.exitStatus();
        // A downloaded installer is never started: the update check only points to the download page.
    } catch (const std::bad_alloc &) {
        halt("Out of resources: program will be halted");
    } catch (...) {
        halt("An unknown error occured: program will be halted");
    }
    return status;
}
