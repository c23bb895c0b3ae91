// The one-time start-up step of the main window, and the main window's answer to a new focus person.
#include "app/forms/main_form.h"

#include "app/forms/gui_shell.h"
#include "app/program.h"
#include "app/version.h"
#include "foundation/forms/messages_form.h"
#include "foundation/path_utils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// A modal box can only be answered where a person sees the screen.
bool haveVisibleScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Removes the folder "Deutch" that old versions left among the dialects (its files, then itself).
void removeOldDialectFolder(const QString &dialectsFolder)
{
    const QString old = dialectsFolder + QLatin1String("Deutch");
    if (QDir(old).exists())
        PathUtils::deleteFolder(old);
}

} // namespace

void TMainForm::StartUp(const QStringList &arguments, bool bypassStartup)
{
    Program &p = m_program;
    Shell &shell = p.shell();
    removeOldDialectFolder(p.folders.dialects);
    m_autoRunRequested = !arguments.isEmpty();
    // An unattended run never waits for a person.
    m_noDialogs = m_autoRunRequested || !haveVisibleScreen();
    m_shell->echoMessages = m_autoRunRequested;

    if (!p.ui.LoadFromFile(p.folders.englishUI + QLatin1String("UID.EN"))) {
        // Without the English texts nothing else can be shown: say so, write nothing, and close.
        const QString message = QStringLiteral("Need file \"UID.EN\" in directory \"") + p.folders.englishUI + QLatin1Char('"');
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        std::fflush(stderr);
        m_startFailed = true;
        p.applicationDataWritable = false;
        if (!m_noDialogs)
            QMessageBox::critical(this, QStringLiteral("Tellavine"), message);
        m_initialized = true;
        m_noDialogs = true;
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }

    p.createTableaux();
    registerTableau();
    p.focus.registerUserI(this, [this] { implementINDIchange(); }, QStringLiteral("TMainForm"));
    // No idle work starts inside a notification pass.
    p.focus.setIdleHooks([this] { m_idleTimer.stop(); }, [this] { restartIdleWork(); });
    // The name list registers here once the family browser exists.
    p.languages.registerUser([&p] { p.globals.ImplementLanguageChange(); });
    // The translation window, the tableau layout window and the family view are set up here once
    // they exist.

    if (p.applicationData.hasSection(QStringLiteral("general")))
        p.applicationData.LdKeyParameters(p.preferences, p.globals);
    Tpreferences &prefs = p.preferences;
    prefs.UISfile = FolderRules::relocateUiPath(prefs.UISfile, p.folders.program);
    prefs.UIDfile = FolderRules::relocateUiPath(prefs.UIDfile, p.folders.program);
    if (!prefs.UISfile.isEmpty() && QFileInfo(prefs.UISfile).isReadable())
        p.folders.englishUI = FolderRules::withSeparator(QFileInfo(prefs.UISfile).absolutePath());
    else
        prefs.UISfile.clear();
    if (!prefs.UIDfile.isEmpty() && p.ui.LoadFromFile(prefs.UIDfile))
        p.languages.ChangeLanguage(false);
    else
        prefs.UIDfile.clear();
    p.DebugLog(QStringLiteral("UISfile = ") + prefs.UISfile);
    p.DebugLog(QStringLiteral("UIDfile = ") + prefs.UIDfile);
    if (prefs.UISfile.isEmpty())
        p.languages.ChangeLanguage(!m_noDialogs);

    m_newUser = prefs.parameters.isEmpty();
    m_newVersion = ProgramVersion::isNewer(ProgramVersion::current(), p.globals.oldVersion);
    p.DebugLog(QStringLiteral("Bypass Startup = ") + QString::number(bypassStartup ? 1 : 0));
    p.DebugLog(QStringLiteral("New User = ") + QString::number(m_newUser ? 1 : 0));
    // The UI preferences window asks a new user for the dialect once it exists.
    prefs.GuessDefaultDialect(p.folders.englishUI);

    bool autoRunDone = false;
    if (m_autoRunRequested) {
        if (ReopenTableau(arguments.first())) {
            autoRunDone = true;
            setEnabled(false);
            shell.ReportMessage(p.uiText(QStringLiteral("AutoRun")), false);
            m_messages->show();
        } else {
            shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FailedAutoRun")), arguments.first()), true);
        }
    } else if (m_newUser || bypassStartup || !ReopenTableau(prefs.parameters)) {
        shell.ReportMessage(p.uiText(QStringLiteral("Introduction")) + QLatin1String("&nbsp;<br>&nbsp;<br>")
                                + p.uiText(QStringLiteral("FirstTime")),
                            false);
        m_messages->show();
        ReopenTableau(p.folders.englishUI + p.uiText(QStringLiteral("DefaultSettings")));
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_familyPaintBox->setMinimumSize(screen->size());
    }

    p.filesThread.start();
    if (!autoRunDone && prefs.autoVersionCheck) {
        if (p.folders.temporary.isEmpty())
            shell.ReportMessage(p.uiText(QStringLiteral("NoUpdateCheck")), false);
        else
            p.webThread.start();
    }
    p.applicationData.clear();
    m_initialized = true;

    if (autoRunDone) {
        shell.processPendingInput();
        if (p.persons.count() > 0 && p.families.count() > 0) {
            SetStatusText(QString());
            p.advanceNextOutputNumber();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (visibleWorkspace() == Workspace::tree)
                TreeTSShow();
            else
                showEditTabsheet();
            if (p.currentTableau && p.tableauOutputNumber != p.nextOutputNumber) {
                m_pagesWritten = p.currentTableau->makeHTMLfiles(p.folders.working);
                p.tableauOutputNumber = p.nextOutputNumber;
            }
            QApplication::restoreOverrideCursor();
        }
        requestQuietClose();
        return;
    }
    // The help file opens "what's new" for a new version once help exists.
    restartIdleWork();
}

void TMainForm::implementINDIchange()
{
    SetStatusText(QString());
    m_program.advanceNextOutputNumber();
    setRedoButtonsEnabled(true);
    m_familyPaintBox->update();
    m_program.idleWork.reset();
    restartIdleWork();
}

bool TMainForm::confirm(const QString &textKey, bool *ask, bool quietAnswer)
{
    if (m_noDialogs)
        return quietAnswer;
    if (ask && !*ask)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), m_program.uiText(textKey),
                    QMessageBox::Yes | QMessageBox::No, this);
    QCheckBox *avoid = nullptr;
    if (ask) {
        avoid = new QCheckBox(m_program.uiText(QStringLiteral("AvoidConfirm")), &box);
        box.setCheckBox(avoid);
    }
    const bool yes = box.exec() == QMessageBox::Yes;
    if (avoid && avoid->isChecked())
        *ask = false;
    return yes;
}
