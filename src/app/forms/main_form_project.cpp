// Opening, switching and closing projects (parameter files and GEDCOM files).
#include "app/forms/main_form.h"

#include "foundation/path_utils.h"
#include "foundation/ui_text.h"

#include "app/forms/family_paint_box.h"
#include "app/forms/tableau_paint_box.h"
#include "app/forms/name_list_box.h"

#include "app/program.h"
#include "foundation/version.h"
#include "checks/forms/gedcom_errors_form.h"
#include "app/forms/messages_form.h"
#include "foundation/html_escape.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"
#include "settings/parameter_repair.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>

namespace {
// "Text (*.TXT *.txt)" etc.: file dialogs on this system compare patterns with case.
QString filterItem(const QString &text, const QString &pattern)
{
    return text + QLatin1String(" (") + pattern.toUpper() + QLatin1Char(' ') + pattern.toLower() + QLatin1Char(')');
}
} // namespace

void TMainForm::registerTableau()
{
    TfocusManager &focus = m_program.focus;
    if (TtableauArea *tableau = m_program.currentTableau) {
        focus.registerUserI(
            tableau,
            [this, tableau, &focus] {
                tableau->ImplementINDIchange(focus.focusINDI()); // builds while the tree is shown
                if (tableau->shownOnScreen) {
                    m_treePaintBox->refresh();
                    SetStatusTREE(tableau->personCount());
                    scrollTreeToFocus(); // the new focus in view, not where the old one was
                }
            },
            tableau->typeName());
        m_registeredTableau = tableau;
    }
}

void TMainForm::unregisterTableau()
{
    if (m_registeredTableau)
        m_program.focus.unregisterUserI(m_registeredTableau);
    m_registeredTableau = nullptr;
}

void TMainForm::setTableauCaption()
{
    // "*" before the title while the GEDCOM has changes not saved.
    setWindowTitle((gedcomUnsaved() ? QStringLiteral("* ") : QString())
                   + ProgramVersion::caption(m_program.currentTableau ? m_program.currentTableau->caption() : QString()));
}

void TMainForm::MakeNameIndex()
{
    m_program.shell().ShowStatus(m_program.uiText(QStringLiteral("ConstructIndex")));
    m_nameListBox->MakeBaseList();
    m_program.shell().ShowStatusBriefly(m_program.readyText());
}

bool TMainForm::ReopenTableau(const QString &filename)
{
    Program &p = m_program;
    const QString previousWorking = p.folders.working;
    p.folders.working = FolderRules::workingFolderFor(QFileInfo(filename).absoluteFilePath());
    // Reading applies the file to the settings, the date interpreter and every tableau, and makes
    // it the file in use.
    // The groups the file lacks are listed as read: the fill that follows adds them in memory, and
    // a save would write them.
    QString missing;
    p.parametersRepaired = false;
    if (!LoadParameterFile(filename, p, &missing)) {
        p.folders.working = previousWorking;
        return false;
    }
    p.shell().ShowStatus(p.uiText(QStringLiteral("Busy")));
    p.focus.forgetFocus();
    unregisterTableau();
    p.selectTableau(p.globals.tableauType);
    // The project's program-wide labels (the Info label's address among them) reach the chart also
    // when it is of the type already shown, which selecting it again leaves as it was.
    p.currentTableau->importProgramLabels(p.globals);
    registerTableau();
    p.globals.implementChange();
    SetStatusGedcom(p.globals.gedcom);
    SetStatusINDI(p.persons.count());
    SetStatusFAM(p.families.count());
    setTableauCaption();
    // The relationship chart shows the "Relationships" window, the intermarriage and pedigree-loss
    // charts run the "Intermarriage trees" search, once those exist.
    MakeNameIndex();
    p.currentTableau->titleReference = p.globals.focusID;
    Tindividual *proband = p.globals.focusID.isEmpty() ? nullptr : p.persons.Retrieve(p.globals.focusID);
    // The project's chart title belongs to its proband: remembered for him, so that focusing him
    // below keeps it rather than giving the chart its default title.
    if (proband && !p.currentTableau->title->txt.isEmpty())
        p.currentTableau->recordedTitles.setValue(proband->ID, p.currentTableau->title->txt);
    // A proband the file does not hold (a renumbered file, a typing mistake) is named, so the user
    // knows which person to choose instead of reading only that no chart could be built.
    if (!proband && !p.globals.focusID.isEmpty() && p.persons.count() > 0)
        p.shell().ReportMessage(TUI::Format1(p.uiText(QStringLiteral("ProbandNotInGedcom")), p.globals.focusID), true);
    p.focus.changeINDI(proband);
    if (p.globals.dialect.isEmpty() || p.globals.dialect == QLatin1String("?"))
        p.globals.dialect = GuessDialect(p.parameterSource, p);
    BuildParameterSource(p.parameterSource, p);
    p.lastBuildParameters.clear();
    if (!missing.isEmpty())
        reportParameterErrors(missing);
    p.shell().ShowStatusBriefly(p.readyText());
    return true;
}

void TMainForm::reportParameterErrors(const QString &missing)
{
    const Program &p = m_program;
    QString dialect = p.globals.dialect;
    if (dialect.isEmpty() || dialect == QLatin1String("?"))
        dialect = p.preferences.defaultDialect;
    const QString problem = TUI::Format1(p.uiText(QStringLiteral("ParameterError")),
                                         QLatin1String("&nbsp;<br><font color=black>") + missing + QLatin1String("</font>"));
    const QString repair = TUI::FormatN(p.uiText(QStringLiteral("AutomaticRepair")),
                                        {QStringLiteral("gotoRepairParameters"), HtmlEscape::text(dialect)});
    m_program.shell().ReportMessage(QLatin1String("<font color=maroon>") + problem + QLatin1String("</font>&nbsp;<br>")
                                        + QLatin1String("<font color=maroon>") + repair + QLatin1String("</font>"),
                                    true);
}

void TMainForm::OpenParameterFile(const QString &filename)
{
    if (busy())
        return;
    if (!CloseProject())
        return; // the user chose to stay with the project
    if (m_closePending)
        return; // a close request came while the project was saved: it goes first
    m_initialized = false; // a close request now only interrupts the reading
    beginBusy();
    setBrowsingEnabled(false);
    ResetForNewGedcom();
    ReopenTableau(filename);
    m_program.shell().gedcomLoading = false;
    setBrowsingEnabled(true);
    m_initialized = true;
    endBusy();
    // The HTML workspace, when it is the one shown, shows the new project's site at once.
    if (m_pages->currentWidget() == m_htmlPage)
        htmlTSShow();
    restartIdleWork();
}

QString TMainForm::askOpenFile(const QString &titleKey, const QString &filterKey, const QString &pattern,
                               const QString &folder)
{
    if (noDialogs())
        return QString();
    const QString title = m_program.uiText(titleKey);
    if (dialogStandIns.openFile)
        return dialogStandIns.openFile(title, folder);
    const QString filter = filterItem(m_program.uiText(filterKey), pattern) + QLatin1String(";;")
        + m_program.uiText(QStringLiteral("AllFiles")) + QLatin1String(" (*)");
    return QFileDialog::getOpenFileName(this, title, folder, filter);
}

void TMainForm::OpenTableau1Click()
{
    if (busy())
        return;
    const QString file = askOpenFile(QStringLiteral("OpenSettings"), QStringLiteral("ParameterFiles"),
                                     QStringLiteral("*.TXT"), m_program.folders.working);
    if (!file.isEmpty())
        OpenParameterFile(file);
}

void TMainForm::OpenGedcom1Click()
{
    if (busy())
        return;
    if (!CloseProject() || m_closePending)
        return;
    m_initialized = false; // a close request now only interrupts the reading
    setBrowsingEnabled(false);
    const QString file = askOpenFile(QStringLiteral("OpenGedcom"), QStringLiteral("GedcomFiles"), QStringLiteral("*.GED"),
                                     gedcomDialogFolder());
    if (!file.isEmpty() && !m_closePending)
        readGedcom(file);
    setBrowsingEnabled(true);
    setInitialized();
    restartIdleWork();
}

void TMainForm::openGedcomFile(const QString &file)
{
    setBrowsingEnabled(false);
    readGedcom(file);
    setBrowsingEnabled(true);
}

void TMainForm::readGedcom(const QString &file)
{
    Program &p = m_program;
    beginBusy();
    ResetForNewGedcom();
    p.folders.working = FolderRules::withSeparator(QFileInfo(file).absolutePath());
    p.globals.gedcom = file;
    p.globals.implementChange();
    SetStatusGedcom(file);
    SetStatusINDI(p.persons.count());
    SetStatusFAM(p.families.count());
    MakeNameIndex();
    p.focus.changeINDI(nullptr);
    p.lastBuildParameters.clear();
    p.shell().gedcomLoading = false;
    endBusy();
}

// The folder of the GEDCOM opened last, else the user's home folder.
QString TMainForm::gedcomDialogFolder() const
{
    const QString last = m_program.globals.gedcom;
    if (!last.isEmpty()) {
        const QFileInfo info(last);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    return QDir::homePath();
}

bool TMainForm::CloseProject()
{
    Program &p = m_program;
    const bool named = !p.globals.gedcom.isEmpty();
    if (!askAboutUnsavedGedcom())
        return false;
    if ((p.parameterSource.betterSave() || p.parametersRepaired || ParametersChanged(p.parameterSource, p)) && named) {
        switch (confirmOrCancel(QStringLiteral("ConfirmSave"), &p.preferences.confirmSave)) {
        case QMessageBox::Cancel:
            return false;
        case QMessageBox::Yes:
            // A save that is given up (no file chosen) or fails leaves the project open as well.
            if (!SaveSettings1Click() && !m_closePending)
                return false;
            break;
        default:
            break;
        }
    }
    if (named) {
        // The errors window hands over the ticks of the page it shows before the list is written.
        m_gedcomErrors->takeTicksAndClose();
        // An empty list removes the file, so unticking every finding is remembered as well.
        const QString errFile = TknownErrorsList::fileFor(p.globals.gedcom);
        if (!p.knownErrors.writeTo(errFile))
            p.shell().ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileWriteError")), HtmlEscape::name(errFile)), true);
    }
    p.preferences.AddCurrentFile();
    return true;
}

void TMainForm::closeOtherWindows()
{
    // Every window except the main window and "Instructions".
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->objectName() != QLatin1String("InstructionForm"))
            window->close();
}

void TMainForm::ResetForNewGedcom()
{
    Program &p = m_program;
    m_gedcomSave = {};
    p.shell().gedcomLoading = true;
    p.messages.clear();
    m_messages->refresh();
    for (const auto &tableau : p.tableaux)
        tableau->clearReferences();
    p.ResetRunNumbers();
    m_tableauRunnumber = 0;
    m_textRunnumber = 0;
    p.history.forget();
    p.previousTableauType.clear();
    p.idleWork.reset();
    closeOtherWindows();
    p.shell().processPendingInput();
    chooseVisibleWorkspace();
    // The search results are emptied here once the search window exists.
    if (p.currentTableau)
        p.currentTableau->prepare();
}

void TMainForm::chooseTableau(const QString &typeName)
{
    Program &p = m_program;
    if (p.currentTableau)
        p.currentTableau->saveSettings(p.parameterSource);
    unregisterTableau();
    p.selectTableau(typeName);
    registerTableau();
    TableauChosen();
}

void TMainForm::TableauChosen()
{
    Program &p = m_program;
    setTableauCaption();
    closeOtherWindows();
    chooseVisibleWorkspace();
    if (p.currentTableau)
        p.currentTableau->prepare();
    p.lastBuildParameters.clear();
    p.focus.update();
}

bool TMainForm::SaveSettings1Click()
{
    Program &p = m_program;
    p.DebugLog(QStringLiteral("Save settings"));
    if (noDialogs() || busy())
        return false;
    QString proposal = QFileInfo(p.preferences.parameters).fileName();
    if (proposal.compare(QLatin1String("KQdefaults.txt"), Qt::CaseInsensitive) == 0)
        proposal = QStringLiteral("KQparameters.txt");
    const QString filter = filterItem(p.uiText(QStringLiteral("ParameterFiles")), QStringLiteral("*.TXT"));
    QString path;
    const QString title = p.uiText(QStringLiteral("SaveSettings"));
    for (;;) {
        path = dialogStandIns.saveFile ? dialogStandIns.saveFile(title, p.folders.working + proposal)
                                       : QFileDialog::getSaveFileName(this, title, p.folders.working + proposal, filter);
        if (path.isEmpty())
            return false;
        if (!path.toUpper().startsWith(p.folders.dialects.toUpper()))
            break;
        // Asked every time: there is no setting to switch this question off.
        if (confirm(QStringLiteral("ConfirmLanguageSave"), nullptr, false))
            break;
    }
    return SaveSettingsTo(path);
}

bool TMainForm::SaveSettingsTo(const QString &chosen)
{
    Program &p = m_program;
    const QFileInfo info(chosen);
    const QString path = FolderRules::withSeparator(info.absolutePath()) + info.completeBaseName() + QLatin1String(".txt");
    p.collectExplicitNameStyles();
    BuildParameterSource(p.parameterSource, p);
    const Status saved = SaveParameterFile(p.parameterSource, path, p);
    if (!saved) {
        // The old file is untouched; the project stays the one in use.
        reportWriteFailure(path, saved.error());
        return false;
    }
    p.parametersRepaired = false;
    // The project saved under a new name leads the recent files, and the one it came from stays
    // right behind it: the user may want to go back to it.
    const QString previous = p.preferences.parameters;
    if (!previous.isEmpty() && PathUtils::absolute(previous) != PathUtils::absolute(path)) {
        QStringList &recent = p.preferences.recentFiles;
        recent.removeAll(previous);
        recent.insert(recent.isEmpty() ? 0 : 1, previous);
    }
    p.preferences.parameters = path;
    p.folders.working = FolderRules::withSeparator(info.absolutePath());
    return true;
}

void TMainForm::reportWriteFailure(const QString &path, const QString &reason)
{
    Program &p = m_program;
    p.DebugLog(reason);
    const QString text = TUI::Format1(p.uiText(QStringLiteral("FileWriteError")), HtmlEscape::name(path));
    if (noDialogs()) {
        // Nobody sees a window: the error goes to stderr and makes the exit status non-zero.
        m_writeFailed = true;
        p.shell().ReportMessage(text, true);
        return;
    }
    // A line in the message list is easily missed when a whole file could not be written.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tellavine"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText); // the file name in it is escaped
    box.exec();
}

void TMainForm::RepairParametersClick()
{
    Program &p = m_program;
    const QString d = p.preferences.defaultDialect;
    if (d.isEmpty() || d == QLatin1String("?")) {
        // The report language is chosen in the report layout window, once it exists.
        p.shell().ReportMessage(p.uiText(QStringLiteral("RepairNeedsDialect")), true);
        return;
    }
    if (RepairParameters(p)) {
        // The groups were filled in memory when the project opened; the file still lacks them.
        p.parametersRepaired = true;
        p.shell().ReportMessage(p.uiText(QStringLiteral("AutomaticRepairDone")), false);
    }
}

void TMainForm::setBrowsingEnabled(bool enabled)
{
    m_familyPaintBox->setEnabled(enabled);
    m_treePaintBox->setEnabled(enabled && m_program.gedcom.loopsDetected != Tgedcom::ldLOOPSdetected);
    m_nameList->setEnabled(enabled);
}
