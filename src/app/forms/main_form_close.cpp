// Idle work, the keyboard commands of the main window, and the orderly close.
#include "app/forms/main_form.h"

#include "app/program.h"
#include "app/forms/messages_form.h"
#include "settings/dialects.h"
#include "settings/forms/form_settings.h"
#include "settings/parameter_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QRandomGenerator>

void TMainForm::restartIdleWork()
{
    Program &p = m_program;
    if (!m_initialized || p.shell().gedcomLoading || !p.families.PhrasesToDo)
        return;
    if (!p.idleWork.started()) {
        TidleWork::Walk walk = TidleWork::walkNone;
        if (p.currentTableau && p.currentTableau->typeName() == QLatin1String("TpedigreeTableau"))
            walk = TidleWork::walkAncestors;
        else if (p.currentTableau && p.currentTableau->typeName() == QLatin1String("TgenealogyTableau"))
            walk = TidleWork::walkDescendants;
        p.idleWork.start(p.focus.focusINDI(), walk);
    }
    m_idleTimer.start();
}

// One slice of idle work: as many steps as fit in a few milliseconds, then back to the event loop,
// which handles any user input before the next slice.
void TMainForm::IdleWork()
{
    Program &p = m_program;
    Shell &shell = p.shell();
    if (shell.gedcomLoading || !m_initialized) {
        m_idleTimer.stop();
        return;
    }
    m_idleProcessing = true;
    shell.userInterrupted = false;
    bool more = false;
    try {
        QElapsedTimer slice;
        slice.start();
        while ((more = p.idleWork.step(p.families, p.famSituations)) && !shell.userInterrupted && slice.elapsed() < 5) {
        }
    } catch (...) {
        more = false; // a failing pass ends quietly; the next idle moment starts a new one
        p.idleWork.reset();
    }
    if (!more) {
        m_idleTimer.stop();
        p.idleWork.reset(); // the next request starts a fresh pass
        // A newer version found by the web thread is offered here once the update check exists.
    }
    m_idleProcessing = false;
}

void TMainForm::toggleDebugging()
{
    m_program.debugLog.setDebugging(!m_program.debugging());
    m_program.ui.setDebugging(m_program.debugging());
    ShowStatusBriefly(m_program.readyText(), false);
}

void TMainForm::saveDefaultParameters()
{
    if (noDialogs() || busy())
        return;
    Program &p = m_program;
    TparameterSource defaults;
    MakeDefaultsSource(defaults, p);
    QString folder = p.folders.dialects;
    const QString dialect = defaults.section(QStringLiteral("general/D")).value(QStringLiteral("defaultDialct"));
    if (!dialect.isEmpty() && QDir(folder + dialect).exists())
        folder += dialect + QLatin1Char('/');
    const QString filter = p.uiText(QStringLiteral("ParameterFiles")) + QLatin1String(" (*.TXT *.txt)");
    const QString title = p.uiText(QStringLiteral("SaveDefaultParameters"));
    const QString proposal = folder + QLatin1String("KQdefaults.txt");
    const QString path = dialogStandIns.saveFile ? dialogStandIns.saveFile(title, proposal)
                                                 : QFileDialog::getSaveFileName(this, title, proposal, filter);
    if (path.isEmpty())
        return;
    const Status saved = SaveParameterFile(defaults, path, p);
    if (!saved)
        reportWriteFailure(path, saved.error());
}

void TMainForm::requestQuietClose()
{
    m_unattended = true;
    // Remembered before anything else: a read or a check run going on stops at its next look, and
    // the close follows as soon as it has ended.
    m_closePending = true;
    m_program.shell().closeRequested = true;
    m_program.shell().userInterrupted = true;
    // A modal window waiting for an answer runs its own loop: answer it "no", and close once that
    // loop has unwound, so that the code waiting for the answer never runs after the close.
    bool answered = false;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        answered = true;
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    if (busy())
        return; // the end of the busy step closes
    if (answered)
        QTimer::singleShot(0, this, &QWidget::close);
    else
        close();
}

int TMainForm::exitStatus() const
{
    if (m_startFailed)
        return 1;
    if (m_autoRunRequested && !m_pagesWritten)
        return 1;
    if (m_writeFailed)
        return 1;
    return 0;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Program &p = m_program;
    if (busy()) {
        // Start-up, a file opening or a check run is going on: it stops at its next look, and the
        // close follows once it has ended.
        p.DebugLog(QStringLiteral("CloseQuery (false)"));
        p.shell().userInterrupted = true;
        p.shell().closeRequested = true;
        m_closePending = true;
        event->ignore();
        return;
    }
    if (!m_closeTime.isValid()) {
        if (!m_startFailed && !confirm(QStringLiteral("ConfirmExit"), &p.preferences.confirmExit, true)) {
            m_closePending = false;
            p.shell().closeRequested = false;
            event->ignore();
            return;
        }
        if (!m_startFailed && !CloseProject()) {
            m_closePending = false;
            p.shell().closeRequested = false;
            event->ignore();
            return;
        }
        m_closeTime = QDateTime::currentDateTime();
    }
    if (m_closeTime.msecsTo(QDateTime::currentDateTime()) <= 3000 && !m_closing) {
        m_closing = true;
        Shell &shell = p.shell();
        shell.userInterrupted = true;
        shell.gedcomLoading = true;
        m_statusTimer.stop();
        if (!noDialogs())
            showMinimized();
        p.DebugLog(QStringLiteral("CloseQuery: stop threads"));
        p.filesThread.terminate();
        p.webThread.terminate();
        m_closeTimer.start(500);
        p.DebugLog(QStringLiteral("closeQuery : wait for idle"));
        p.DebugLog(QStringLiteral("closeQuery : wait for threads"));
        setEnabled(false);
        for (TworkerThread *thread : {&p.filesThread, &p.webThread}) {
            p.DebugLog(QStringLiteral("WaitForThread : ") + thread->name());
            if (thread->wait())
                p.DebugLog(QStringLiteral("Thread ended : ") + thread->name());
            else
                p.DebugLog(QStringLiteral("Thread exception : ") + thread->name());
        }
        setEnabled(true);
        p.DebugLog(QStringLiteral("closeQuery complete"));
    }
    FormClose();
    event->accept();
    Q_EMIT closed();
}

void TMainForm::FormClose()
{
    if (m_formClosed)
        return;
    m_formClosed = true;
    Program &p = m_program;
    p.DebugLog(QStringLiteral("Form close"));
    // The help viewer closes here once help exists.
    // A window never shown has no place of its own yet: storing its unplaced geometry (the screen's
    // corner) would open it there next time instead of centred on the main window.
    for (const auto &[window, name] : m_windows)
        if (!m_unplacedWindows.contains(window))
            FormSettings::SaveFormSettings(window, name, true, p.applicationData);
    p.SaveApplicationData();
    m_idleTimer.stop();
    unregisterTableau();
    p.currentTableau = nullptr;
    p.tableaux.clear();
}

// Ends the process if idle work does not finish within about ten ticks; the application data is
// always saved first.
void TMainForm::CloseTimerTimer()
{
    Program &p = m_program;
    p.DebugLog(QStringLiteral("CloseTimer : ") + QString::number(m_closeTimerCount));
    ++m_closeTimerCount;
    m_closeTimer.setInterval(100 + int(QRandomGenerator::global()->bounded(15)));
    if (m_idleProcessing && m_closeTimerCount <= 9)
        return;
    m_closeTimer.stop();
    m_idleTimer.stop();
    FormClose();
    Q_EMIT closed();
}
