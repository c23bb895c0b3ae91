/*
 * The layout window of a tableau: a non-modal tool window with four tab pages (labels, web,
 * colours, sizes) whose controls are built once in the constructor and whose every change goes
 * straight into TpresentationModel. fill() copies the model's tableau and globals into the
 * controls with m_filling set, so the change handlers ignore what fill itself emits; fillEnabled,
 * fillSplit, fillPicture and fillSamples refresh single parts after a change. showFor binds a
 * tableau and fills, and OK, Undo or closing the frame end the session through the model. Captions
 * are not set where the widgets are built: each widget carries a catalogue key in its "key"
 * property, which applyTexts looks up in TUI.
 */
#include "tableau/forms/presentation_form.h"

#include "foundation/ui_text.h"
#include "settings/globals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using M = TpresentationModel;

// Builds the colour from the packed value's red, green and blue channels, so the result is always
// opaque.
QColor qColor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }

// Besides filling the button with the colour, picks readable caption text by lightness (0–255): a
// dark navy below 128 gets white text, a yellow above it black.
void paintButton(QPushButton *button, Colors::Color c)
{
    const QColor color = qColor(c);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                              .arg(color.name(), color.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

// A group box whose caption comes from the catalogue key `key`.
QGroupBox *group(QWidget *parent, const char *key)
{
    auto *box = new QGroupBox(parent);
    // applyTexts finds the box by this property; without it the box keeps an empty caption.
    box->setProperty("key", key);
    return box;
}

// Tags any widget with a catalogue key for applyTexts and an object name, and hands the same
// pointer back so a `new` can be wrapped in one expression.
template <typename W>
W *keyed(W *widget, const char *key, const char *name)
{
    widget->setProperty("key", key);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// labelKeys and labelNames are parallel and indexed by the M::Label value 0–5; buildLabelsPage,
// fill and fillEnabled all count on six entries in this order.
const char *const labelKeys[] = {"LayoutTitle", "LayoutHomeLink", "LayoutInfoLink", "LayoutTextLink", "LayoutStart", "LayoutOutline"};
const char *const labelNames[] = {"TitleCB", "HomeLinkCB", "InfoLinkCB", "TextLinkCB", "StartCB", "OutlineCB"};
// Indexed by M::ColorSlot; pickColor also uses colorKeys[slot] as the catalogue key of the colour
// dialog's title.
const char *const colorKeys[] = {"LayoutBackground", "LayoutMale", "LayoutFemale", "LayoutMarriage", "LayoutLeaves", "LayoutStem"};
const char *const colorNames[] = {"ColorPanel", "MaleBox", "FemaleBox", "MarriageBox", "LeavesBox", "StemBox"};
// The index is the TframeSetup value, used as the radio button id and read back in fill.
const char *const bindingKeys[] = {"BindingFrames", "BindingNewWindow", "BindingSameWindow", "BindingIntegrate"};
// The hyperlink styles are the names of the programs whose links the pages imitate: not translated.
const char *const hyperlinkStyles[] = {"Tellavine", "Legacy", "GeneWeb", "PRO-GEN", "Ancestrologie", "HAZAdata"};

} // namespace

// Qt::Tool with setModal(false) lets the window stay open beside the chart. The four pages are
// created empty and keyed first, then built by index, so the builders depend on this page order.
TPresentationForm::TPresentationForm(std::unique_ptr<TpresentationModel> model, const TUI &ui, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_model(std::move(model)), m_ui(ui)
{
    setObjectName(QStringLiteral("PresentationForm"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("LayoutPages"));
    layout->addWidget(m_pages);
    // These keys also name the tabs, through the loop over the pages in applyTexts.
    const char *pageKeys[] = {"LayoutPageLabels", "LayoutPageWeb", "LayoutPageColors", "LayoutPageSizes"};
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget(m_pages);
        page->setProperty("key", pageKeys[i]);
        m_pages->addTab(page, QString());
    }
    buildLabelsPage(m_pages->widget(0));
    buildWebPage(m_pages->widget(1));
    buildColorsPage(m_pages->widget(2));
    buildSizesPage(m_pages->widget(3));

    auto *buttons = new QHBoxLayout;
    m_import = keyed(new QPushButton(this), "LayoutImport", "ImportButton");
    // The Import button is shown only when the settings model reports import as available.
    m_import->setVisible(TsettingsFormModel::importAvailable());
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    m_show = keyed(new QPushButton(this), "LayoutShow", "ShowButton");
    m_undo = keyed(new QPushButton(this), "LayoutUndo", "UndoButton");
    m_ok = keyed(new QPushButton(this), "LayoutOK", "OKButton");
    // Default button, so Enter in a field ends the session through okClick.
    m_ok->setDefault(true);
    for (QPushButton *b : {m_show, m_undo, m_ok})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TPresentationForm::okClick);
    connect(m_undo, &QPushButton::clicked, this, &TPresentationForm::undoClick);
    // Show only calls the model's refresh callback when one is set; the window stays open and
    // nothing is stored.
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (m_model->refresh)
            m_model->refresh();
    });
    // Lets the model have the controls refilled after it restores values, so the window never
    // shows stale settings.
    m_model->afterRestore = [this] { fill(); };
    // Runs last because it needs every keyed widget and the generations, colour-explain and
    // hyperlink lists to exist already.
    applyTexts();
}

TPresentationForm::~TPresentationForm() = default;

// An editable list of preset values: whatever text is typed or picked goes to the model as text,
// and the samples are redrawn because width, height and font size shape them. The caller sets the
// object name.
QComboBox *TPresentationForm::numberCombo(M::Number number, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    // The presets come from the model; editable, the field also takes values not in the list.
    combo->addItems(M::numberItems(number));
    combo->setMinimumContentsLength(4);
    connect(combo, &QComboBox::currentTextChanged, this, [this, number](const QString &text) {
        if (m_filling)
            return;
        m_model->setNumberText(number, text);
        fillSamples();
    });
    return combo;
}

// One check box per M::Label: the lambda captures i, so box i always writes label i.
void TPresentationForm::buildLabelsPage(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    auto *labels = group(page, "LayoutLabels");
    auto *labelLayout = new QVBoxLayout(labels);
    for (int i = 0; i < 6; ++i) {
        auto *box = keyed(new QCheckBox(labels), labelKeys[i], labelNames[i]);
        labelLayout->addWidget(box);
        m_labelBoxes << box;
        // fill() calls setChecked, which emits toggled; without the m_filling guard, filling would
        // write every value straight back into the model.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_filling)
                m_model->setLabelShown(M::Label(i), on);
        });
    }
    labelLayout->addStretch(1);
    layout->addWidget(labels, 0, 0, 2, 1);

    auto *chart = group(page, "LayoutChart");
    auto *form = new QFormLayout(chart);
    m_generations = new QComboBox(chart);
    m_generations->setObjectName(QStringLiteral("GenerationsCombo"));
    m_generations->setMaxVisibleItems(20);
    // The list index is handed to the model as the generation setting; the items themselves are
    // filled later by applyTexts.
    connect(m_generations, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling)
            m_model->setGenerations(index);
    });
    auto *generationsLabel = keyed(new QLabel(chart), "LayoutGenerations", "GenerationsLabel");
    form->addRow(generationsLabel, m_generations);
    m_colorExplain = new QComboBox(chart);
    m_colorExplain->setObjectName(QStringLiteral("ColorExplainCombo"));
    // Three empty items keep the indices 0, 1 and 2 in place until applyTexts gives them text; the
    // index is the ColorNodeStyle sent to the model.
    m_colorExplain->addItems({QString(), QString(), QString()});
    connect(m_colorExplain, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            m_model->setColorNodeStyle(index);
    });
    form->addRow(keyed(new QLabel(chart), "LayoutColorExplain", "ColorExplainLabel"), m_colorExplain);
    m_maxNodes = numberCombo(M::nMaxNodes, chart);
    m_maxNodes->setObjectName(QStringLiteral("maxConnectingNodesCombo"));
    form->addRow(keyed(new QLabel(chart), "LayoutMaxNodes", "maxConnectingNodesLabel"), m_maxNodes);
    m_trace = new QLineEdit(chart);
    m_trace->setObjectName(QStringLiteral("TracePersonEdit"));
    m_trace->setMaximumWidth(120);
    // The model's setTraceID returns the text to show, so the field ends up with what the model
    // accepted rather than what was typed; nothing happens while tracing is disabled.
    connect(m_trace, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling && m_model->traceEnabled())
            m_trace->setText(m_model->setTraceID(m_trace->text()));
    });
    form->addRow(keyed(new QLabel(chart), "LayoutTracePerson", "TracePersonLabel"), m_trace);
    layout->addWidget(chart, 0, 1);

    auto *lines = group(page, "LayoutLines");
    auto *linesLayout = new QVBoxLayout(lines);
    m_probandStyle = new QButtonGroup(this);
    auto *styleRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *button = keyed(new QRadioButton(lines), i == 0 ? "LayoutAlone" : "LayoutSiblings", i == 0 ? "ProbandAlone" : "ProbandSiblings");
        m_probandStyle->addButton(button, i);
        styleRow->addWidget(button);
    }
    styleRow->addStretch(1);
    linesLayout->addLayout(styleRow);
    // idClicked is emitted only for clicks, not for the setChecked in fill, so this handler needs
    // no m_filling guard; id 0 is alone and 1 siblings.
    connect(m_probandStyle, &QButtonGroup::idClicked, this,
            [this](int id) { m_model->change([id](TtableauArea &t) { t.ProbandStyle = TprobandStyle(id); }); });
    m_maleLines = keyed(new QCheckBox(lines), "LayoutMaleLines", "MaleLinesCB");
    m_nameTree = keyed(new QCheckBox(lines), "LayoutNameTree", "NameTreeCB");
    m_kinship = keyed(new QCheckBox(lines), "LayoutKinshipTable", "KinshipTableCB");
    for (QCheckBox *box : {m_maleLines, m_nameTree, m_kinship})
        linesLayout->addWidget(box);
    connect(m_maleLines, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_model->change([on](TtableauArea &t) { t.maleLinesOnly = on; });
    });
    connect(m_nameTree, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_model->change([on](TtableauArea &t) { t.highlightNameTree = on; });
    });
    connect(m_kinship, &QCheckBox::toggled, this, [this](bool on) {
        // Unlike the two boxes above, this writes the field directly on the tableau rather than
        // through change().
        if (!m_filling)
            m_model->tableau()->KinshipTable = on; // read when the pages are written
    });
    layout->addWidget(lines, 1, 1);
    // The empty stretching row 2 keeps the groups at the top of the page.
    layout->setRowStretch(2, 1);
}

void TPresentationForm::buildWebPage(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    auto *links = group(page, "LayoutHyperlinks");
    auto *linksLayout = new QVBoxLayout(links);
    m_hyperlinks = new QComboBox(links);
    m_hyperlinks->setObjectName(QStringLiteral("HyperlinksCombo"));
    for (const char *style : hyperlinkStyles)
        m_hyperlinks->addItem(QLatin1String(style));
    m_hyperlinks->addItem(QString()); // no links, from the catalogue
    // index >= 0 skips the -1 a combo box reports when it has no current item.
    connect(m_hyperlinks, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            m_model->tableau()->HyperlinkStyle = index; // the pages only: no redrawing
    });
    linksLayout->addWidget(m_hyperlinks);
    m_hideLinkColor = keyed(new QCheckBox(links), "LayoutHideLinkColor", "HideLinkColorCB");
    connect(m_hideLinkColor, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_model->tableau()->hideLinkColor = on;
    });
    linksLayout->addWidget(m_hideLinkColor);
    layout->addWidget(links, 0, 0);

    auto *binding = group(page, "LayoutBinding");
    binding->setObjectName(QStringLiteral("BindingRG"));
    auto *bindingLayout = new QVBoxLayout(binding);
    m_binding = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *button = keyed(new QRadioButton(binding), bindingKeys[i], "BindingButton");
        m_binding->addButton(button, i);
        bindingLayout->addWidget(button);
    }
    // Switching the binding changes which split controls apply, so the enabled states are
    // refreshed at once.
    connect(m_binding, &QButtonGroup::idClicked, this, [this](int id) {
        m_model->setFrameSetup(TframeSetup(id));
        fillEnabled();
    });
    layout->addWidget(binding, 1, 0);

    auto *split = group(page, "LayoutFrameSplit");
    split->setObjectName(QStringLiteral("FrameSplitGB"));
    auto *splitLayout = new QVBoxLayout(split);
    m_splitOrientation = new QButtonGroup(this);
    auto *orientationRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // Both buttons share one object name; id 0 is row-wise and 1 column-wise, matching fill,
        // which maps FrameOrientation 0 to button 0 and any other value to 1.
        auto *button = keyed(new QRadioButton(split), i == 0 ? "LayoutRowWise" : "LayoutColumnWise", "FrameSplitRG");
        m_splitOrientation->addButton(button, i);
        orientationRow->addWidget(button);
    }
    splitLayout->addLayout(orientationRow);
    // A new orientation changes the bar's range, direction and marks, so fillSplit rebuilds them.
    connect(m_splitOrientation, &QButtonGroup::idClicked, this, [this](int id) {
        m_model->setOrientation(id);
        fillSplit();
    });
    // Ticks and the page step both every 10 units; range and orientation are set later by
    // fillSplit.
    m_split = new QSlider(Qt::Horizontal, split);
    m_split->setObjectName(QStringLiteral("FrameSplitTB"));
    m_split->setTickPosition(QSlider::TicksBelow);
    m_split->setTickInterval(10);
    m_split->setPageStep(10);
    // Filling the bar (whose range may not hold the stored split) writes nothing back.
    connect(m_split, &QSlider::valueChanged, this, [this](int value) {
        if (!m_filling)
            m_model->userMovedSplit(value);
    });
    // Holds the scale labels; fillSplit rebuilds them and places this widget in m_splitGrid beside
    // or below the bar.
    m_splitMarks = new QWidget(split);
    m_splitMarks->setObjectName(QStringLiteral("FrameSplitMarks"));
    m_splitGrid = new QGridLayout;
    m_splitGrid->addWidget(m_split, 0, 0);
    splitLayout->addLayout(m_splitGrid, 1);
    layout->addWidget(split, 0, 1, 2, 1);

    auto *picture = group(page, "LayoutPicture");
    auto *pictureLayout = new QGridLayout(picture);
    m_image = new QLineEdit(picture);
    m_image->setObjectName(QStringLiteral("ImageEdit"));
    // Only the file name is compared: with "C:/pics/tree.jpg" stored the field shows "tree.jpg",
    // and leaving it so keeps the stored folder, while typing "other.png" stores just "other.png".
    connect(m_image, &QLineEdit::editingFinished, this, [this] {
        if (m_filling)
            return;
        // The field shows the file name; a folder typed with it is taken as typed.
        const QString typed = m_image->text().trimmed();
        if (typed != QFileInfo(m_model->tableau()->bgPicture).fileName())
            m_model->change([typed](TtableauArea &t) { t.bgPicture = typed; });
        // Refilled even when nothing changed, so the field and the folder line show the stored
        // path in their usual form.
        fillPicture();
    });
    m_browse = keyed(new QPushButton(picture), "LayoutBrowse", "ImageBrowseButton");
    m_clear = keyed(new QPushButton(picture), "LayoutClear", "ClearButton");
    connect(m_browse, &QPushButton::clicked, this, &TPresentationForm::browsePicture);
    // Clearing empties the stored path; fillPicture then empties the field and the folder line.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_model->change([](TtableauArea &t) { t.bgPicture.clear(); });
        fillPicture();
    });
    m_imageFolder = new QLabel(picture);
    m_imageFolder->setObjectName(QStringLiteral("ImageFolder"));
    m_watermark = keyed(new QCheckBox(picture), "LayoutWatermark", "WatermarkCheckBox");
    connect(m_watermark, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_model->tableau()->watermarkPicture = on;
    });
    pictureLayout->addWidget(m_image, 0, 0);
    pictureLayout->addWidget(m_browse, 0, 1);
    pictureLayout->addWidget(m_clear, 0, 2);
    pictureLayout->addWidget(m_imageFolder, 1, 0, 1, 3);
    pictureLayout->addWidget(m_watermark, 2, 0, 1, 3);
    // The picture group spans both columns below the links, binding and split groups.
    layout->addWidget(picture, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
}

// Six colour buttons in three rows of two: i / 2 is the row and i % 2 the column, so i = 3 lands
// at row 1, column 1; the slot is always the index.
void TPresentationForm::buildColorsPage(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    for (int i = 0; i < 6; ++i) {
        auto *button = keyed(new QPushButton(page), colorKeys[i], colorNames[i]);
        button->setMinimumSize(140, 40);
        layout->addWidget(button, i / 2, i % 2);
        m_colorButtons << button;
        connect(button, &QPushButton::clicked, this, [this, i] { pickColor(M::ColorSlot(i)); });
    }
    layout->setRowStretch(3, 1);
}

// The rows table builds the six number fields in a fixed order; with the font size appended last,
// m_numbers index 0–6 must match the numbers arrays in fill and fillEnabled.
void TPresentationForm::buildSizesPage(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    auto *boxes = group(page, "LayoutBoxes");
    auto *boxForm = new QFormLayout(boxes);
    auto *spacing = group(page, "LayoutSpacing");
    auto *spacingForm = new QFormLayout(spacing);
    auto *margins = group(page, "LayoutMargins");
    auto *marginForm = new QFormLayout(margins);
    const struct {
        M::Number number;
        QFormLayout *form;
        QWidget *parent;
        const char *key, *name;
    } rows[] = {{M::nBoxWidth, boxForm, boxes, "LayoutWidth", "BoxWidthCB"},
                {M::nBoxHeight, boxForm, boxes, "LayoutHeight", "BoxHeightCB"},
                {M::nHorSpace, spacingForm, spacing, "LayoutHorizontal", "horizSpaceCB"},
                {M::nVertSpace, spacingForm, spacing, "LayoutVertical", "vertSpaceCB"},
                {M::nLeftMargin, marginForm, margins, "LayoutLeft", "LeftMarginCB"},
                {M::nTopMargin, marginForm, margins, "LayoutTop", "TopMarginCB"}};
    for (const auto &row : rows) {
        QComboBox *combo = numberCombo(row.number, row.parent);
        combo->setObjectName(QLatin1String(row.name));
        // The caption label gets its key but an empty object name.
        row.form->addRow(keyed(new QLabel(row.parent), row.key, ""), combo);
        m_numbers << combo;
    }
    auto *font = group(page, "LayoutFont");
    auto *fontForm = new QFormLayout(font);
    m_font = new QFontComboBox(font);
    m_font->setObjectName(QStringLiteral("FontComboBox"));
    // Only the family name reaches the model; the size comes from its own field.
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
        if (m_filling)
            return;
        m_model->setFontName(f.family());
        fillSamples();
    });
    QComboBox *size = numberCombo(M::nFontSize, font);
    size->setObjectName(QStringLiteral("FontSizeComboBox"));
    // Appended after the six rows, so the font size is m_numbers[6].
    m_numbers << size;
    fontForm->addRow(keyed(new QLabel(font), "LayoutFontName", ""), m_font);
    fontForm->addRow(keyed(new QLabel(font), "LayoutFontSize", ""), size);

    auto *samples = new QHBoxLayout;
    // The sample boxes are sized, coloured and shown or hidden by fillSamples.
    m_maleSample = new QLabel(page);
    m_maleSample->setObjectName(QStringLiteral("MaleSample"));
    m_femaleSample = new QLabel(page);
    m_femaleSample->setObjectName(QStringLiteral("FemaleSample"));
    for (QLabel *sample : {m_maleSample, m_femaleSample}) {
        sample->setAlignment(Qt::AlignCenter);
        sample->setFrameShape(QFrame::Box);
        samples->addWidget(sample);
    }
    m_spacingSketch = new QLabel(page);
    m_spacingSketch->setObjectName(QStringLiteral("SpacingSketch"));
    samples->addWidget(m_spacingSketch);
    samples->addStretch(1);

    layout->addWidget(boxes, 0, 0);
    layout->addWidget(spacing, 0, 1);
    layout->addWidget(margins, 0, 2);
    layout->addWidget(font, 1, 0, 1, 3);
    layout->addLayout(samples, 2, 0, 1, 3);
    layout->setRowStretch(3, 1);
}

// Walks every descendant with a "key" property and sets its caption by widget type; keyed widgets
// of other types, such as the tab pages, get their text from the tab loop below.
void TPresentationForm::applyTexts()
{
    setWindowTitle(m_ui.getValue(QStringLiteral("TableauLayout")));
    for (QWidget *w : findChildren<QWidget *>()) {
        const QByteArray key = w->property("key").toByteArray();
        if (key.isEmpty())
            continue;
        const QString text = m_ui.getValue(QString::fromLatin1(key));
        if (auto *box = qobject_cast<QGroupBox *>(w))
            box->setTitle(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(text);
    }
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->setTabText(i, m_ui.getValue(QString::fromLatin1(m_pages->widget(i)->property("key").toByteArray())));
    // Clearing and refilling the generations list emits currentIndexChanged (-1, then 0), which
    // would otherwise store a generation count; the old m_filling is restored rather than set
    // false so a call made while filling keeps the guard.
    const bool filling = m_filling;
    m_filling = true;
    const int generations = m_generations->currentIndex();
    m_generations->clear();
    m_generations->addItems(M::generationItems(m_ui));
    m_generations->setCurrentIndex(generations);
    const char *explainKeys[] = {"Color/sex-node", "Color/sex-box", "Color/sex-not"};
    for (int i = 0; i < 3; ++i)
        m_colorExplain->setItemText(i, m_ui.getValue(QLatin1String(explainKeys[i])));
    // The last item of the hyperlink list is the "no links" entry added after the style names.
    m_hyperlinks->setItemText(m_hyperlinks->count() - 1, m_ui.getValue(QStringLiteral("LayoutNoLinks")));
    m_filling = filling;
}

// The model is bound and told first so fill reads the new tableau; raise and activateWindow bring
// an already open window to the front, as it is not modal.
void TPresentationForm::showFor(TtableauArea *tableau)
{
    m_model->setTableau(tableau);
    m_model->shown();
    fill();
    show();
    raise();
    activateWindow();
}

// With no tableau bound nothing is touched. The guard covers the whole copy and is dropped before
// the fill* helpers, which set it themselves where they need it.
void TPresentationForm::fill()
{
    TtableauArea *t = m_model->tableau();
    if (!t)
        return;
    m_filling = true;
    for (int i = 0; i < 6; ++i)
        m_labelBoxes[i]->setChecked(m_model->labelChecked(M::Label(i)));
    // Clamped into the list: NrOfGenerations 25 with 20 items selects index 19, and a negative one
    // index 0.
    m_generations->setCurrentIndex(qBound(0, t->NrOfGenerations, m_generations->count() - 1));
    // Styles 0 and 1 select their own item; any other stored value, for example 5, shows the third
    // item.
    m_colorExplain->setCurrentIndex(m_model->globals().ColorNodeStyle == 0 || m_model->globals().ColorNodeStyle == 1
                                        ? m_model->globals().ColorNodeStyle
                                        : 2);
    // psSiblings checks button 1; every other proband style shows as button 0.
    m_probandStyle->button(t->ProbandStyle == psSiblings ? 1 : 0)->setChecked(true);
    m_maleLines->setChecked(t->maleLinesOnly);
    m_nameTree->setChecked(t->highlightNameTree);
    m_kinship->setChecked(t->KinshipTable);
    m_trace->setText(m_model->traceID());
    m_hyperlinks->setCurrentIndex(qBound(0, t->HyperlinkStyle, m_hyperlinks->count() - 1));
    m_hideLinkColor->setChecked(t->hideLinkColor);
    // The frame setup is used as the button id directly, the same ids 0–3 given in buildWebPage.
    m_binding->button(int(t->fFrameSetup))->setChecked(true);
    m_splitOrientation->button(t->FrameOrientation == 0 ? 0 : 1)->setChecked(true);
    m_watermark->setChecked(t->watermarkPicture);
    const M::Number numbers[] = {M::nBoxWidth, M::nBoxHeight, M::nHorSpace, M::nVertSpace, M::nLeftMargin, M::nTopMargin, M::nFontSize};
    for (int i = 0; i < 7; ++i) {
        const QString value = m_model->numberText(numbers[i]);
        // findText gives -1 for a value that is not a preset; setEditText then still shows the
        // exact value, so "137" appears in the field with no list item selected.
        m_numbers[i]->setCurrentIndex(m_numbers[i]->findText(value));
        m_numbers[i]->setEditText(value);
    }
    m_maxNodes->setCurrentIndex(m_maxNodes->findText(m_model->numberText(M::nMaxNodes)));
    m_maxNodes->setEditText(m_model->numberText(M::nMaxNodes));
    m_font->setCurrentFont(QFont(t->fFontname));
    for (int i = 0; i < 6; ++i) {
        paintButton(m_colorButtons[i], m_model->color(M::ColorSlot(i)));
        // Each colour button is repainted from the model and hidden when its slot does not apply
        // to the tableau.
        m_colorButtons[i]->setVisible(m_model->colorShown(M::ColorSlot(i)));
    }
    m_filling = false;
    fillSplit();
    fillPicture();
    fillSamples();
    fillEnabled();
}

// Only enabled and visible states change here; values are left alone. The Show button stays
// visible when no gedcomLoaded callback is set and otherwise only while it returns true.
void TPresentationForm::fillEnabled()
{
    const TtableauRelevance &r = m_model->relevance();
    for (int i = 0; i < 6; ++i)
        m_labelBoxes[i]->setEnabled(m_model->labelEnabled(M::Label(i)));
    m_colorExplain->setEnabled(r.SexBoxRelevant);
    m_maxNodes->setEnabled(m_model->numberEnabled(M::nMaxNodes));
    for (QAbstractButton *b : m_probandStyle->buttons())
        b->setEnabled(r.ProbandStyleRelevant);
    m_maleLines->setEnabled(r.MaleLinesRelevant);
    m_nameTree->setEnabled(r.NameTreeRelevant);
    m_trace->setEnabled(m_model->traceEnabled());
    m_kinship->setEnabled(r.fKinshipTableOption);
    m_hyperlinks->setEnabled(r.HyperlinksRelevant);
    m_hideLinkColor->setEnabled(r.LinkColorRelevant);
    for (QAbstractButton *b : m_binding->buttons())
        b->setEnabled(r.HTMLbindingRelevant);
    // The orientation buttons, the bar and its marks are enabled or disabled together.
    const bool split = m_model->frameSplitEnabled();
    for (QAbstractButton *b : m_splitOrientation->buttons())
        b->setEnabled(split);
    m_split->setEnabled(split);
    m_splitMarks->setEnabled(split);
    const M::Number numbers[] = {M::nBoxWidth, M::nBoxHeight, M::nHorSpace, M::nVertSpace, M::nLeftMargin, M::nTopMargin, M::nFontSize};
    for (int i = 0; i < 7; ++i)
        m_numbers[i]->setEnabled(m_model->numberEnabled(numbers[i]));
    m_font->setEnabled(r.FontRelevant);
    m_show->setVisible(!gedcomLoaded || gedcomLoaded());
}

// setRange clamps the bar's value before setValue runs, and both emit valueChanged; the guard
// keeps either from reaching userMovedSplit.
void TPresentationForm::fillSplit()
{
    const M::SplitRange range = m_model->splitRange();
    m_filling = true;
    m_split->setOrientation(range.vertical ? Qt::Vertical : Qt::Horizontal);
    m_split->setRange(range.low, range.high);
    m_split->setValue(m_model->splitShown());
    m_split->setInvertedAppearance(range.vertical); // the top frame's share grows downwards
    // The marks spread along the bar, beside a vertical one and below a horizontal one.
    delete m_splitMarks->layout();
    for (QLabel *old : m_splitMarks->findChildren<QLabel *>())
        delete old;
    auto *marks = new QBoxLayout(range.vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, m_splitMarks);
    marks->setContentsMargins(0, 0, 0, 0);
    // A stretch between labels pushes the first and last to the ends: three marks give label,
    // stretch, label, stretch, label.
    for (int i = 0; i < range.marks.size(); ++i) {
        if (i > 0)
            marks->addStretch(1);
        marks->addWidget(new QLabel(range.marks[i], m_splitMarks));
    }
    // The marks move to row 0, column 1 beside a vertical bar, or to row 1, column 0 below a
    // horizontal one.
    m_splitGrid->removeWidget(m_splitMarks);
    m_splitGrid->addWidget(m_splitMarks, range.vertical ? 0 : 1, range.vertical ? 1 : 0);
    // The stretch goes to row 0 for a vertical bar so it fills the height, and to row 2 for a
    // horizontal one so the bar and marks stay at the top.
    m_splitGrid->setRowStretch(0, range.vertical ? 1 : 0);
    m_splitGrid->setRowStretch(2, range.vertical ? 0 : 1);
    m_split->setMinimumHeight(range.vertical ? 120 : 0);
    m_filling = false;
}

// The field shows only the file name; the folder line appears only when the stored path holds a
// separator: "pics/tree.jpg" gives field "tree.jpg" and folder "pics", plain "tree.jpg" no folder
// line.
void TPresentationForm::fillPicture()
{
    const QString picture = m_model->tableau()->bgPicture;
    const QFileInfo info(picture);
    m_filling = true;
    m_image->setText(picture.isEmpty() ? QString() : info.fileName());
    m_filling = false;
    const QString folder = picture.contains(u'/') || picture.contains(u'\\') ? info.path() : QString();
    const QString text = folder.isEmpty() ? QString() : m_ui.getValue(QStringLiteral("directory")) + QStringLiteral(": ") + folder;
    // Elided in the middle to the group's width less 24, but never narrower than 120 pixels; the
    // tooltip keeps the whole text.
    const int width = qMax(120, m_imageFolder->parentWidget()->width() - 24);
    m_imageFolder->setText(m_imageFolder->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
    m_imageFolder->setToolTip(text);
}

// Stored values are clamped for display only: width 10–400, height 6–200, font size 4–40, so a
// typed width of 5000 shows a 400-pixel sample.
void TPresentationForm::fillSamples()
{
    const TtableauArea *t = m_model->tableau();
    const Tglobals &g = m_model->globals();
    const QSize size(qBound(10, t->fBoxW, 400), qBound(6, t->fBoxH, 200));
    QFont font(t->fFontname);
    font.setPointSize(qBound(4, t->fFontsize, 40));
    const struct {
        QLabel *sample;
        Colors::Color color;
        const char *key;
    } samples[] = {{m_maleSample, g.MaleColor, "MalePerson"}, {m_femaleSample, g.FemaleColor, "FemalePerson"}};
    for (const auto &s : samples) {
        s.sample->setFixedSize(size);
        s.sample->setFont(font);
        s.sample->setText(m_ui.getValue(QLatin1String(s.key)));
        s.sample->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(qColor(s.color).name()));
        // Both samples are hidden unless sex boxes apply; the sketch is only drawn when row
        // spacings apply.
        s.sample->setVisible(m_model->relevance().SexBoxRelevant);
    }
    m_spacingSketch->setVisible(m_model->relevance().rowSpacings);
    if (m_model->relevance().rowSpacings)
        drawSpacingSketch();
}

void TPresentationForm::drawSpacingSketch()
{
    // The timelines' rows: the proband's line, the partner's line partnerSpacing lower with the
    // marriage band between them, and two sons' lines childSpacing apart below.
    const TtableauArea *t = m_model->tableau();
    // Both spacings are clamped to 2–60. With partner 20 and child 15 the pixmap is 260 by 80
    // pixels and the lines lie at y 10, 30, 45 and 60.
    const int partner = qBound(2, t->partnerSpacing, 60), child = qBound(2, t->childSpacing, 60);
    const int left = 10, right = 150, top = 10;
    QPixmap sketch(right + 110, top + partner + 2 * child + 20);
    sketch.fill(Qt::white);
    QPainter painter(&sketch);
    const auto line = [&](int y, const QColor &color, const char *key) {
        painter.setPen(QPen(color, 2));
        painter.drawLine(left, y, right, y);
        painter.setPen(Qt::black);
        // The caption sits right of the line, starting 8 pixels past its end, vertically centred
        // on it.
        painter.drawText(QRect(right + 8, y - 10, 100, 20), Qt::AlignVCenter | Qt::AlignLeft, m_ui.getValue(QLatin1String(key)));
    };
    // The marriage band runs from x 40 to 100 and stops one pixel short of both lines (height
    // partner − 2), so it never covers them.
    painter.fillRect(QRect(left + 30, top + 1, 60, partner - 2), qColor(m_model->globals().MarriageColor));
    line(top, Qt::black, "SketchProband");
    line(top + partner, Qt::gray, "SketchPartner");
    line(top + partner + child, Qt::black, "SketchYoungestSon");
    line(top + partner + 2 * child, Qt::black, "SketchOldestSon");
    // Painting is ended before the pixmap is handed to the label.
    painter.end();
    m_spacingSketch->setPixmap(sketch);
}

// A cancelled dialog returns an invalid colour and changes nothing. The button is repainted from
// the model's value read back, and the samples follow since they use the male and female colours.
void TPresentationForm::pickColor(M::ColorSlot slot)
{
    const Colors::Color now = m_model->color(slot);
    const QColor chosen = QColorDialog::getColor(qColor(now), this, m_ui.getValue(QLatin1String(colorKeys[slot])));
    if (!chosen.isValid())
        return;
    m_model->setColor(slot, Colors::rgb(chosen.red(), chosen.green(), chosen.blue()));
    paintButton(m_colorButtons[slot], m_model->color(slot));
    fillSamples();
}

// The choosePicture, outputFolder and confirm callbacks, when set, stand in for the file dialog,
// the output folder and the Yes/No question. An empty choice is a cancel; on an error the warning
// is shown and the old picture kept.
void TPresentationForm::browsePicture()
{
    const QString file = choosePicture ? choosePicture()
                                       : QFileDialog::getOpenFileName(this, m_ui.getValue(QStringLiteral("LayoutPicture")), QString(),
                                                                      QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp"));
    if (file.isEmpty())
        return;
    const QString folder = outputFolder ? outputFolder() : QString();
    const QString question = m_ui.getValue(QStringLiteral("DirectoryIssue"));
    // The question is captured by reference, which holds because place is called below while it is
    // still in scope.
    const auto ask = [this, &question] {
        return confirm ? confirm(question)
                       : QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
    };
    const BackgroundPictureChoice::Placed placed = BackgroundPictureChoice::place(file, folder, ask, m_ui);
    if (!placed.error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), placed.error);
        return;
    }
    m_model->change([&placed](TtableauArea &t) { t.bgPicture = placed.bgPicture; });
    fillPicture();
}

// The window is hidden, not destroyed, so the next showFor reuses it.
void TPresentationForm::okClick()
{
    m_model->ok();
    hide();
}

// Undo is left to the model; the window is hidden like after OK.
void TPresentationForm::undoClick()
{
    m_model->undo();
    hide();
}

// The model's ok runs only while the model reports itself active.
void TPresentationForm::closeEvent(QCloseEvent *event)
{
    // Closing by the frame keeps what was changed, as OK does.
    if (m_model->active())
        m_model->ok();
    QDialog::closeEvent(event);
}
