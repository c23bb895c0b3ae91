// File > Save GEDCOM and Save GEDCOM as: the line store, with the edits of the "Gedcom contents"
// window and the checks' repairs, written back through GedcomWriteBack; the unsaved-changes mark of
// the title, and the question at close.
#include "app/forms/main_form.h"
#include "app/program.h"

#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_write_back.h"
#include "gedcom/line_store.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// The writer's texts from the program's UI texts; it reports nothing else.
class ProgramTexts : public GedcomMessages {
public:
    explicit ProgramTexts(const Program &program) : m_program(program) {}
    QString uiText(const QString &key) const override { return m_program.uiText(key); }
    void message(const QString &) override {}
    void error(const QString &) override {}

private:
    const Program &m_program;
};

} // namespace

void TMainForm::addGedcomSaveItems(QMenu *file)
{
    m_saveGedcom = file->addAction(QStringLiteral("Save GEDCOM"));
    m_saveGedcomAs = file->addAction(QStringLiteral("Save GEDCOM as ..."));
    connect(m_saveGedcom, &QAction::triggered, this, [this] { SaveGedcomClick(); });
    connect(m_saveGedcomAs, &QAction::triggered, this, [this] { SaveGedcomAsClick(); });
    connect(file, &QMenu::aboutToShow, this, [this] {
        const bool loaded = !m_program.gedcom.filename.isEmpty() && m_program.gedcom.count() > 0 && !busy();
        m_saveGedcom->setEnabled(loaded);
        m_saveGedcomAs->setEnabled(loaded);
    });
}

bool TMainForm::gedcomUnsaved() const { return m_program.gedcom.modified; }

bool TMainForm::SaveGedcomClick()
{
    const Tgedcom &store = m_program.gedcom;
    if (store.filename.isEmpty() || busy())
        return false;
    // A file saved as is the program's own; the file read is written over only once the user says so.
    const bool intoRead = m_gedcomSave.readFrom.isEmpty() || m_gedcomSave.readFrom == store.filename;
    if (intoRead && !m_gedcomSave.agreed) {
        // The copy's own name: "NAME.ged.bak", or the next free one when that exists.
        const QString readFile = m_gedcomSave.readFrom.isEmpty() ? store.filename : m_gedcomSave.readFrom;
        if (!confirm(QStringLiteral("ConfirmGedcomOverwrite"), nullptr, false,
                     QFileInfo(GedcomWriteBack::backupPath(readFile)).fileName()))
            return false;
        m_gedcomSave.agreed = true;
    }
    const QString target = m_gedcomSave.readFrom.isEmpty() ? store.filename : m_gedcomSave.readFrom;
    return saveGedcomInto(target, false, true);
}

bool TMainForm::SaveGedcomAsClick()
{
    const Tgedcom &store = m_program.gedcom;
    if (store.filename.isEmpty() || busy())
        return false;
    const QString title = m_program.uiText(QStringLiteral("SaveGedcomAs"));
    const QFileInfo read(store.filename);
    const QString proposal = read.absolutePath() + QLatin1Char('/') + read.completeBaseName()
                             + QLatin1String("-saved.") + read.suffix();
    const QString filter = m_program.uiText(QStringLiteral("GedcomFiles")) + QLatin1String(" (*.ged *.GED)");
    const QString path = dialogStandIns.saveFile ? dialogStandIns.saveFile(title, proposal)
                                                 : QFileDialog::getSaveFileName(this, title, proposal, filter);
    if (path.isEmpty())
        return false;
    // Yes: UTF-8, No: the file's own character set, Cancel: nothing is written.
    const QMessageBox::StandardButton utf8 = confirmOrCancel(QStringLiteral("ConfirmGedcomUtf8"), nullptr);
    if (utf8 == QMessageBox::Cancel)
        return false;
    // Writing over the file read, chosen here by name, is asking for it; its copy is still kept.
    return saveGedcomInto(path, utf8 == QMessageBox::Yes, true);
}

bool TMainForm::saveGedcomInto(const QString &target, bool utf8, bool replaceRead)
{
    Tgedcom &store = m_program.gedcom;
    ProgramTexts texts(m_program);
    GedcomWriteBack::Options options;
    options.utf8 = utf8;
    options.replaceOriginal = replaceRead;
    options.readFrom = m_gedcomSave.readFrom.isEmpty() ? store.filename : m_gedcomSave.readFrom;
    // The file as the user opened it is kept once, before it is first written over.
    options.keepCopy = m_gedcomSave.readFrom.isEmpty();
    const GedcomWriteBack::Outcome outcome = GedcomWriteBack::write(store, target, options, texts);
    if (!outcome.status.ok()) {
        m_program.shell().ReportMessage(HtmlEscape::text(outcome.status.error()), true);
        return false;
    }
    m_gedcomSave.readFrom = target;
    store.modified = false;
    setTableauCaption();
    SetStatusGedcom(target); // the file the next save goes to
    QString done = TUI::Format1(m_program.uiText(QStringLiteral("GedcomSaved")), target);
    if (!outcome.backup.isEmpty())
        done += QLatin1Char(' ') + TUI::Format1(m_program.uiText(QStringLiteral("GedcomBackupKept")), outcome.backup);
    m_program.shell().ReportMessage(HtmlEscape::text(done), false);
    ShowStatusBriefly(done, false);
    return true;
}

bool TMainForm::askAboutUnsavedGedcom()
{
    if (!gedcomUnsaved() || m_program.gedcom.filename.isEmpty())
        return true;
    switch (confirmOrCancel(QStringLiteral("ConfirmSaveGedcom"), nullptr)) {
    case QMessageBox::Cancel:
        return false;
    case QMessageBox::Yes:
        return SaveGedcomClick(); // a save given up or failed keeps the window and its changes
    default:
        return true;
    }
}
