/*
 * Builds the check options dialog from two tables. Each switch row becomes a check box bound to a
 * Tglobals flag and placed on one of four tab pages, with age-list buttons beside some of them.
 * Every captioned widget is recorded with its UI key so that applyTexts can fill in the texts
 * after they load. Showing the window runs takeSettings, which copies the flags into the boxes and
 * takes a snapshot of the age lists. OK and Re-check write the enabled boxes and the explicit date
 * lines back to the globals; Cancel or closing puts back the age-list snapshot, since age formulas
 * change the globals as soon as they are entered.
 */
#include "checks/forms/check_options_form.h"

#include "foundation/ui_text.h"
#include "settings/globals.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// What stands beside a switch.
enum class Extra { none, marriageButton, birthButtons, daysButton, sameLine };

// One switch: its tab index into pageKeys (0 to 3), the flag name that also names the check box
// and its caption key, and the Tglobals flag it reads and writes.
struct SwitchRow {
    int page;
    const char *flag; // the caption's UI key is "Caption_" + flag
    bool Tglobals::*member;
    Extra extra;
};

// UI keys of the tab captions, indexed both by SwitchRow::page and by tab position in applyTexts.
const char *const pageKeys[4] = {"CheckPageLinks", "CheckPageDateFormats", "CheckPageDates", "CheckPageDubious"};

// Table order is the layout order. A sameLine row joins the line opened by the row just before it,
// even if its own page differs. It must never come first, because no line exists yet at that
// point.
const SwitchRow switchRows[] = {
    {0, "checkFAMC", &Tglobals::checkFAMC, Extra::none},
    {0, "checkFAMS", &Tglobals::checkFAMS, Extra::none},
    {0, "checkSEX", &Tglobals::checkSEX, Extra::none},
    {0, "checkCHIL", &Tglobals::checkCHIL, Extra::none},
    {0, "checkHUSBWIFE", &Tglobals::checkHUSBWIFE, Extra::none},
    {0, "checkHUSBWIFEsex", &Tglobals::checkHUSBWIFEsex, Extra::none},
    {0, "checkADOP", &Tglobals::checkADOP, Extra::none},
    {0, "checkForLoops", &Tglobals::checkForLoops, Extra::none},
    {0, "checkLooseEnds", &Tglobals::checkLooseEnds, Extra::none},
    {0, "checkPointers", &Tglobals::checkPointers, Extra::none},
    {1, "checkDATEformats", &Tglobals::checkDATEformats, Extra::none},
    {1, "suppressDATEformatExplicit", &Tglobals::suppressDATEformatExplicit, Extra::none},
    {2, "checkFUTUREdates", &Tglobals::checkFUTUREdates, Extra::none},
    {2, "checkBIRT", &Tglobals::checkBIRT, Extra::none},
    {2, "checkBAPT", &Tglobals::checkBAPT, Extra::none},
    {2, "checkDEAT", &Tglobals::checkDEAT, Extra::none},
    {2, "checkMARR", &Tglobals::checkMARR, Extra::marriageButton},
    {2, "checkMARRoverlp1", &Tglobals::checkMARRoverlp1, Extra::none},
    {2, "checkBIRTage", &Tglobals::checkBIRTage, Extra::birthButtons},
    {2, "checkBIRTdeath", &Tglobals::checkBIRTdeath, Extra::none},
    {2, "checkAI", &Tglobals::checkAI, Extra::none},
    {3, "checkMARRorder", &Tglobals::checkMARRorder, Extra::none},
    {3, "correctMARRorder", &Tglobals::correctMARRorder, Extra::sameLine},
    {3, "checkMARRoverlp2", &Tglobals::checkMARRoverlp2, Extra::none},
    {3, "checkCHILorder", &Tglobals::checkCHILorder, Extra::none},
    {3, "correctCHILorder", &Tglobals::correctCHILorder, Extra::sameLine},
    {3, "check9months", &Tglobals::check9months, Extra::daysButton},
    {3, "checkBAPTpract", &Tglobals::checkBAPTpract, Extra::none},
    {3, "checkFAMSsimilar", &Tglobals::checkFAMSsimilar, Extra::none},
    {3, "checkMissingWifes", &Tglobals::checkMissingWifes, Extra::none},
    {3, "checkDoubleEvents", &Tglobals::checkDoubleEvents, Extra::none},
};

// For each age list: the UI key of the prompt's title, the example formula put into the prompt,
// and the TagePeriodList the formula replaces.
struct AgeListInfo {
    const char *titleKey;
    const char *example;
    TagePeriodList Tglobals::*member;
};
// Indexed by TCheckOptionsForm::AgeList, so the order must match that enum: marriageAge,
// minimumBirthAge, maximumBirthAge, daysBetweenChildren.
const AgeListInfo ageLists[4] = {
    {"MinMarriageAge", "\"<1600:0;13\"", &Tglobals::minMarrAge},
    {"MinBirthAge", "\"<1600:13;<1900:15;16\"", &Tglobals::minBirthAge},
    {"MaxBirthAge", "\"<1950:43;45\"", &Tglobals::maxBirthAge},
    {"<MinDaysBetwChildren", "\"<1800:260;270\"", &Tglobals::minDaysBetwChildren},
};

} // namespace

TCheckOptionsForm::TCheckOptionsForm(Tglobals &globals, const TUI &ui, QWidget *parent)
    : QDialog(parent), m_globals(globals), m_ui(ui)
{
    setObjectName(QStringLiteral("CheckOptionsForm"));
    // Age buttons are not bindings: a click edits its list in the globals at once, apart from the
    // OK and Cancel flow for the switches.
    const auto ageButton = [this](const char *key, AgeList which) {
        auto *button = new QPushButton;
        captioned(button, QLatin1String(key));
        connect(button, &QPushButton::clicked, this, [this, which] { editAgeList(which); });
        return button;
    };

    m_pages = new QTabWidget;
    // All four page names stay in sight: the window is made wide enough for them.
    m_pages->setUsesScrollButtons(false);
    // Keeps each tab's layout so that the switch rows, the date editor and the closing stretches
    // can reach a page by index.
    std::array<QVBoxLayout *, 4> pageLayouts{};
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget;
        pageLayouts[size_t(i)] = new QVBoxLayout(page);
        m_pages->addTab(page, QString());
    }
    // The line opened by the last row that was not sameLine; for example correctMARRorder is added
    // to the line holding checkMARRorder.
    QHBoxLayout *line = nullptr;
    for (const SwitchRow &row : switchRows) {
        const QString flag = QLatin1String(row.flag);
        auto *box = new QCheckBox;
        captioned(box, QLatin1String("Caption_") + flag);
        box->setObjectName(flag);
        // Not inverted: a ticked box means the flag is true.
        m_bindings.push_back({flag, row.member, false, box});
        if (row.extra != Extra::sameLine) {
            line = new QHBoxLayout;
            pageLayouts[size_t(row.page)]->addLayout(line);
        }
        line->addWidget(box);
        if (row.extra == Extra::marriageButton)
            line->addWidget(ageButton("CheckButtonSpec", marriageAge));
        else if (row.extra == Extra::birthButtons) {
            line->addWidget(ageButton("CheckButtonMin", minimumBirthAge));
            line->addWidget(ageButton("CheckButtonMax", maximumBirthAge));
        } else if (row.extra == Extra::daysButton)
            line->addWidget(ageButton("CheckButtonSpec", daysBetweenChildren));
        line->addStretch(1);
    }
    // Loops are always looked for: the tree cannot be drawn safely otherwise.
    switchFor(QStringLiteral("checkForLoops"))->setEnabled(false);

    // The explicit date strings go on the date-formats page, one per line; with no wrapping, each
    // visible line is one string.
    m_explicit = new QPlainTextEdit;
    m_explicit->setObjectName(QStringLiteral("explicitDateFormats"));
    m_explicit->setLineWrapMode(QPlainTextEdit::NoWrap);
    pageLayouts[1]->addWidget(captioned(new QLabel, QStringLiteral("Caption_explicitDateFormats")));
    pageLayouts[1]->addWidget(m_explicit, 1);
    for (QVBoxLayout *layout : pageLayouts)
        layout->addStretch(1);

    auto *noLimit = new QCheckBox;
    captioned(noLimit, QStringLiteral("Caption_noLimitAbbrReport"));
    noLimit->setObjectName(QStringLiteral("noLimitAbbrReport"));
    // The only inverted binding. If limitAbbrReport is true, takeSettings sets the box to (true !=
    // true), that is unticked; a ticked box stores false.
    m_bindings.push_back({QStringLiteral("noLimitAbbrReport"), &Tglobals::limitAbbrReport, true, noLimit});

    auto *okButton = new QPushButton;
    auto *cancelButton = new QPushButton;
    m_recheck = new QPushButton;
    auto *importButton = new QPushButton;
    captioned(okButton, QStringLiteral("CheckButtonOK"));
    captioned(cancelButton, QStringLiteral("CheckButtonCancel"));
    captioned(m_recheck, QStringLiteral("CheckButtonRecheck"));
    captioned(importButton, QStringLiteral("CheckButtonImport"));
    importButton->setEnabled(false); // the settings import window is not part of the program yet
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &TCheckOptionsForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &TCheckOptionsForm::cancel);
    connect(m_recheck, &QPushButton::clicked, this, &TCheckOptionsForm::recheckClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(importButton);
    buttons->addStretch(1);
    buttons->addWidget(m_recheck);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(noLimit);
    layout->addLayout(buttons);

    // The proposal in `value` is overwritten only on acceptance, so a cancelled prompt leaves the
    // caller's text as it was.
    askValue = [this](const QString &title, const QString &prompt, QString &value) {
        bool accepted = false;
        const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, value, &accepted);
        if (accepted)
            value = answer;
        return accepted;
    };
    // Used by editAgeList when applyAgeFormula refuses a formula; the warning takes the window's
    // own title.
    showMessage = [this](const QString &message) { QMessageBox::warning(this, windowTitle(), message); };
    applyTexts();
}

// Records the widget with its UI key for applyTexts and returns it, so a new widget can be
// captioned where it is made.
QWidget *TCheckOptionsForm::captioned(QWidget *widget, const QString &key)
{
    m_captions.emplace_back(widget, key);
    return widget;
}

void TCheckOptionsForm::applyTexts()
{
    setWindowTitle(m_ui.getValue(QStringLiteral("CheckOptionsCaption")));
    for (int i = 0; i < 4; ++i)
        m_pages->setTabText(i, m_ui.getValue(QLatin1String(pageKeys[i])));
    // Only buttons (check boxes included) and labels take a text; any other widget kind in the
    // list is passed over.
    for (const auto &[widget, key] : m_captions) {
        const QString text = m_ui.getValue(key);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
    }
}

// Linear search in which the first matching name wins; an unknown name gives null. The constructor
// uses the result for checkForLoops without a null check, so that flag must stay in switchRows.
QCheckBox *TCheckOptionsForm::switchFor(const QString &name) const
{
    for (const Binding &b : m_bindings)
        if (b.name == name)
            return b.box;
    return nullptr;
}

// Runs on every show, so ticks changed but not stored are lost and the boxes reflect the globals
// again.
void TCheckOptionsForm::takeSettings()
{
    applyTexts();
    for (const Binding &b : m_bindings)
        b.box->setChecked(m_globals.*b.flag != b.inverted);
    m_explicit->setPlainText(m_globals.explicitDateFormats.join(QLatin1Char('\n')));
    // The snapshot is taken anew on each show, so Cancel undoes only the age-list edits made since
    // this window was shown.
    m_remembered = CheckOptions::remember(m_globals);
    m_remembering = true;
    // Without a canRecheck callback the button stays enabled; otherwise it follows the callback's
    // answer.
    m_recheck->setEnabled(!canRecheck || canRecheck());
}

void TCheckOptionsForm::storeSettings()
{
    // Disabled boxes are skipped, so checkForLoops keeps its value in the globals whatever its box
    // shows.
    for (const Binding &b : m_bindings)
        if (b.box->isEnabled())
            m_globals.*b.flag = b.box->isChecked() != b.inverted;
    QStringList strings;
    // Each line is trimmed and blank lines are dropped; for example " abc \n\n" is stored as the
    // single string "abc".
    for (const QString &s : m_explicit->toPlainText().split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty())
            strings.append(s.trimmed());
    m_globals.explicitDateFormats = strings;
}

void TCheckOptionsForm::editAgeList(AgeList which)
{
    const AgeListInfo &info = ageLists[which];
    TagePeriodList &list = m_globals.*info.member;
    // The list's current formula is the proposal the user edits.
    QString value = list.SaveToString();
    const QString prompt = TUI::Format1(m_ui.getValue(QStringLiteral("EnterFormula")), QLatin1String(info.example));
    // With no askValue there is no way to ask, and the list stays unchanged.
    if (!askValue || !askValue(m_ui.getValue(QLatin1String(info.titleKey)), prompt, value))
        return;
    // A blank answer does not clear the list; it is kept as it was.
    if (value.trimmed().isEmpty())
        return;
    // Changes m_globals right away, before OK; only cancel's restore of m_remembered undoes it.
    const Status loaded = CheckOptions::applyAgeFormula(list, value, m_ui);
    if (!loaded && showMessage)
        showMessage(loaded.error());
}

void TCheckOptionsForm::ok()
{
    storeSettings();
    // Cleared so that a later close or reject does not restore the age lists this showing
    // accepted.
    m_remembering = false;
    accept();
}

void TCheckOptionsForm::cancel()
{
    // Every age list goes back, the days between children included: Cancel leaves nothing changed.
    if (m_remembering)
        CheckOptions::restore(m_globals, m_remembered);
    // Cleared so that a second cancel in the same showing restores nothing.
    m_remembering = false;
    // Calls the base reject directly: the overridden reject would come back into cancel.
    QDialog::reject();
}

void TCheckOptionsForm::reject() { cancel(); }

// Stores the switches and closes first, so the checks that recheck runs see the new settings.
void TCheckOptionsForm::recheckClick()
{
    storeSettings();
    m_remembering = false;
    accept();
    if (recheck)
        recheck();
}

void TCheckOptionsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base event runs first, then the boxes and the snapshot are refreshed from the current
    // globals.
    takeSettings();
}
