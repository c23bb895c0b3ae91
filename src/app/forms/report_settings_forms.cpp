/*
 * Builds the report settings windows and their helper windows. Each settings form derives from
 * TsettingsDialog, which adds the shared button row and drives a settings protocol: shown() runs
 * at each show, and OK, Undo, a frame close or Escape ends the session. Constructors build the
 * widgets once and push filler lambdas onto m_fillers. fill() runs them to copy the globals into
 * the widgets under signal blockers, while widget signals write back through a form model.
 * TreportSettingsWindows creates every window on first use, wires the models' changed hooks to
 * refresh the example report and links the forms to each other.
 */
#include "app/forms/report_settings_forms.h"

#include "app/program.h"
#include "app/report_example.h"
#include "report/fam_situation_list.h"
#include "report/report.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString textOr(const TUI &ui, const QString &key, const QString &fallback)
{
    const QString text = ui.getValue(key);
    return text.isEmpty() || text == QLatin1String("???") ? fallback : text;
}

// Keys and fallbacks are read as Latin-1, so this overload suits only Latin-1 literals.
QString textOr(const TUI &ui, const char *key, const char *fallback)
{
    return textOr(ui, QLatin1String(key), QLatin1String(fallback));
}

// A line edit that stores its text when the user leaves it (or presses Enter).
QLineEdit *storedEdit(QWidget *parent, std::function<void(const QString &)> store)
{
    auto *edit = new QLineEdit(parent);
    // The store callback receives the edit's text at the moment editing finishes. Filler code that
    // calls setText does not emit editingFinished, so refilling never stores.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, store] { store(edit->text()); });
    return edit;
}

// One line of text asked over a settings window: wide enough to show its caption whole, and the
// window it was asked over is active again afterwards (not the main window). Empty when cancelled.
QString askText(QWidget *owner, const QString &caption, const QString &prompt, const QString &proposal)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    // The dialog's size follows its layout: the field is made as wide as the caption and the frame's
    // buttons beside it (about ten characters' room) need.
    const QFontMetrics metrics(dialog.font());
    // The minimum width is the wider of caption and prompt plus ten average characters. For
    // example, a 300-pixel caption, a 200-pixel prompt and 7-pixel characters give 370 pixels.
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(qMax(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(prompt))
                               + 10 * metrics.averageCharWidth());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    owner->activateWindow();
    owner->raise();
    // A cancelled dialog and an accepted empty text both give an empty string.
    return accepted ? dialog.textValue() : QString();
}

// A settings window stays above the main window (as the relationship window does) so that the
// charts can be clicked while it shows.
void keepOnTop(QWidget *window) { window->setWindowFlags(window->windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint); }

} // namespace

// --- TsettingsDialog ---

TsettingsDialog::TsettingsDialog(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : QDialog(parent), m_p(p), m_protocol(TsettingsFormModel::globalSettings(p), std::move(markOutdated))
{
    // Only the flags are added, so the dialog keeps its other window flags.
    keepOnTop(this);
    // Whenever the protocol restores values, fill() shows them again in the widgets.
    m_protocol.afterRestore = [this] { fill(); };
}

// textOr with this form's UI texts.
QString TsettingsDialog::tx(const char *key, const char *fallback) const { return textOr(m_p.ui, key, fallback); }

// Each derived constructor calls this once after it has built its content. The content gets
// stretch 1 above the button row, so it takes all extra height.
void TsettingsDialog::finishLayout(QWidget *content)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(content, 1);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tx("OK", "OK"), this);
    m_undo = new QPushButton(tx("Undo", "Undo"), this);
    m_show = new QPushButton(tx("Show", "Show"), this);
    m_import = new QPushButton(tx("Import", "Import"), this);
    // Import shows only where TsettingsFormModel reports an import as available.
    m_import->setVisible(TsettingsFormModel::importAvailable());
    buttons->addWidget(m_show);
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_undo);
    layout->addLayout(buttons);
    // As the default button, OK also answers Enter in the dialog.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TsettingsDialog::ok);
    connect(m_undo, &QPushButton::clicked, this, &TsettingsDialog::undo);
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (showExample)
            showExample();
    });
}

void TsettingsDialog::showEvent(QShowEvent *event)
{
    // The protocol session starts before fill() loads the widgets. Show is enabled only while the
    // gedcom count is above zero.
    m_protocol.shown();
    m_show->setEnabled(m_p.gedcom.count() > 0);
    fill();
    QDialog::showEvent(event);
}

void TsettingsDialog::ok()
{
    m_protocol.ok();
    // m_closing is true only during this hide. closeEvent checks it, so a close that arrives
    // during the hide is not taken as a frame close.
    m_closing = true;
    hide();
    m_closing = false;
    // The closed hook lets TreportSettingsWindows decide whether the example window closes too.
    if (closed)
        closed();
}

void TsettingsDialog::undo()
{
    m_protocol.undo();
    m_closing = true;
    hide();
    m_closing = false;
    if (closed)
        closed();
}

void TsettingsDialog::closeEvent(QCloseEvent *event)
{
    // Closing by the window frame counts as OK.
    if (!m_closing && m_protocol.active()) {
        m_protocol.closedByFrame();
        if (closed)
            closed();
    }
    QDialog::closeEvent(event);
}

// Escape and every other reject keep the changes as OK does.
void TsettingsDialog::reject() { ok(); }

// --- TReportExmpForm ---

TReportExmpForm::TReportExmpForm(Program &p, QWidget *parent) : QDialog(parent), m_p(p)
{
    keepOnTop(this);
    setWindowTitle(textOr(p.ui, "ExampleReportCaption", "Example report output"));
    m_browser = new QTextBrowser(this);
    // Links inside the example are not followed.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    resize(560, 420);
    // A new focus person is the new example (only while the window shows).
    m_p.focus.registerUserI(this, [this] { updateExample(); }, QStringLiteral("TReportExmpForm"));
}

// Unregistering in the destructor stops the focus manager from calling back into this window.
TReportExmpForm::~TReportExmpForm() { m_p.focus.unregisterUserI(this); }

void TReportExmpForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updateExample();
}

void TReportExmpForm::updateExample()
{
    if (!isVisible())
        return;
    // The example is built for the current focus person each time.
    m_browser->setHtml(ReportExample::page(m_p, m_p.focus.focusINDI()));
}

// --- TReportLayoutForm ---

TReportLayoutForm::TReportLayoutForm(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : TsettingsDialog(p, std::move(markOutdated), parent), m_model(reportFormsContext(p))
{
    setWindowTitle(tx("ReportLayoutCaption", "Report Layout"));
    m_tabs = new QTabWidget(this);
    // The lambdas below capture g by reference, so they read and write the globals as they are
    // when the lambdas run, not at construction.
    Tglobals &g = p.globals;

    // Language: the translation books of the report language.
    auto *language = new QWidget;
    auto *languageLayout = new QVBoxLayout(language);
    auto *dialect = new QLabel(language);
    languageLayout->addWidget(dialect);
    m_fillers.push_back([dialect, &g, this] {
        // An empty dialect shows as "?".
        dialect->setText(tx("ReportLanguage", "Report language:") + u' ' + (g.dialect.isEmpty() ? QStringLiteral("?") : g.dialect));
    });
    auto *fromDefault = new QHBoxLayout;
    fromDefault->addWidget(new QLabel(tx("FromDefaultFile", "From a default file:"), language));
    m_languages = new QComboBox(language);
    // The first entry chooses nothing: the list shows it after a choice, as the choice is made.
    m_languages->addItem(QString());
    m_languages->addItems(ListDialects(p.folders.dialects));
    fromDefault->addWidget(m_languages, 1);
    languageLayout->addLayout(fromDefault);
    // activated fires only on a user's choice, not on the setCurrentIndex in fill, so resetting to
    // the blank entry never loads a language. Index 0 is that blank entry.
    connect(m_languages, &QComboBox::activated, this, [this](int index) {
        if (index <= 0)
            return;
        const QString name = m_languages->itemText(index);
        // When loading fails the warning names the defaults file of the chosen entry, and the
        // settings stay as they were.
        if (!chooseDefaultLanguage(name))
            QMessageBox::warning(this, windowTitle(),
                                 TUI::Format1(tx("FileReadError", "Could not read the file %1."),
                                              dialectDefaultsFile(m_p.folders.dialects, name)));
    });
    auto *translate = new QGroupBox(tx("TranslateGedcomPhrases", "If gedcom uses different language: translate gedcom phrases"), language);
    auto *translateLayout = new QGridLayout(translate);
    // Each row ties a check box and an edit button to one dictionary set of the globals through a
    // member pointer, so one loop serves the OCCU, PLAC and NOTE sets.
    struct Book {
        const char *key, *caption, *editKey, *editCaption;
        Tdictionaries Tglobals::*set;
        TdicType type;
    } const books[] = {
        {"TranslateOCCU", "Translate OCCUPATIONS", "EditOCCUdictionary", "Edit PROF dictionary", &Tglobals::OCCUdictionaries, dictOCCU},
        {"TranslatePLAC", "Translate PLACENAMES", "EditPLACdictionary", "Edit PLACE dictionary", &Tglobals::PLACdictionaries, dictPLAC},
        {"TranslateNOTE", "Translate NOTES", "EditNOTEdictionary", "Edit NOTE dictionary", &Tglobals::NOTEdictionaries, dictNOTE},
    };
    int row = 0;
    for (const Book &b : books) {
        auto *box = new QCheckBox(tx(b.key, b.caption), translate);
        auto *edit = new QPushButton(tx(b.editKey, b.editCaption), translate);
        translateLayout->addWidget(box, row, 0);
        translateLayout->addWidget(edit, row++, 1);
        const auto set = b.set;
        const TdicType type = b.type;
        // Toggling first makes the current dialect's book current in the set. The changed hook
        // runs only when the translate flag really changes, and only when a book exists.
        connect(box, &QCheckBox::toggled, this, [this, set, &g](bool on) {
            (g.*set).SetCurrent(g.dialect);
            if (Tbook *book = (g.*set).currentBook(); book && book->translate != on) {
                book->translate = on;
                if (m_model.changed)
                    m_model.changed();
            }
        });
        connect(edit, &QPushButton::clicked, this, [this, type] {
            if (editDictionary)
                editDictionary(type);
        });
        // Select looks up the dialect's book; without a book the box shows unchecked. The blocker
        // keeps this from reaching the toggled handler above.
        m_fillers.push_back([box, set, &g] {
            const Tbook *book = (g.*set).Select(g.dialect);
            QSignalBlocker block(box);
            box->setChecked(book && book->translate);
        });
    }
    languageLayout->addWidget(translate);
    languageLayout->addStretch(1);
    m_tabs->addTab(language, tx("LanguageTab", "Language"));

    // Include items and presentation.
    auto *include = new QWidget;
    auto *includeLayout = new QHBoxLayout(include);
    auto *items = new QGroupBox(tx("ShowWithEachPerson", "Show with each person"), include);
    auto *itemsLayout = new QVBoxLayout(items);
    // The boxes are collected first and connected afterwards, so the filler below can capture the
    // complete list by value.
    std::vector<std::pair<QCheckBox *, int>> boxes;
    for (const auto &item : TreportLayoutModel::items()) {
        auto *box = new QCheckBox(textOr(p.ui, item.key, item.caption), items);
        itemsLayout->addWidget(box);
        boxes.emplace_back(box, item.bit);
    }
    for (const auto &[box, bit] : boxes) {
        const int b = bit;
        // Including or excluding one item can enable or disable others (itemEnabled), so a toggle
        // runs every filler of the form, not only this box.
        connect(box, &QCheckBox::toggled, this, [this, b](bool on) {
            m_model.setIncluded(b, on);
            for (const auto &fill : m_fillers)
                fill();
        });
    }
    m_fillers.push_back([this, boxes] {
        for (const auto &[box, bit] : boxes) {
            QSignalBlocker block(box);
            box->setChecked(m_model.included(bit));
            box->setEnabled(m_model.itemEnabled(bit));
        }
    });
    includeLayout->addWidget(items);
    auto *presentation = new QGroupBox(tx("Presentation", "Presentation"), include);
    auto *presentationLayout = new QVBoxLayout(presentation);
    // Each presentation flag is a bool member of the globals, read directly by the filler and
    // written through the model's setFlag.
    for (const auto &flag : TreportLayoutModel::flags()) {
        auto *box = new QCheckBox(textOr(p.ui, flag.key, flag.caption), presentation);
        presentationLayout->addWidget(box);
        const auto field = flag.field;
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) { m_model.setFlag(field, on); });
        m_fillers.push_back([box, field, &g] {
            QSignalBlocker block(box);
            box->setChecked(g.*field);
        });
    }
    presentationLayout->addWidget(new QLabel(tx("PhotoDirectory", "Photo directory:"), presentation));
    QLineEdit *photos = storedEdit(presentation, [this](const QString &t) { m_model.setPhotoDirectory(t); });
    presentationLayout->addWidget(photos);
    m_fillers.push_back([photos, &g] { photos->setText(g.reportPhotoDir); });
    presentationLayout->addStretch(1);
    includeLayout->addWidget(presentation);
    m_tabs->addTab(include, tx("IncludeItemsTab", "Include items"));

    // Information depth and the phrasing of FAM relations.
    auto *depth = new QWidget;
    auto *depthLayout = new QFormLayout(depth);
    // Adds one labelled combo box bound to an int field of the globals; the entry's index is
    // stored as the value. currentIndexChanged gives -1 when the box empties, which is not stored.
    const auto choice = [this, &g, depthLayout](const QString &label, const QStringList &entries, int Tglobals::*field) {
        auto *combo = new QComboBox;
        combo->addItems(entries);
        depthLayout->addRow(label, combo);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, field](int i) {
            if (i >= 0)
                m_model.setNumber(field, i);
        });
        m_fillers.push_back([combo, field, &g] {
            QSignalBlocker block(combo);
            // The stored value is clamped to the entries, so a stored 5 with three entries shows
            // entry 2, and a negative value shows entry 0.
            combo->setCurrentIndex(qBound(0, g.*field, combo->count() - 1));
        });
    };
    QStringList birthBapt, deathBuri;
    // The four entries of each combination list come from the numbered UI keys BirthBapt0 to
    // BirthBapt3 and DeathBurial0 to DeathBurial3, with an empty fallback.
    for (int i = 0; i < 4; ++i) {
        birthBapt << textOr(p.ui, QStringLiteral("BirthBapt%1").arg(i).toLatin1().constData(), "");
        deathBuri << textOr(p.ui, QStringLiteral("DeathBurial%1").arg(i).toLatin1().constData(), "");
    }
    choice(tx("CombineBirthBapt", "Combine BIRT / BAPT:"), birthBapt, &Tglobals::birthBaptCombi);
    choice(tx("CombineDeathBurial", "Combine DEAT / BURI:"), deathBuri, &Tglobals::deathBuriCombi);
    const QStringList childChoices = {tx("ShowBirthYear", "Show birth year"), tx("ShowBirthDate", "Show birth date"),
                                      tx("NoBirthData", "Do not show birth data")};
    choice(tx("BirthOfChild", "Birth of child:"), childChoices, &Tglobals::childBirth);
    const QStringList deathChoices = {tx("ShowDeathYear", "Show death year"), tx("ShowDeathDate", "Show death date"),
                                      tx("NoDeathData", "Do not show death data")};
    choice(tx("DeathOfChild", "Death of child:"), deathChoices, &Tglobals::childDeath);
    auto *uniform = new QRadioButton(tx("UniformPhrasing", "Uniform - based on this convention:"), depth);
    auto *sophisticated = new QRadioButton(tx("SophisticatedPhrasing", "Sophisticated phrasing (dependent on type of relation)"), depth);
    auto *convention = new QComboBox(depth);
    depthLayout->addRow(new QLabel(tx("PhrasingOfFAM", "Phrasing of FAM relations"), depth));
    depthLayout->addRow(uniform, convention);
    depthLayout->addRow(sophisticated);
    // One store writes the radio state and the convention together, so a change to either keeps
    // both in step.
    const auto storePhrasing = [this, uniform, convention] { m_model.setPhrasing(uniform->isChecked(), convention->currentText()); };
    // Only uniform's toggled is connected. It also fires when sophisticated is checked, because
    // the two radio buttons share a parent and exclude each other.
    connect(uniform, &QRadioButton::toggled, this, storePhrasing);
    connect(convention, &QComboBox::currentTextChanged, this, storePhrasing);
    m_fillers.push_back([this, uniform, sophisticated, convention] {
        QSignalBlocker b1(uniform), b2(sophisticated), b3(convention);
        // The convention names are reloaded on each fill, because they can be added or renamed in
        // the phrase form.
        convention->clear();
        convention->addItems(m_model.conventionNames());
        // A stored convention that is not in the list gives -1 from findText, and qMax turns it
        // into entry 0.
        convention->setCurrentIndex(qMax(0, convention->findText(m_model.phrasingConvention(), Qt::MatchFixedString)));
        uniform->setChecked(m_model.uniform());
        sophisticated->setChecked(!m_model.uniform());
    });
    m_tabs->addTab(depth, tx("InformationDepthTab", "Information depth"));

    // Display: the report's font and background (empty font name: the tableau's font).
    auto *display = new QWidget;
    auto *displayLayout = new QFormLayout(display);
    // The name is stored trimmed, and reportFontCopied is set exactly when the trimmed name is
    // empty.
    QLineEdit *font = storedEdit(display, [this](const QString &name) {
        m_model.setText(&Tglobals::reportFontName, name.trimmed());
        m_model.setFlag(&Tglobals::reportFontCopied, name.trimmed().isEmpty());
    });
    font->setPlaceholderText(tx("SameFontAsTableau", "Leave blank to use same font as in tableau"));
    displayLayout->addRow(tx("ReportFont", "Font:"), font);
    auto *size = new QSpinBox(display);
    // Font sizes from 6 to 48 points can be chosen; a stored size outside that range shows clamped
    // to it.
    size->setRange(6, 48);
    displayLayout->addRow(tx("ReportFontSize", "Font size:"), size);
    connect(size, &QSpinBox::valueChanged, this, [this](int value) { m_model.setNumber(&Tglobals::reportFontSize, value); });
    auto *bgCopied = new QCheckBox(tx("UseTableauBackground", "Use background color of tableau"), display);
    displayLayout->addRow(bgCopied);
    connect(bgCopied, &QCheckBox::toggled, this, [this](bool on) { m_model.setFlag(&Tglobals::reportBGcopied, on); });
    // Naming a picture turns off the use of the tableau's image. Clearing the name leaves that
    // flag as it was.
    QLineEdit *picture = storedEdit(display, [this](const QString &path) {
        m_model.setText(&Tglobals::reportPicture, path.trimmed());
        if (!path.trimmed().isEmpty())
            m_model.setFlag(&Tglobals::reportIMGcopied, false);
    });
    displayLayout->addRow(tx("BackgroundImage", "Background image:"), picture);
    auto *imgCopied = new QCheckBox(tx("UseTableauImage", "Use same as tableau background image"), display);
    auto *fixed = new QCheckBox(tx("FixedPicture", "Fixed (i.e. picture doesn't move when scrolling)"), display);
    displayLayout->addRow(imgCopied);
    displayLayout->addRow(fixed);
    connect(imgCopied, &QCheckBox::toggled, this, [this](bool on) { m_model.setFlag(&Tglobals::reportIMGcopied, on); });
    connect(fixed, &QCheckBox::toggled, this, [this](bool on) { m_model.setFlag(&Tglobals::reportWatermarkPict, on); });
    // The two line edits need no blocker, since setText does not emit editingFinished. The spin
    // box and check boxes would otherwise store the values they are being given.
    m_fillers.push_back([font, size, bgCopied, picture, imgCopied, fixed, &g] {
        QSignalBlocker b1(size), b2(bgCopied), b3(imgCopied), b4(fixed);
        font->setText(g.reportFontName);
        size->setValue(g.reportFontSize);
        bgCopied->setChecked(g.reportBGcopied);
        picture->setText(g.reportPicture);
        imgCopied->setChecked(g.reportIMGcopied);
        fixed->setChecked(g.reportWatermarkPict);
    });
    m_tabs->addTab(display, tx("DisplayTab", "Display"));

    // General texts, notes and sources.
    auto *texts = new QWidget;
    auto *textsLayout = new QFormLayout(texts);
    for (const auto &t : TreportLayoutModel::texts()) {
        const auto field = t.field;
        // Each general text is a QString member of the globals, stored through the model when its
        // edit finishes.
        QLineEdit *edit = storedEdit(texts, [this, field](const QString &value) { m_model.setText(field, value); });
        textsLayout->addRow(textOr(m_p.ui, t.key, t.caption), edit);
        m_fillers.push_back([edit, field, &g] { edit->setText(g.*field); });
    }
    auto *notesEnd = new QCheckBox(tx("NotesAsEndnotes", "Show all Notes as end-notes"), texts);
    auto *sourcesEnd = new QCheckBox(tx("SourcesAsEndnotes", "Show all Sources as end-notes"), texts);
    textsLayout->addRow(notesEnd);
    textsLayout->addRow(sourcesEnd);
    connect(notesEnd, &QCheckBox::toggled, this, [this](bool on) { m_model.setFlag(&Tglobals::NOTEasEndnote, on); });
    connect(sourcesEnd, &QCheckBox::toggled, this, [this](bool on) { m_model.setFlag(&Tglobals::SOURCEasEndnote, on); });
    auto *treatment = new QComboBox(texts);
    treatment->addItems({tx("NoteFull", "Show full text"), tx("NoteFirst50", "Show first 50 characters, followed by ..."),
                         tx("NoteFirstPeriod", "Show until first period")});
    textsLayout->addRow(tx("NoteLonger50", "NOTE longer than 50 characters:"), treatment);
    // As in the depth choices, the index is the stored value and -1 from an emptied box is
    // ignored.
    connect(treatment, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_model.setNumber(&Tglobals::notesTreatment, i);
    });
    auto *tags = new QPlainTextEdit(texts);
    tags->setToolTip(tx("SourceTagsHint", "Use \"TAG-ID=header\", eg \"PUBL=Pubisher\""));
    tags->setMinimumHeight(60);
    textsLayout->addRow(tx("SourceTags", "Tags within SOUR record to be shown"), tags);
    // Every keystroke stores the whole list again, one tag per line, with empty lines dropped. The
    // filler blocks this signal while it writes the joined list back.
    connect(tags, &QPlainTextEdit::textChanged, this, [this, tags] {
        m_model.setLines(&Tglobals::SOURCEtags, tags->toPlainText().split(u'\n', Qt::SkipEmptyParts));
    });
    m_fillers.push_back([notesEnd, sourcesEnd, treatment, tags, &g] {
        QSignalBlocker b1(notesEnd), b2(sourcesEnd), b3(treatment), b4(tags);
        notesEnd->setChecked(g.NOTEasEndnote);
        sourcesEnd->setChecked(g.SOURCEasEndnote);
        // The clamp to 0 to 2 matches the three treatments listed above.
        treatment->setCurrentIndex(qBound(0, g.notesTreatment, 2));
        tags->setPlainText(g.SOURCEtags.join(u'\n'));
    });
    m_tabs->addTab(texts, tx("TextsTab", "Texts, NOTEs and SOURces"));

    // The tabs are in the order Language, Include items, Information depth, Display, Texts.
    finishLayout(m_tabs);
}

void TReportLayoutForm::fill()
{
    // The fillers run in the order they were added, tab by tab.
    for (const auto &f : m_fillers)
        f();
    QSignalBlocker block(m_languages);
    // The language box returns to its blank first entry after every fill.
    m_languages->setCurrentIndex(0);
}

bool TReportLayoutForm::chooseDefaultLanguage(const QString &name)
{
    // The chosen list name is resolved to a dialect folder. An empty result, or a defaults file
    // that cannot be read, leaves everything unchanged and returns false.
    const QString folder = resolveDialect(m_p.folders.dialects, name);
    TparameterSource defaults;
    if (folder.isEmpty() || !defaults.LoadFromFile(dialectDefaultsFile(m_p.folders.dialects, folder)))
        return false;
    // On success the dialect part of the defaults goes into the program, and the new folder
    // becomes the dialect.
    ApplyDialectPart(defaults, m_p);
    Tglobals &g = m_p.globals;
    g.dialect = folder;
    // Each of the three dictionary sets is pointed at the new dialect's book, so the translate
    // boxes refilled next show that book.
    for (Tdictionaries *set : {&g.OCCUdictionaries, &g.PLACdictionaries, &g.NOTEdictionaries})
        set->SetCurrent(g.dialect);
    fill();
    // languageChosen runs before changed, so the other visible forms are refilled before the
    // example is refreshed.
    if (languageChosen)
        languageChosen();
    if (m_model.changed)
        m_model.changed();
    return true;
}

// --- TReportSpecForm ---

static const char *const useKeys[] = {"Focus", "Concurrent", "Past", "Future"};
// These captions, like useKeys above, are indexed by TmarriageEndType and TuseType values: matrix
// column c and row r stand for TmarriageEndType(c) and TuseType(r).
static const char *const endKeys[] = {"Explicit", "Natural", "General"};

TReportSpecForm::TReportSpecForm(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : TsettingsDialog(p, std::move(markOutdated), parent), m_model(reportFormsContext(p))
{
    setWindowTitle(tx("ReportSpecCaption", "Report phrases"));
    m_tabs = new QTabWidget(this);
    Tglobals &g = p.globals;

    // The phrase pairs, on two pages.
    QWidget *pages[2] = {new QWidget, new QWidget};
    // Both pages get the same header row and two stretching phrase columns; the label column keeps
    // its natural width.
    QGridLayout *grids[2] = {new QGridLayout(pages[0]), new QGridLayout(pages[1])};
    for (QGridLayout *grid : grids) {
        grid->addWidget(new QLabel(tx("MalePhrase", "Male phrase")), 0, 1);
        grid->addWidget(new QLabel(tx("FemalePhrase", "Female phrase")), 0, 2);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
    }
    for (const auto &pair : TreportSpecModel::pairs()) {
        // Pairs flagged as children go to the second page and the others to the first. rowCount is
        // read each time, so the pairs keep their order below the header.
        QGridLayout *grid = grids[pair.children ? 1 : 0];
        const int row = grid->rowCount();
        auto *male = new QLineEdit;
        auto *female = new QLineEdit;
        grid->addWidget(new QLabel(textOr(p.ui, pair.key, pair.caption)), row, 0);
        grid->addWidget(male, row, 1);
        grid->addWidget(female, row, 2);
        const auto field = pair.field;
        const auto store = [this, male, female, field, &g] {
            // setPair returns an empty string when it accepts the pair and a message when it
            // refuses it. Both edits share this store, so finishing either one stores the pair as
            // a whole.
            const QString refused = m_model.setPair(field, male->text(), female->text());
            if (refused.isEmpty())
                return;
            // The fields show the stored pair again before the message takes the focus: the focus
            // leaving the field finishes the edit once more, and it then finds nothing to refuse.
            const auto [m, f] = TreportSpecModel::split(g.*field);
            male->setText(m);
            female->setText(f);
            if (showMessage)
                showMessage(refused);
        };
        connect(male, &QLineEdit::editingFinished, this, store);
        connect(female, &QLineEdit::editingFinished, this, store);
        m_fillers.push_back([male, female, field, &g] {
            const auto [m, f] = TreportSpecModel::split(g.*field);
            male->setText(m);
            female->setText(f);
        });
    }
    // Each hint spans all three columns in the row after the last pair.
    grids[0]->addWidget(new QLabel(tx("LifeEventHint", "Use @ for date/place position; text in {brackets} will be suppressed if possible.")),
                        grids[0]->rowCount(), 0, 1, 3);
    grids[1]->addWidget(new QLabel(tx("ChildOfHint", "Use $ for the names of father and mother; 2nd parent in <brackets>: son of $ <and $>")),
                        grids[1]->rowCount(), 0, 1, 3);
    for (QGridLayout *grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);
    m_tabs->addTab(pages[0], tx("PersonalEventsTab", "Personal life events"));
    m_tabs->addTab(pages[1], tx("ChildrenTab", "Children"));

    // FAM phrases.
    auto *fam = new QWidget;
    auto *famLayout = new QHBoxLayout(fam);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tx("PhrasingConvention", "Phrasing convention")));
    m_conventions = new QListWidget(fam);
    m_conventions->setToolTip(tx("ConventionKeys", "Ins to add, Del to delete, Ctrl+Ins to rename"));
    // The event filter gives this list its Ins, Del and Ctrl+Ins keys.
    m_conventions->installEventFilter(this);
    left->addWidget(m_conventions, 1);
    left->addWidget(new QLabel(tx("ConventionKeys", "Ins to add, Del to delete, Ctrl+Ins to rename")));
    famLayout->addLayout(left);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tx("ChildrenFromRelation", "Children from this relationship")));
    m_children = storedEdit(fam, [this](const QString &t) { m_model.setChildrenPhrase(t); });
    right->addWidget(m_children);
    // Four use types as rows by three end types as columns; the cells are read-only and clicking
    // one selects it.
    m_matrix = new QTableWidget(4, 3, fam);
    m_matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_matrix->setSelectionMode(QAbstractItemView::SingleSelection);
    m_matrix->setToolTip(tx("MatrixHint", "Green when phrases defined; \"x\" indicates relevant for this gedcom"));
    QStringList rows, columns;
    for (const char *k : useKeys)
        rows << tx(k, k);
    for (const char *k : endKeys)
        columns << tx(k, k);
    m_matrix->setVerticalHeaderLabels(rows);
    m_matrix->setHorizontalHeaderLabels(columns);
    m_matrix->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The height fits the header and exactly four rows of 26 pixels, plus 4; for example, a
    // 24-pixel header gives 132.
    m_matrix->setFixedHeight(m_matrix->horizontalHeader()->sizeHint().height() + 4 * 26 + 4);
    for (int r = 0; r < 4; ++r)
        m_matrix->setRowHeight(r, 26);
    connect(m_matrix, &QTableWidget::cellClicked, this,
            [this](int r, int c) { selectCell(TuseType(r), TmarriageEndType(c)); });
    right->addWidget(m_matrix);
    m_cellLabel = new QLabel(fam);
    right->addWidget(m_cellLabel);
    auto *phrases = new QGroupBox(tx("EditPhrasesForSituation", "Edit phrases for selected situation"), fam);
    auto *phrasesLayout = new QFormLayout(phrases);
    m_male = new QLineEdit(phrases);
    m_female = new QLineEdit(phrases);
    phrasesLayout->addRow(tx("MalePhrase", "Male phrase"), m_male);
    phrasesLayout->addRow(tx("FemalePhrase", "Female phrase"), m_female);
    // A phrase is stored for the cell chosen last (m_use, m_end), and the matrix is recoloured,
    // because the cell may now count as defined.
    connect(m_male, &QLineEdit::editingFinished, this, [this] {
        m_model.setPhrase(m_use, m_end, u'M', m_male->text());
        fillMatrix();
    });
    connect(m_female, &QLineEdit::editingFinished, this, [this] {
        m_model.setPhrase(m_use, m_end, u'F', m_female->text());
        fillMatrix();
    });
    right->addWidget(phrases);
    right->addWidget(new QLabel(tx("ShowExampleFor", "Show example for")));
    m_examples = new QComboBox(fam);
    right->addWidget(m_examples);
    connect(m_examples, &QComboBox::activated, this, [this](int i) {
        // An example entry starts with the person id before " - ". The id is looked up, and only a
        // person that is found becomes the focus before the example opens.
        const QString id = m_examples->itemText(i).section(QLatin1String(" - "), 0, 0);
        if (Tindividual *person = m_p.persons.Retrieve(id)) {
            m_p.focus.changeINDI(person);
            if (showExample)
                showExample();
        }
    });
    right->addStretch(1);
    famLayout->addLayout(right, 1);
    // A new convention row loads its children phrase and matrix. The selected cell stays the same
    // but is read again for the new convention.
    connect(m_conventions, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectConvention(row);
        m_children->setText(m_model.childrenPhrase());
        fillMatrix();
        selectCell(m_use, m_end);
    });
    m_tabs->addTab(fam, tx("FAMphrasesTab", "FAM phrases"));

    // Various phrases.
    auto *various = new QWidget;
    auto *variousLayout = new QFormLayout(various);
    struct Various {
        const char *key, *caption;
        QString Tglobals::*field;
    } const variousTexts[] = {
        {"UnknownMale", "Unknown person (male)", &Tglobals::NNhusband},
        {"UnknownFemale", "Unknown person (female)", &Tglobals::NNwife},
        {"ContinuationCode", "Continuation code", &Tglobals::continuation},
        {"ReferencePhrase", "Reference", &Tglobals::reference},
    };
    for (const Various &v : variousTexts) {
        const auto field = v.field;
        // These texts bypass the model's setters and go straight into the globals. changed runs
        // only when the text really differs.
        QLineEdit *edit = storedEdit(various, [this, field, &g](const QString &t) {
            if (g.*field != t) {
                g.*field = t;
                if (m_model.changed)
                    m_model.changed();
            }
        });
        variousLayout->addRow(tx(v.key, v.caption), edit);
        m_fillers.push_back([edit, field, &g] { edit->setText(g.*field); });
    }
    m_tabs->addTab(various, tx("VariousPhrasesTab", "Various phrases"));

    finishLayout(m_tabs);
    resize(760, 520);
}

void TReportSpecForm::fillConventions()
{
    // The model's current convention survives the rebuild. For example, if the kept index is 2 and
    // two conventions remain, row 0 is selected.
    const int keep = m_model.conventionIndex();
    QSignalBlocker block(m_conventions);
    m_conventions->clear();
    m_conventions->addItems(m_model.conventionNames());
    const int row = keep >= 0 && keep < m_conventions->count() ? keep : 0;
    m_conventions->setCurrentRow(row);
    // The list's signals are blocked, so the model is told the row directly instead of through
    // currentRowChanged; an empty list selects -1.
    m_model.selectConvention(m_conventions->count() > 0 ? row : -1);
    m_children->setText(m_model.childrenPhrase());
    fillMatrix();
    selectCell(m_use, m_end);
}

void TReportSpecForm::fillMatrix()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            // Each of the twelve cells is replaced. An "x" marks a situation relevant to this
            // gedcom, and the background tells whether the cell has phrases.
            auto *item = new QTableWidgetItem(m_model.cellRelevant(TuseType(r), TmarriageEndType(c)) ? QStringLiteral("x") : QString());
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(m_model.cellDefined(TuseType(r), TmarriageEndType(c)) ? QColor(0x90, 0xEE, 0x90) : QColor(0xD3, 0xD3, 0xD3));
            m_matrix->setItem(r, c, item);
        }
}

void TReportSpecForm::selectCell(TuseType use, TmarriageEndType end)
{
    // The chosen cell is remembered for the phrase edits and for the next refill of the
    // conventions.
    m_use = use;
    m_end = end;
    // The caption joins both headings with the model's phrase key for the cell.
    m_cellLabel->setText(tx(useKeys[use], useKeys[use]) + QLatin1String(" / ") + tx(endKeys[end], endKeys[end]) + QLatin1String("  (")
                         + TreportSpecModel::phraseKey(use, end) + u')');
    m_male->setText(m_model.phrase(use, end, u'M'));
    m_female->setText(m_model.phrase(use, end, u'F'));
    m_examples->clear();
    const QStringList examples = m_model.examples(use, end);
    // Without examples the box holds a single placeholder entry and is disabled, so the activated
    // handler never looks up a person from it.
    m_examples->addItems(examples.isEmpty() ? QStringList{tx("NoExamples", "No examples")} : examples);
    m_examples->setEnabled(!examples.isEmpty());
}

void TReportSpecForm::fill()
{
    // The fillers run before the conventions are refilled.
    for (const auto &f : m_fillers)
        f();
    fillConventions();
}

void TReportSpecForm::showConvention(const QString &name)
{
    // Index 2 is the FAM phrases tab, the third one added.
    m_tabs->setCurrentIndex(2);
    // The index in the program's convention list is used as the row of m_conventions. An unknown
    // name leaves the selection as it is.
    const int i = m_p.famSituations.conventions().indexOf(name);
    if (i >= 0)
        m_conventions->setCurrentRow(i);
}

bool TReportSpecForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the convention list are handled here; everything else goes to the base
    // filter.
    if (watched != m_conventions || event->type() != QEvent::KeyPress)
        return TsettingsDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const int row = m_conventions->currentRow();
    QString refused;
    // Ctrl+Ins is tested first, since the plain Ins branch below ignores modifiers and would
    // otherwise catch it too.
    if (key->key() == Qt::Key_Insert && (key->modifiers() & Qt::ControlModifier)) {
        // Without a selected row or an ask hook the key is swallowed and nothing changes.
        if (row < 0 || !ask)
            return true;
        const QString old = m_conventions->item(row)->text();
        const QString name = ask(tx("EditConventionName", "Convention name"),
                                 TUI::Format1(tx("Rename", "Rename %1"), u'"' + old + u'"'), old);
        // The name from ask goes to the model as it is, including the empty text of a cancelled
        // dialog; the model decides whether to refuse it.
        refused = m_model.renameConvention(row, name);
    } else if (key->key() == Qt::Key_Insert) {
        // The model selects the convention it added: the list shows it selected.
        if (newConvention && newConvention())
            fillConventions();
        return true;
    } else if (key->key() == Qt::Key_Delete) {
        if (row < 0)
            return true;
        const QString name = m_conventions->item(row)->text();
        // A convention that situations use is refused before the user is asked to confirm.
        refused = m_model.deleteRefusal(row);
        if (refused.isEmpty()) {
            // Declining the question swallows the key without refilling the list.
            if (confirm && !confirm(TUI::Format1(tx("SureToDeletePhrases", "Delete the phrases of %1?"), name)))
                return true;
            refused = m_model.deleteConvention(row);
        }
    } else {
        return TsettingsDialog::eventFilter(watched, event);
    }
    // Every handled key ends here: a refusal is shown if a showMessage hook exists, then the list
    // is rebuilt from the model.
    if (!refused.isEmpty() && showMessage)
        showMessage(refused);
    fillConventions();
    return true;
}

// --- TNewConventionForm ---

TNewConventionForm::TNewConventionForm(TReportSpecForm &spec, const TUI &ui, QWidget *parent)
    : QDialog(parent), m_spec(spec), m_ui(ui)
{
    setWindowTitle(textOr(ui, "NewConventionCaption", "Define new relation type"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(textOr(ui, "NewConventionName", "Name of the new convention:")));
    m_name = new QLineEdit(this);
    layout->addWidget(m_name);
    layout->addWidget(new QLabel(textOr(ui, "BasePhrasesOn", "Base phrases on this convention:")));
    m_base = new QListWidget(this);
    layout->addWidget(m_base, 1);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: maroon"));
    m_message->hide();
    layout->addWidget(m_message);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(textOr(ui, "OK", "OK"), this);
    auto *cancel = new QPushButton(textOr(ui, "Cancel", "Cancel"), this);
    ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TNewConventionForm::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 360);
}

// Runs before each exec. The base list holds the existing conventions followed by one last entry
// for blank phrases, which starts selected.
void TNewConventionForm::prepare()
{
    m_name->clear();
    m_message->hide();
    m_base->clear();
    m_base->addItems(m_spec.model().conventionNames());
    m_base->addItem(u'<' + textOr(m_ui, "startBlankPhrases", "start with blank phrases") + u'>');
    m_base->setCurrentRow(m_base->count() - 1);
    m_name->setFocus();
}

void TNewConventionForm::accept()
{
    // A blank name leaves the dialog open without a message.
    if (m_name->text().trimmed().isEmpty())
        return;
    const int row = m_base->currentRow();
    // The last row or no selection gives an empty base. For example, with conventions A and B,
    // rows 0 and 1 give A or B and row 2 gives an empty base.
    const QString base = row >= 0 && row < m_base->count() - 1 ? m_base->item(row)->text() : QString();
    const QString refused = m_spec.model().addConvention(m_name->text(), base);
    if (!refused.isEmpty()) {
        // The dialog stays open with what was typed.
        m_message->setText(refused);
        m_message->show();
        return;
    }
    QDialog::accept();
}

// --- TDictionaryForm ---

TDictionaryForm::TDictionaryForm(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : TsettingsDialog(p, std::move(markOutdated), parent), m_model(reportFormsContext(p))
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    m_grid = new QTableWidget(0, 2, content);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setToolTip(tx("DictionaryHint", "Type translation in right-hand column; use \"=\" to indicate gedcom phrase, \"#\" to indicate suppression"));
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(tx("FullTextOfPhrase", "Full text of selected gedcom phrase"), content));
    m_full = new QPlainTextEdit(content);
    m_full->setReadOnly(true);
    m_full->setMaximumHeight(70);
    layout->addWidget(m_full);
    m_complete = new QCheckBox(tx("CompleteGedcom", "List the phrases of the complete gedcom (not only the current tableau)"), content);
    m_suppress = new QCheckBox(tx("SuppressUntranslated", "Suppress the field when no translation is given"), content);
    layout->addWidget(m_complete);
    layout->addWidget(m_suppress);
    layout->addWidget(new QLabel(tx("DictionaryHints", "Use \"=\" to keep the gedcom phrase, \"#\" to suppress it."), content));
    // The box below shows the selected phrase whole; a row outside the phrase list clears it.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_full->setPlainText(row >= 0 && row < m_model.phrases().size() ? m_model.phrases().at(row) : QString());
    });
    connect(m_grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // m_filling stops the setItem calls of fill from storing translations. Only column 1 holds
        // translations.
        if (m_filling || column != 1)
            return;
        m_model.setTranslation(row, m_grid->item(row, 1)->text());
    });
    connect(m_complete, &QCheckBox::toggled, this, [this](bool on) {
        // Switching between the tableau's phrases and the whole gedcom's needs a new list, so the
        // grid is filled again.
        m_model.setComplete(on);
        fill();
    });
    connect(m_suppress, &QCheckBox::toggled, this, [this](bool on) { m_model.setSuppressEmptyCells(on); });
    finishLayout(content);
    resize(560, 480);
}

// openDictionary calls this before show. It points the model at the book and type and titles the
// translation column with the language.
void TDictionaryForm::setup(TdicType type, const QString &language, Tbook *book)
{
    m_model.setup(type, book);
    setWindowTitle(TUI::Format1(tx("PhraseDictionary", "Phrase dictionary: %1"), TdictionaryModel::typeName(type)));
    m_grid->setHorizontalHeaderLabels({tx("Gedcom", "Gedcom"), language});
}

void TDictionaryForm::fill()
{
    // The grid's cellChanged handler ignores every change while this flag is set.
    m_filling = true;
    {
        // The two boxes are set in an inner scope with their signals blocked, so their toggled
        // handlers, one of which rebuilds the grid, do not run.
        QSignalBlocker b1(m_complete), b2(m_suppress);
        m_complete->setChecked(m_p.globals.dictionaryComplete);
        m_suppress->setChecked(m_model.book() && m_model.book()->suppressEmptyCells);
    }
    // build reads the phrases anew before the grid is sized to them.
    m_model.build();
    const QStringList &phrases = m_model.phrases();
    m_grid->setRowCount(int(phrases.size()));
    for (int i = 0; i < phrases.size(); ++i) {
        // A note shows its first line in the grid; the box below holds it whole.
        auto *phrase = new QTableWidgetItem(phrases.at(i).section(u'\n', 0, 0).trimmed());
        // Only the translation column can be edited.
        phrase->setFlags(phrase->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(i, 0, phrase);
        m_grid->setItem(i, 1, new QTableWidgetItem(m_model.translation(i)));
    }
    // With an empty tableau and the complete-gedcom option off the grid has no rows, so the box
    // shows a notice instead.
    m_full->setPlainText(m_model.chartEmpty() && !m_p.globals.dictionaryComplete
                             ? QStringLiteral("\r\n***** ") + tx("TableauIsEmpty", "The tableau is empty") + QStringLiteral(" *****")
                             : QString());
    m_filling = false;
}

// --- TPhraseDefForm ---

TPhraseDefForm::TPhraseDefForm(Program &p, QWidget *parent) : QDialog(parent), m_model(reportFormsContext(p))
{
    keepOnTop(this);
    setWindowTitle(textOr(p.ui, "PhraseDefCaption", "FAM types and phrases - overview"));
    auto *layout = new QGridLayout(this);
    m_conventions = new QListWidget(this);
    m_situations = new QListWidget(this);
    m_conditions = new QListWidget(this);
    m_phrases = new QListWidget(this);
    m_formal = new QLabel(textOr(p.ui, "SituationFormal", "Situation describes a formal relationship"), this);
    layout->addWidget(new QLabel(textOr(p.ui, "PhrasingConventions", "Phrasing conventions")), 0, 0);
    layout->addWidget(m_conventions, 1, 0, 3, 1);
    layout->addWidget(new QLabel(textOr(p.ui, "NotationsForType", "Gedcom notations for this type")), 0, 1);
    layout->addWidget(m_situations, 1, 1);
    layout->addWidget(new QLabel(textOr(p.ui, "NotationConditions", "Selected notation defined by these conditions")), 2, 1);
    layout->addWidget(m_conditions, 3, 1);
    layout->addWidget(m_formal, 4, 1);
    layout->addWidget(new QLabel(textOr(p.ui, "PhrasesForType", "Phrases for selected relation type")), 5, 0, 1, 2);
    layout->addWidget(m_phrases, 6, 0, 1, 2);
    auto *close = new QPushButton(textOr(p.ui, "Close", "Close"), this);
    layout->addWidget(close, 7, 1, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Picking a convention reloads its situations and phrases and selects the first situation;
    // that selection's handler loads the conditions and the formal label. With no situations the
    // label is hidden.
    connect(m_conventions, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        m_situations->clear();
        m_conditions->clear();
        m_situations->addItems(m_model.situationsOf(name));
        m_phrases->clear();
        m_phrases->addItems(m_model.phrasesOf(name));
        if (m_situations->count() > 0)
            m_situations->setCurrentRow(0);
        else
            m_formal->hide();
    });
    connect(m_situations, &QListWidget::currentTextChanged, this, [this](const QString &description) {
        m_conditions->clear();
        m_conditions->addItems(m_model.conditionsOf(description));
        m_formal->setVisible(m_model.formal(description));
    });
    resize(640, 520);
}

// The conventions are read anew at each show, since the editors may have changed them. Selecting
// row 0 starts the chain of handlers above.
void TPhraseDefForm::showEvent(QShowEvent *event)
{
    m_formal->hide();
    m_conventions->clear();
    m_conventions->addItems(m_model.conventionNames());
    if (m_conventions->count() > 0)
        m_conventions->setCurrentRow(0);
    QDialog::showEvent(event);
}

// --- TFAManalysisForm ---

TFAManalysisForm::TFAManalysisForm(Program &p, QWidget *parent) : QDialog(parent), m_p(p)
{
    keepOnTop(this);
    setWindowTitle(textOr(p.ui, "FAManalysisCaption", "Analysis of FAM type"));
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    layout->addWidget(m_title);
    m_view = new QTextBrowser(this);
    m_view->setOpenLinks(false);
    layout->addWidget(m_view, 1);
    auto *foot = new QLabel(textOr(p.ui, "FAManalysisFootnote",
                                   "A FAM has this type when all conditions are met and none of the 'higher' types apply"),
                            this);
    foot->setWordWrap(true);
    layout->addWidget(foot);
    // An example link makes that family's first partner the focus person.
    connect(m_view, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (const Tfamily *family = m_p.families.Retrieve(url.toString()))
            if (Tindividual *person = family->husbandREF ? family->husbandREF : family->wifeREF)
                m_p.focus.changeINDI(person);
    });
    resize(560, 440);
}

void TFAManalysisForm::showFAM(int index)
{
    // An index outside the FAM situations is ignored.
    if (index < 0 || index >= m_p.famSituations.count())
        return;
    m_title->setText(m_p.famSituations.getItem(index)->description);
    // m_counts goes to analyseFAMtype on each call, together with the page head of the example
    // report.
    m_view->setHtml(analyseFAMtype(reportFormsContext(m_p), index, m_counts, ReportExample::pageHead()));
}

// --- TEditFAMrelationsForm ---

TEditFAMrelationsForm::TEditFAMrelationsForm(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : TsettingsDialog(p, std::move(markOutdated), parent), m_model(reportFormsContext(p))
{
    setWindowTitle(tx("FAMeditorCaption", "FAM types and conditions editor"));
    // Both companions get this form's parent, not the form, so they are separate windows that
    // hideEvent closes with it.
    m_overview = new TPhraseDefForm(p, parent);
    m_analysis = new TFAManalysisForm(p, parent);
    auto *content = new QWidget(this);
    auto *columns = new QHBoxLayout(content);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    left->addWidget(new QLabel(tx("FAMdescriptionList", "Description of relationship in gedcom")));
    m_list = new QListWidget(content);
    m_list->installEventFilter(this);
    left->addWidget(m_list, 1);
    left->addWidget(new QLabel(tx("FAMlistKeys", "Ins to add, Del to delete, Ctrl+Ins to edit name")));
    m_limit = new QCheckBox(tx("LimitToThisGedcom", "Limit list to current gedcom relationships"), content);
    left->addWidget(m_limit);
    auto *moves = new QHBoxLayout;
    auto *up = new QPushButton(tx("MoveUp", "Move up"), content);
    auto *down = new QPushButton(tx("MoveDown", "Move down"), content);
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addWidget(new QLabel(tx("TopDownHint", "Nb: Applicability is checked top-down")));
    moves->addStretch(1);
    left->addLayout(moves);
    m_formal = new QCheckBox(tx("RelationshipFormal", "Relationship is formal"), content);
    right->addWidget(m_formal);
    right->addWidget(new QLabel(tx("ConventionForRelationship", "Phrasing convention for this relationship")));
    m_convention = new QComboBox(content);
    right->addWidget(m_convention);
    auto *conditionsLabel = new QLabel(tx("ConditionsLabel", "Selected relationship is detected in gedcom when following conditions are met"));
    conditionsLabel->setWordWrap(true);
    right->addWidget(conditionsLabel);
    m_conditions = new QTextBrowser(content);
    m_conditions->setOpenLinks(false);
    m_conditions->installEventFilter(this);
    right->addWidget(m_conditions, 1);
    auto *conditionKeys = new QLabel(tx("ConditionKeys", "Use Ins to add condition; click a condition to edit; edit and blank to remove"));
    conditionKeys->setWordWrap(true);
    right->addWidget(conditionKeys);
    auto *actions = new QHBoxLayout;
    auto *analyse = new QPushButton(tx("Analyze", "Analyze"), content);
    auto *overview = new QPushButton(tx("Overview", "Overview"), content);
    auto *phrases = new QPushButton(tx("EditPhrases", "Edit phrases"), content);
    actions->addWidget(analyse);
    actions->addWidget(overview);
    actions->addWidget(phrases);
    actions->addStretch(1);
    right->addLayout(actions);

    m_model.changed = [this] {
        // The next report finds each family's situation anew.
        m_p.famSituations.ResetPhraseIndices();
    };
    // display and showSelected set m_filling while they rebuild, so the currentRowChanged and
    // toggled signals they cause do not feed back into the model.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_model.selectRow(row);
        showSelected();
    });
    connect(m_limit, &QCheckBox::toggled, this, [this](bool on) {
        // A new limit can drop the selected situation from the list, so the selection is cleared
        // before redisplaying.
        m_model.limitToThisGedcom = on;
        m_model.selectSituation(nullptr);
        display();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        m_model.moveUp();
        display();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        m_model.moveDown();
        display();
    });
    connect(m_formal, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_model.setFormal(on);
        showSelected();
    });
    connect(m_convention, &QComboBox::activated, this, [this](int i) {
        // chooseConvention returns the convention actually kept, which may differ from the pick;
        // the box then shows that one without firing again.
        const QString kept = m_model.chooseConvention(m_convention->itemText(i));
        QSignalBlocker block(m_convention);
        m_convention->setCurrentIndex(m_convention->findText(kept, Qt::MatchFixedString));
    });
    connect(m_conditions, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Links on the conditions page go to the model as text, and the whole form is redisplayed
        // after each.
        m_model.followLink(url.toString());
        display();
    });
    connect(analyse, &QPushButton::clicked, this, [this] {
        if (!m_model.selected())
            return;
        m_analysis->show();
        m_analysis->raise();
        // The analysis window opens only for a selected situation, showing it by its index in the
        // program's situations.
        m_analysis->showFAM(m_p.famSituations.indexOf(m_model.selected()));
    });
    connect(overview, &QPushButton::clicked, this, [this] {
        m_overview->show();
        m_overview->raise();
    });
    connect(phrases, &QPushButton::clicked, this, [this] {
        if (editPhrases)
            editPhrases(m_convention->currentText());
    });
    protocol().afterRestore = [this] {
        m_model.selectSituation(nullptr);
        display();
    };
    finishLayout(content);
    resize(760, 520);
}

void TEditFAMrelationsForm::display()
{
    // The model recomputes first. Then the list and the convention names are rebuilt under
    // m_filling, and showSelected reads the selection back.
    m_model.display();
    m_filling = true;
    m_list->clear();
    m_list->addItems(m_model.rowTexts());
    m_list->setCurrentRow(m_model.selectedRow());
    m_convention->clear();
    m_convention->addItems(m_model.conventionNames());
    m_filling = false;
    showSelected();
}

void TEditFAMrelationsForm::showSelected()
{
    const TfamSituation *s = m_model.selected();
    m_filling = true;
    m_formal->setChecked(s && s->formal);
    // No situation, or a convention missing from the box, gives index -1, which leaves the box
    // empty.
    m_convention->setCurrentIndex(s ? m_convention->findText(s->convention, Qt::MatchFixedString) : -1);
    m_filling = false;
    m_conditions->setHtml(ReportExample::pageHead() + m_model.conditionsPage());
    // The analysis follows the selection only while its window shows.
    if (s && m_analysis->isVisible())
        m_analysis->showFAM(m_p.famSituations.indexOf(s));
}

bool TEditFAMrelationsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the situation list or the conditions page are handled here.
    if (event->type() != QEvent::KeyPress || (watched != m_list && watched != m_conditions))
        return TsettingsDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_conditions) {
        if (key->key() != Qt::Key_Insert)
            return TsettingsDialog::eventFilter(watched, event);
        m_model.insertCondition();
    } else if (key->key() == Qt::Key_Insert && (key->modifiers() & Qt::ControlModifier)) {
        m_model.renameSelected();
    } else if (key->key() == Qt::Key_Insert) {
        m_model.insertNew();
    } else if (key->key() == Qt::Key_Delete) {
        m_model.deleteSelected();
    } else {
        return TsettingsDialog::eventFilter(watched, event);
    }
    display();
    return true;
}

void TEditFAMrelationsForm::hideEvent(QHideEvent *event)
{
    // A minimised window is hidden by the system: its companions stay.
    if (!event->spontaneous()) {
        m_overview->close();
        m_analysis->close();
    }
    TsettingsDialog::hideEvent(event);
}

QDialog *TEditFAMrelationsForm::overviewWindow() const { return m_overview; }

QDialog *TEditFAMrelationsForm::analysisWindow() const { return m_analysis; }

// --- TEditINDIform ---

TEditINDIform::TEditINDIform(Program &p, std::function<void()> markOutdated, QWidget *parent)
    : TsettingsDialog(p, std::move(markOutdated), parent)
{
    setWindowTitle(tx("EditINDICaption", "Edit INDI conditions"));
    auto *group = new QGroupBox(tx("DetectStillborn", "Detect STILLBORN"), this);
    auto *layout = new QFormLayout(group);
    // setStillBornRule may change what was typed, so the edits then show the stored tag and value.
    // Both edits call this store, so finishing either stores both.
    const auto store = [this] {
        setStillBornRule(m_p.globals, m_tag->text(), m_value->text());
        m_tag->setText(m_p.globals.STILLBORNtag);
        m_value->setText(m_p.globals.STILLBORNvalue);
    };
    m_tag = storedEdit(group, [store](const QString &) { store(); });
    m_value = storedEdit(group, [store](const QString &) { store(); });
    layout->addRow(tx("INDItag", "INDI tag:"), m_tag);
    layout->addRow(tx("ContainsString", "Contains string:"), m_value);
    finishLayout(group);
    // This form has no example report, so Show is hidden.
    showButton()->hide();
}

void TEditINDIform::fill()
{
    m_tag->setText(m_p.globals.STILLBORNtag);
    m_value->setText(m_p.globals.STILLBORNvalue);
}

// --- TreportSettingsWindows ---

TreportSettingsWindows::TreportSettingsWindows(Program &p, QWidget *mainWindow, std::function<void()> markOutdated)
    : QObject(mainWindow), m_p(p), m_main(mainWindow), m_markOutdated(std::move(markOutdated))
{
}

// Creates the form on first use and sets the two hooks every form shares; later calls return the
// existing form unchanged.
template <class Form> Form *TreportSettingsWindows::make(Form *&slot)
{
    if (!slot) {
        slot = new Form(m_p, m_markOutdated, m_main);
        slot->showExample = [this] {
            // Show opens the example window, creating it if needed, and raises and refreshes it.
            example()->show();
            example()->raise();
            example()->updateExample();
        };
        slot->closed = [this] {
            // The example closes with its form, unless the layout window still shows.
            if (m_example && !(m_layout && m_layout->isVisible()) && !(m_spec && m_spec->isVisible()))
                m_example->close();
        };
    }
    return slot;
}

TReportExmpForm *TreportSettingsWindows::example()
{
    // The example window is made on first use and then kept.
    if (!m_example)
        m_example = new TReportExmpForm(m_p, m_main);
    return m_example;
}

void TreportSettingsWindows::refreshExample()
{
    // Before the example exists there is nothing to refresh.
    if (m_example)
        m_example->updateExample();
}

TReportLayoutForm *TreportSettingsWindows::layout()
{
    // The layout form's hooks are set only once, when it is created.
    if (!m_layout) {
        make(m_layout);
        m_layout->model().changed = [this] { refreshExample(); };
        m_layout->editDictionary = [this](TdicType type) { openDictionary(type); };
        m_layout->languageChosen = [this] {
            // The FAM situations were read anew: the FAM editor holds none of the old ones.
            if (m_fam)
                m_fam->model().selectSituation(nullptr);
            // Only visible forms refill now. Hidden ones fill at their next show, since the
            // showEvent of TsettingsDialog calls fill.
            for (TsettingsDialog *form : std::initializer_list<TsettingsDialog *>{m_spec, m_fam, m_dictionary, m_indi})
                if (form && form->isVisible())
                    form->refill();
        };
    }
    return m_layout;
}

TReportSpecForm *TreportSettingsWindows::spec()
{
    if (!m_spec) {
        make(m_spec);
        m_spec->model().changed = [this] { refreshExample(); };
        // Added, renamed or deleted conventions reach the FAM editor's convention box, but only
        // while that editor shows.
        m_spec->model().conventionsChanged = [this] {
            if (m_fam && m_fam->isVisible())
                m_fam->display();
        };
        m_spec->showMessage = [this](const QString &message) { QMessageBox::information(m_spec, m_spec->windowTitle(), message); };
        m_spec->confirm = [this](const QString &question) {
            return QMessageBox::question(m_spec, m_spec->windowTitle(), question) == QMessageBox::Yes;
        };
        m_spec->ask = [this](const QString &caption, const QString &prompt, const QString &proposal) {
            return askText(m_spec, caption, prompt, proposal);
        };
        // Runs the new-convention dialog modally over the phrase form and reports whether a
        // convention was added; the Ins handler then refills the list.
        m_spec->newConvention = [this] {
            TNewConventionForm dialog(*m_spec, m_p.ui, m_spec);
            dialog.prepare();
            const bool added = dialog.exec() == QDialog::Accepted;
            m_spec->activateWindow();
            return added;
        };
    }
    return m_spec;
}

TDictionaryForm *TreportSettingsWindows::dictionary()
{
    if (!m_dictionary) {
        make(m_dictionary);
        m_dictionary->model().changed = [this] { refreshExample(); };
        // Gives the persons of the current tableau's nodes, skipping nodes without a person; with
        // no tableau the list is empty.
        m_dictionary->model().chartPersons = [this] {
            std::vector<const Tindividual *> persons;
            if (const TtableauArea *t = m_p.currentTableau)
                for (int i = 0; i < t->Nodes.count(); ++i)
                    if (const Tindividual *person = t->Nodes.at(i)->reference)
                        persons.push_back(person);
            return persons;
        };
    }
    return m_dictionary;
}

void TreportSettingsWindows::openDictionary(TdicType type)
{
    Tglobals &g = m_p.globals;
    // Any type other than OCCU or PLAC selects the NOTE set.
    Tdictionaries &set = type == dictOCCU ? g.OCCUdictionaries : type == dictPLAC ? g.PLACdictionaries : g.NOTEdictionaries;
    set.SetCurrent(g.dialect);
    TDictionaryForm *form = dictionary();
    form->setup(type, g.dialect, set.currentBook());
    form->show();
    form->raise();
}

TEditFAMrelationsForm *TreportSettingsWindows::famRelations()
{
    if (!m_fam) {
        make(m_fam);
        m_fam->model().ask = [this](const QString &caption, const QString &prompt, const QString &proposal) {
            return askText(m_fam, caption, prompt, proposal);
        };
        // The model's changed hook from the form's constructor, which resets the phrase indices,
        // is kept and runs before the example refresh.
        const auto reset = m_fam->model().changed;
        m_fam->model().changed = [this, reset] {
            reset();
            refreshExample();
        };
        // Edit phrases opens the phrase form on its FAM tab with the convention shown in the FAM
        // editor.
        m_fam->editPhrases = [this](const QString &convention) {
            spec()->show();
            spec()->raise();
            spec()->showConvention(convention);
        };
    }
    return m_fam;
}

// This form needs only the shared hooks that make sets.
TEditINDIform *TreportSettingsWindows::indiConditions() { return make(m_indi); }
