// The one-time start-up step of the main window, and the main window's answer to a new focus person.
#include "app/forms/main_form.h"

#include "app/forms/gui_shell.h"
#include "app/forms/name_list_box.h"
#include "app/forms/search_results_form.h"
#include "checks/forms/check_options_form.h"
#include "gedcom/forms/gedcom_viewer_form.h"
#include "app/program.h"
#include "app/site_writing.h"

#include <QPushButton>
#include "foundation/html_escape.h"
#include "foundation/version.h"
#include "app/forms/messages_form.h"
#include "foundation/path_utils.h"
#include "model/forms/model_viewer_host.h"
#include "app/forms/family_paint_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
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

// A GEDCOM file begins with its level-0 header line ("0 HEAD"), perhaps after a byte-order mark;
// a parameter file begins with a section name or a key.
bool looksLikeGedcom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(64);
    head.replace('\0', QByteArray()); // UTF-16 text reads as ASCII without its zero bytes
    for (const char *bom : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (head.startsWith(bom)) {
            head.remove(0, int(qstrlen(bom)));
            break;
        }
    return head.trimmed().startsWith("0 HEAD");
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
    // A GEDCOM file on the command line (a double-click on it) opens as the user would open it; any
    // other argument is a parameter file to process unattended.
    const QString argument = arguments.isEmpty() ? QString() : arguments.first();
    const bool openGedcom = !argument.isEmpty() && looksLikeGedcom(argument);
    m_autoRunRequested = !argument.isEmpty() && !openGedcom;
    // An unattended run never waits for a person.
    m_unattended = m_autoRunRequested;
    m_shell->echoMessages = m_autoRunRequested;
    // The start-up opening is a read like any other: no file command runs inside it.
    beginBusy();

    if (!p.ui.LoadFromFile(p.folders.englishUI + QLatin1String("UID.EN"))) {
        // Without the English texts nothing else can be shown: say so, write nothing, and close.
        const QString message = QStringLiteral("Need file \"UID.EN\" in directory \"") + p.folders.englishUI + QLatin1Char('"');
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        std::fflush(stderr);
        m_startFailed = true;
        p.applicationDataWritable = false;
        if (!noDialogs())
            QMessageBox::critical(this, QStringLiteral("Tellavine"), message);
        m_unattended = true;
        m_initialized = true;
        endBusy();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }

    p.createTableaux();
    // The windows were built before the UI texts were loaded: each takes its texts now, and again
    // whenever the UI language changes.
    const auto windowTexts = [this] {
        m_writeHtmlButton->setText(m_program.uiText(QStringLiteral("WriteHTML")));
        m_search->ImplementLanguageChange();
        m_gedcomViewer->ImplementLanguageChange();
        m_checkOptions->applyTexts();
        applyMenuTexts();
    };
    windowTexts();
    p.languages.registerUser(windowTexts);
    // Person users in a fixed order: the main window, the name list, the current tableau, the
    // GEDCOM viewer.
    p.focus.registerUserI(this, [this] { implementINDIchange(); }, QStringLiteral("TMainForm"));
    m_nameListBox->followFocus();
    registerTableau();
    m_viewerHost->attach(m_gedcomViewer);
    // The family drawing of the "Nearby family" page follows after the users of the fixed order.
    m_familyPaintBox->followFocus();
    // No idle work starts inside a notification pass.
    p.focus.setIdleHooks([this] { m_idleTimer.stop(); }, [this] { restartIdleWork(); });
    p.languages.registerUser([&p] { p.globals.ImplementLanguageChange(); });
    // The tableaux took their names in the new language before this (they registered first).
    p.languages.registerUser([this] { setTableauCaption(); });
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
        p.languages.ChangeLanguage(!noDialogs());

    m_newUser = prefs.parameters.isEmpty();
    m_newVersion = ProgramVersion::isNewer(ProgramVersion::current(), p.globals.oldVersion);
    p.DebugLog(QStringLiteral("Bypass Startup = ") + QString::number(bypassStartup ? 1 : 0));
    p.DebugLog(QStringLiteral("New User = ") + QString::number(m_newUser ? 1 : 0));
    // The UI preferences window asks a new user for the dialect once it exists.
    prefs.GuessDefaultDialect(p.folders.englishUI);

    bool autoRunDone = false;
    if (m_autoRunRequested) {
        if (ReopenTableau(argument)) {
            autoRunDone = true;
            setEnabled(false);
            shell.ReportMessage(p.uiText(QStringLiteral("AutoRun")), false);
            m_messages->show();
        } else {
            shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FailedAutoRun")), HtmlEscape::name(argument)), true);
            // The run goes on as an interactive one: dialogs, questions and the usual exit status.
            m_autoRunRequested = false;
            m_unattended = false;
            m_shell->echoMessages = false;
        }
    } else if (openGedcom) {
        // The file is read with the settings a first start has (report language, phrases, privacy
        // rules): without any, its reports and charts would have no words.
        ReopenTableau(p.folders.englishUI + p.uiText(QStringLiteral("DefaultSettings")));
        openGedcomFile(argument);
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

    // A close request that came during the read skips the pages.
    if (autoRunDone && !m_closePending) {
        shell.processPendingInput();
        if (p.persons.count() > 0 && p.families.count() > 0 && !m_closePending) {
            SetStatusText(QString());
            p.advanceNextOutputNumber();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (visibleWorkspace() == Workspace::tree)
                TreeTSShow();
            else
                showEditTabsheet();
            if (p.currentTableau && p.tableauOutputNumber != p.nextOutputNumber) {
                m_pagesWritten =
                    SiteWriting::write(p, *p.currentTableau, QString(), SiteWriting::Caller::unattended).wroteAnything();
                if (!m_pagesWritten)
                    shell.ReportMessage(p.uiText(QStringLiteral("SiteNotWritten")), true);
                p.tableauOutputNumber = p.nextOutputNumber;
            }
            QApplication::restoreOverrideCursor();
        } else if (!m_closePending) {
            // Without persons and families (no GEDCOM named, or one that holds none) there is no chart.
            shell.ReportMessage(p.uiText(QStringLiteral("AutoRunNoFamilies")) + QLatin1String("&nbsp;<br>")
                                    + p.uiText(QStringLiteral("SiteNotWritten")),
                                true);
        }
    }
    endBusy();
    if (autoRunDone) {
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
    updateSearchMenu();
    m_program.idleWork.reset();
    restartIdleWork();
}

bool TMainForm::noDialogs() const
{
    if (m_unattended)
        return true;
    const bool standIns = dialogStandIns.openFile || dialogStandIns.confirm || dialogStandIns.saveFile
        || dialogStandIns.yesNoCancel;
    return !standIns && !haveVisibleScreen();
}

bool TMainForm::confirm(const QString &textKey, bool *ask, bool quietAnswer, const QString &insert)
{
    if (noDialogs())
        return quietAnswer;
    if (ask && !*ask)
        return true;
    if (dialogStandIns.confirm)
        return dialogStandIns.confirm(textKey);
    const QString text = insert.isEmpty() ? m_program.uiText(textKey) : TUI::Format1(m_program.uiText(textKey), insert);
    QMessageBox box(QMessageBox::Question, m_program.uiText(QStringLiteral("ConfirmTitle")), text,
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

QMessageBox::StandardButton TMainForm::confirmOrCancel(const QString &textKey, bool *ask)
{
    if (noDialogs())
        return QMessageBox::No;
    if (ask && !*ask)
        return QMessageBox::Yes;
    if (dialogStandIns.yesNoCancel)
        return dialogStandIns.yesNoCancel(textKey);
    if (dialogStandIns.confirm)
        return dialogStandIns.confirm(textKey) ? QMessageBox::Yes : QMessageBox::No;
    QMessageBox box(QMessageBox::Question, m_program.uiText(QStringLiteral("ConfirmTitle")), m_program.uiText(textKey),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setEscapeButton(QMessageBox::Cancel);
    QCheckBox *avoid = nullptr;
    if (ask) {
        avoid = new QCheckBox(m_program.uiText(QStringLiteral("AvoidConfirm")), &box);
        box.setCheckBox(avoid);
    }
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (avoid && avoid->isChecked() && answer != QMessageBox::Cancel)
        *ask = false;
    return answer == QMessageBox::Yes || answer == QMessageBox::No ? answer : QMessageBox::Cancel;
}
