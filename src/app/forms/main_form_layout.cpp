// The layout windows of the main window: the tableau layout window, the HTML file names window and
// the label windows of the charts.
#include "app/forms/main_form.h"

#include "app/forms/tableau_paint_box.h"
#include "app/program.h"
#include "app/site_file_names.h"
#include "app/site_writing.h"
#include "site/forms/filename_spec_form.h"
#include "tableau/forms/edit_txt_form.h"
#include "tableau/forms/presentation_form.h"

#include <QDir>
#include <QTabWidget>

// Sets up the label editor windows for the charts. A change made in an editor rebuilds the tree
// through layoutChanged. Storing a label format copies the current tableau's labels into the
// program's globals. The tree drawing gets the editors and a way to open the tableau layout
// window.
void TMainForm::createLayoutWindows()
{
    Program &p = m_program;
    m_labelEditors = std::make_unique<TlabelEditorWindows>(p.ui, p.globals.ColorNodeStyle, this);
    m_labelEditors->refresh = [this] { layoutChanged(); };
    m_labelEditors->stored = [this](TdrawFormatTxt &) {
        // When no tableau is current, a stored label format is not copied into the globals.
        if (m_program.currentTableau)
            m_program.currentTableau->exportProgramLabels(m_program.globals);
    };
    m_treePaintBox->labelEditor = m_labelEditors.get();
    m_treePaintBox->editTableau = [this] { showTableauLayout(); };
}

void TMainForm::layoutChanged()
{
    // The tree is rebuilt at once only while its page is showing. On any other page, the
    // remembered parameters of the last build are dropped instead.
    if (m_pages->currentWidget() == m_treePage)
        TreeTSShow(); // builds anew: the settings differ from those of the last build
    else
        m_program.lastBuildParameters.clear();
}

void TMainForm::showTableauLayout()
{
    Program &p = m_program;
    TtableauArea *tableau = p.currentTableau;
    if (!tableau)
        return;
    // The presentation window is built on first use and then kept. Later calls only refresh its
    // texts and show it for the tableau that is current now.
    if (!m_presentation) {
        auto model = std::make_unique<TpresentationModel>(TsettingsFormModel::globalSettings(p),
                                                          [this] { settingsChangedInWindow(); }, p.globals, p.ui);
        model->personExists = [this](const QString &id) { return m_program.persons.Retrieve(id) != nullptr; };
        model->refresh = [this] { layoutChanged(); };
        m_presentation = new TPresentationForm(std::move(model), p.ui, this);
        m_presentation->outputFolder = [this] {
            // The folder is looked up each time it is asked for, so it follows the tableau that is
            // current then. It is empty when there is none.
            return m_program.currentTableau ? SiteWriting::outputFolder(m_program, *m_program.currentTableau) : QString();
        };
        m_presentation->gedcomLoaded = [this] { return m_program.gedcom.count() > 0; };
        restoreWindow(m_presentation, QStringLiteral("PresentationForm"));
    }
    m_presentation->applyTexts();
    // The window is placed over the main window only the first time it is taken out of the
    // unplaced set. After that, it stays wherever the user moved it.
    if (m_unplacedWindows.remove(m_presentation))
        placeOverMainWindow(m_presentation);
    m_presentation->showFor(tableau);
}

void TMainForm::showFileNames()
{
    Program &p = m_program;
    TtableauArea *tableau = p.currentTableau;
    if (!tableau)
        return;
    // One window per showing: its model is bound to the tableau type shown.
    delete m_fileNames;
    const QString type = tableau->typeName();
    // The model's callbacks capture this tableau and its type name. This is why a new window is
    // made for each showing.
    auto model = std::make_unique<TfileNamesModel>(
        SiteFileNames::scope(p, type), [this] { settingsChangedInWindow(); }, p.ui,
        [this, tableau] { return SiteWriting::filesOf(m_program, *tableau); },
        [this, type](const TsiteFiles &files) { SiteFileNames::store(m_program, type, files); });
    m_fileNames = new TFilenameSpecForm(std::move(model), p.ui, this);
    const QString folder = SiteWriting::outputFolder(p, *tableau);
    // The output folder is passed relative to the working folder, together with the working folder
    // itself.
    m_fileNames->prepare(tableau->relevance(), QDir(p.folders.working).relativeFilePath(folder), p.folders.working);
    // When unattended, the window is prepared but never shown.
    if (m_unattended)
        return;
    m_fileNames->adjustSize();
    placeOverMainWindow(m_fileNames);
    m_fileNames->open(); // modal to the main window, without a nested event loop
}
