/*
 * Dialogs that edit a drawing label. TEditTxtForm holds the text, font, size, colour, style and
 * alignment controls. TEditFmtForm adds a hyperlink group and TEditBoxForm a legend-box shape
 * choice, each placed in the base form's m_extra area. Captions come from the UI catalogue through
 * applyTexts, with built-in English fallbacks. TlabelEditorWindows makes each form on first use,
 * and for every edit it sets texts, enables controls, loads values, runs the dialog modally and
 * stores the fields back into the label through LabelEditing. Some widgets are found again by
 * object name, so those names must stay as they are.
 */
#include "tableau/forms/edit_txt_form.h"

#include "foundation/ui_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString uiOr(const TUI &ui, const char *key, const char *fallback)
{
    const QString text = ui.getValue(QLatin1String(key));
    return text.isEmpty() || text == QLatin1String("???") ? QLatin1String(fallback) : text;
}

} // namespace

// The base constructor leaves all captions empty. A virtual applyTexts called here would not reach
// a derived override, so each derived constructor calls applyTexts itself after adding its
// controls.
TEditTxtForm::TEditTxtForm(const TUI &ui, QWidget *parent) : QDialog(parent), m_ui(ui)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    m_textGroup = new QGroupBox(this);
    auto *form = new QFormLayout(m_textGroup);
    m_title = new QLineEdit(m_textGroup);
    m_title->setObjectName(QStringLiteral("TitleEdit"));
    m_title->setMinimumWidth(320);
    form->addRow(m_title);
    m_font = new QFontComboBox(m_textGroup);
    m_font->setObjectName(QStringLiteral("FontCombo"));
    auto *fontLabel = new QLabel(m_textGroup);
    fontLabel->setObjectName(QStringLiteral("FontLabel"));
    form->addRow(fontLabel, m_font);
    auto *sizeRow = new QHBoxLayout;
    m_size = new QComboBox(m_textGroup);
    m_size->setObjectName(QStringLiteral("FontSizeCombo"));
    // An editable list lets the user type a size that is not in the list.
    m_size->setEditable(true);
    m_size->addItems(LabelEditing::fontSizes());
    m_size->setMinimumContentsLength(3);
    m_color = new QComboBox(m_textGroup);
    m_color->setObjectName(QStringLiteral("FontColorCombo"));
    m_color->addItems(LabelEditing::colorNames()); // colour names as the settings write them
    sizeRow->addWidget(m_size);
    auto *colorLabel = new QLabel(m_textGroup);
    colorLabel->setObjectName(QStringLiteral("ColorLabel"));
    sizeRow->addWidget(colorLabel);
    sizeRow->addWidget(m_color, 1);
    auto *sizeLabel = new QLabel(m_textGroup);
    sizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    form->addRow(sizeLabel, sizeRow);
    auto *styleRow = new QHBoxLayout;
    m_italic = new QCheckBox(m_textGroup);
    m_italic->setObjectName(QStringLiteral("ItalicCB"));
    m_bold = new QCheckBox(m_textGroup);
    m_bold->setObjectName(QStringLiteral("BoldCB"));
    styleRow->addWidget(m_bold);
    styleRow->addWidget(m_italic);
    styleRow->addStretch(1);
    form->addRow(styleRow);
    m_alignGroup = new QGroupBox(m_textGroup);
    m_alignGroup->setObjectName(QStringLiteral("AlignRG"));
    auto *alignRow = new QHBoxLayout(m_alignGroup);
    m_align = new QButtonGroup(this);
    // The button ids 0..2 equal tpLeft..tpRight, so setValues and values can convert between the
    // id and the alignment directly.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(m_alignGroup);
        m_align->addButton(button, i);
        alignRow->addWidget(button);
    }
    form->addRow(m_alignGroup);
    layout->addWidget(m_textGroup);
    // The derived forms add their groups into this widget's layout.
    m_extra = new QWidget(this);
    auto *extraLayout = new QVBoxLayout(m_extra);
    extraLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_extra);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("ClearButton"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    // Clear empties only the text field; the other settings stay.
    connect(m_clear, &QPushButton::clicked, m_title, &QLineEdit::clear);
    // Only OK accepts. Escape closes the dialog too, and edit reads the fields either way.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TEditTxtForm::applyTexts()
{
    setWindowTitle(uiOr(m_ui, "SpecifyTextLink", "Specify text and link"));
    m_textGroup->setTitle(uiOr(m_ui, "LabelTextToShow", "Text to show"));
    // These captions are not kept as members, so they are found by the object names set in the
    // constructor.
    findChild<QLabel *>(QStringLiteral("FontLabel"))->setText(uiOr(m_ui, "LabelFont", "Font"));
    findChild<QLabel *>(QStringLiteral("SizeLabel"))->setText(uiOr(m_ui, "LabelSize", "Size"));
    findChild<QLabel *>(QStringLiteral("ColorLabel"))->setText(uiOr(m_ui, "LabelColor", "Color"));
    m_italic->setText(uiOr(m_ui, "LabelItalic", "Italic"));
    m_bold->setText(uiOr(m_ui, "LabelBold", "Bold"));
    m_alignGroup->setTitle(uiOr(m_ui, "LabelAlign", "Align"));
    const char *alignKeys[] = {"LabelLeft", "LabelCenter", "LabelRight"};
    const char *alignTexts[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i)
        m_align->button(i)->setText(uiOr(m_ui, alignKeys[i], alignTexts[i]));
    m_ok->setText(uiOr(m_ui, "LabelOK", "OK"));
    m_clear->setText(uiOr(m_ui, "LabelClear", "Clear"));
}

void TEditTxtForm::setValues(const TlabelEditValues &v)
{
    m_title->setText(v.text);
    // The font box may show a different family when the stored font is not installed. Keeping both
    // names lets values() return the stored name when the user left the font alone: with "MS Sans
    // Serif" stored and a substitute shown, an untouched box gives back "MS Sans Serif".
    m_font->setCurrentFont(QFont(v.fontName));
    m_storedFont = v.fontName;
    m_shownFont = m_font->currentFont().family();
    // A size that is not in the list selects nothing (-1), but the edit text still shows it.
    m_size->setCurrentIndex(m_size->findText(v.fontSize));
    m_size->setEditText(v.fontSize);
    m_color->setCurrentIndex(m_color->findText(v.colorName)); // -1: none of the list
    m_bold->setChecked(v.bold);
    m_italic->setChecked(v.italic);
    m_align->button(int(v.alignment))->setChecked(true);
}

TlabelEditValues TEditTxtForm::values() const
{
    TlabelEditValues v;
    v.text = m_title->text();
    v.fontName = m_font->currentFont().family();
    if (v.fontName == m_shownFont)
        v.fontName = m_storedFont;
    v.fontSize = m_size->currentText();
    // When no colour in the list matches, the colour name is empty.
    v.colorName = m_color->currentIndex() >= 0 ? m_color->currentText() : QString();
    v.bold = m_bold->isChecked();
    v.italic = m_italic->isChecked();
    // With no button checked the id is -1, which the bound turns into tpLeft.
    v.alignment = TtextPosition(qBound(0, m_align->checkedId(), 2));
    return v;
}

void TEditTxtForm::EnableAll()
{
    // Enables every child widget, so restrictions applied for an earlier label do not carry over
    // to the next one.
    for (QWidget *w : findChildren<QWidget *>())
        w->setEnabled(true);
}

TEditFmtForm::TEditFmtForm(const TUI &ui, QWidget *parent) : TEditTxtForm(ui, parent)
{
    setObjectName(QStringLiteral("EditFmtForm"));
    m_linkGroup = new QGroupBox(m_extra);
    m_linkGroup->setObjectName(QStringLiteral("HyperlinkGroup"));
    auto *form = new QFormLayout(m_linkGroup);
    m_hyperlink = new QLineEdit(m_linkGroup);
    m_hyperlink->setObjectName(QStringLiteral("HyperlinkEdit"));
    form->addRow(m_hyperlink);
    m_tooltip = new QLineEdit(m_linkGroup);
    m_tooltip->setObjectName(QStringLiteral("TooltipEdit"));
    form->addRow(new QLabel(m_linkGroup), m_tooltip);
    m_linkWindow = new QComboBox(m_linkGroup);
    m_linkWindow->setObjectName(QStringLiteral("LinkWindowCombo"));
    // The texts before the first language load; applyTexts puts the catalogue's.
    m_linkWindow->addItems({QStringLiteral("New window"), QStringLiteral("Same window"), QStringLiteral("Same Frame")});
    form->addRow(new QLabel(m_linkGroup), m_linkWindow);
    m_extra->layout()->addWidget(m_linkGroup);
    // Sets the catalogue captions after the link group exists.
    applyTexts();
}

void TEditFmtForm::applyTexts()
{
    TEditTxtForm::applyTexts();
    m_linkGroup->setTitle(uiOr(m_ui, "LabelHyperlink", "Hyperlink"));
    // The hint's fallback is empty, so without a catalogue entry the field has no tooltip and no
    // placeholder.
    m_hyperlink->setToolTip(uiOr(m_ui, "LabelHyperlinkHint", ""));
    m_hyperlink->setPlaceholderText(uiOr(m_ui, "LabelHyperlinkHint", ""));
    // The hint says how to write a link: the field opens wide enough to show it whole.
    m_hyperlink->setMinimumWidth(m_hyperlink->fontMetrics().horizontalAdvance(m_hyperlink->placeholderText()) + 24);
    // The tooltip and link-window rows were given QLabel captions in the constructor, so the casts
    // find those labels.
    auto *form = static_cast<QFormLayout *>(m_linkGroup->layout());
    static_cast<QLabel *>(form->labelForField(m_tooltip))->setText(uiOr(m_ui, "LabelTooltip", "Tooltip"));
    static_cast<QLabel *>(form->labelForField(m_linkWindow))->setText(uiOr(m_ui, "LabelLinkWindow", "Link window"));
    const QStringList windows = LabelEditing::linkWindows(m_ui);
    for (int i = 0; i < 3; ++i)
        if (!windows[i].isEmpty() && windows[i] != QLatin1String("???"))
            m_linkWindow->setItemText(i, windows[i]);
}

void TEditFmtForm::setValues(const TlabelEditValues &v)
{
    TEditTxtForm::setValues(v);
    m_hyperlink->setText(v.hyperlink);
    m_tooltip->setText(v.tooltip);
    // Out-of-range window values select the nearest of the three items.
    m_linkWindow->setCurrentIndex(qBound(0, v.linkWindow, 2));
}

TlabelEditValues TEditFmtForm::values() const
{
    TlabelEditValues v = TEditTxtForm::values();
    v.hyperlink = m_hyperlink->text();
    v.tooltip = m_tooltip->text();
    v.linkWindow = m_linkWindow->currentIndex();
    return v;
}

void TEditFmtForm::EnableAll()
{
    TEditTxtForm::EnableAll();
    m_linkGroup->setEnabled(true);
}

// Each flag enables or disables one control. While the group itself is disabled, Qt keeps its
// fields disabled whatever their own flag says.
void TEditFmtForm::disableControls(const TlabelEditorControls &c)
{
    m_linkGroup->setEnabled(c.hyperlinkGroup);
    m_hyperlink->setEnabled(c.hyperlinkField);
    m_tooltip->setEnabled(c.tooltipField);
    m_linkWindow->setEnabled(c.linkWindowList);
}

TEditBoxForm::TEditBoxForm(const TUI &ui, QWidget *parent) : TEditTxtForm(ui, parent)
{
    setObjectName(QStringLiteral("EditBoxForm"));
    m_shapeGroup = new QGroupBox(m_extra);
    m_shapeGroup->setObjectName(QStringLiteral("BoxShapeRG"));
    auto *layout = new QVBoxLayout(m_shapeGroup);
    m_shape = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(m_shapeGroup);
        m_shape->addButton(button, i);
        layout->addWidget(button);
    }
    // A shape click is reported at once, so the drawing can change while the dialog is still open.
    connect(m_shape, &QButtonGroup::idClicked, this, [this](int id) {
        if (shapeChosen)
            shapeChosen(id);
    });
    m_extra->layout()->addWidget(m_shapeGroup);
    applyTexts();
}

void TEditBoxForm::applyTexts()
{
    TEditTxtForm::applyTexts();
    m_shapeGroup->setTitle(uiOr(m_ui, "LabelBoxShape", "Shape of sex indication box"));
    const char *keys[] = {"LabelShapeNode", "LabelShapeSquare", "LabelShapeNone"};
    const char *texts[] = {"Show as a tree node", "Show as a square", "Do not show"};
    for (int i = 0; i < 3; ++i)
        m_shape->button(i)->setText(uiOr(m_ui, keys[i], texts[i]));
}

void TEditBoxForm::setValues(const TlabelEditValues &v)
{
    TEditTxtForm::setValues(v);
    m_shape->button(qBound(0, v.boxShape, 2))->setChecked(true);
}

TlabelEditValues TEditBoxForm::values() const
{
    TlabelEditValues v = TEditTxtForm::values();
    // With no shape checked, shape 0 is returned.
    v.boxShape = qMax(0, m_shape->checkedId());
    return v;
}

void TEditBoxForm::EnableAll()
{
    TEditTxtForm::EnableAll();
    m_shapeGroup->setEnabled(true);
}

// colorNodeStyle is held by reference: shape choices write straight into the caller's integer.
TlabelEditorWindows::TlabelEditorWindows(const TUI &ui, int &colorNodeStyle, QWidget *parent)
    : m_ui(ui), m_colorNodeStyle(colorNodeStyle), m_parent(parent)
{
}

TlabelEditorWindows::~TlabelEditorWindows()
{
    delete m_text;
    delete m_box;
}

// Made on first use and reused for later labels.
TEditFmtForm &TlabelEditorWindows::textForm()
{
    if (!m_text)
        m_text = new TEditFmtForm(m_ui, m_parent);
    return *m_text;
}

TEditBoxForm &TlabelEditorWindows::boxForm()
{
    if (!m_box) {
        m_box = new TEditBoxForm(m_ui, m_parent);
        // Each click stores the shape into the shared style and redraws through refresh when that
        // hook is set.
        m_box->shapeChosen = [this](int shape) {
            m_colorNodeStyle = shape;
            if (refresh)
                refresh();
        };
    }
    return *m_box;
}

bool TlabelEditorWindows::edit(TdrawFormatTxt &label, Kind kind)
{
    TEditTxtForm *form = nullptr;
    // Text labels keep their own control restrictions. A legend box switches all four off, and the
    // same set is passed to store.
    TlabelEditorControls controls = label.disableControls();
    if (kind == ekBox) {
        form = &boxForm();
        controls = {false, false, false, false}; // a legend box has no link
    } else {
        form = &textForm();
    }
    // Captions are reapplied on every edit, then everything is enabled before the label's
    // restrictions are applied, in that order, so a restriction is not undone by EnableAll.
    form->applyTexts();
    form->EnableAll();
    if (kind != ekBox)
        static_cast<TEditFmtForm *>(form)->disableControls(controls);
    form->setValues(LabelEditing::load(label, m_colorNodeStyle, m_ui));
    // The runModal hook, when set, runs the form instead of exec.
    if (runModal)
        runModal(*form);
    else
        form->exec();
    // Closed by OK or Escape, the fields go back into the label.
    const TlabelEditValues chosen = form->values();
    LabelEditing::store(label, chosen, controls);
    if (stored)
        stored(label);
    // The chosen shape is written back after storing, and the drawing is redrawn when refresh is
    // set.
    if (kind == ekBox) {
        m_colorNodeStyle = chosen.boxShape;
        if (refresh)
            refresh();
    }
    return true;
}
