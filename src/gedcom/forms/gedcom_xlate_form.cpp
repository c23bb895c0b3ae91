/*
 * Builds a tabbed dialog with fields for month names and qualifier words and a choice of day or
 * month first. Each time it is shown, it saves the interpreter's settings as a snapshot and fills
 * the fields from the live settings. OK rebuilds the interpreter's word lists from the fields,
 * calls setUp and the recalculation callback, and reports a change against the snapshot. Undo,
 * closing and Escape all go through reject, which puts the snapshot back only if an import changed
 * the live settings meanwhile. F1 emits helpRequested instead of being passed on.
 */
#include "gedcom/forms/gedcom_xlate_form.h"

#include "gedcom/custom_date_words.h"
#include "gedcom/date_interpretor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A page with an instruction above a grid of captioned multi-line fields, four per row.
QWidget *fieldPage(const QString &instruction, const QStringList &captions, QPlainTextEdit **fields)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(instruction);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *grid = new QGridLayout;
    // The caller's array needs one slot per caption. Captions go on even grid rows and fields on
    // the row below, for example i = 5 gives its caption at row 2, column 1 and its field at row
    // 3.
    for (int i = 0; i < captions.size(); ++i) {
        auto *field = new QPlainTextEdit;
        // Tab moves to the next field instead of typing a tab character.
        field->setTabChangesFocus(true);
        field->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto *caption = new QLabel(captions[i]);
        caption->setBuddy(field);
        grid->addWidget(caption, (i / 4) * 2, i % 4);
        grid->addWidget(field, (i / 4) * 2 + 1, i % 4);
        fields[i] = field;
    }
    // The stretch factor gives the grid all the extra height.
    layout->addLayout(grid, 1);
    return page;
}

} // namespace

TGedcomXlateForm::TGedcomXlateForm(TdateInterpretor &interpretor, QWidget *parent)
    : QDialog(parent), m_in(interpretor)
{
    setWindowTitle(QStringLiteral("Gedcom interpretation"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    m_pages = new QTabWidget;
    m_pages->addTab(fieldPage(QStringLiteral("Specify how month names may appear (in non-standard form) in the Gedcom"),
                              CustomDateWords::monthCodes(), m_monthFields.data()),
                    QStringLiteral("Custom MONTH names"));
    QStringList qualifierCaptions = CustomDateWords::qualifierCodes();
    // Only the shown caption changes. qualifierField and ok() look up the codes from
    // qualifierCodes, which still hold "AND".
    qualifierCaptions.replace(qualifierCaptions.indexOf(QStringLiteral("AND")), QStringLiteral("AND "));
    m_pages->addTab(fieldPage(QStringLiteral("Specify how date qualifiers may appear (in non-standard form) in the gedcom"),
                              qualifierCaptions, m_qualifierFields.data()),
                    QStringLiteral("Custom DATE qualifiers"));

    auto *orderPage = new QWidget;
    auto *orderLayout = new QVBoxLayout(orderPage);
    orderLayout->addWidget(new QLabel(QStringLiteral("How to interpret 3-9-1900 (if such date is present in GEDCOM)")));
    m_dayFirst = new QRadioButton(QStringLiteral("As    3  SEPTEMBER  1900"));
    m_monthFirst = new QRadioButton(QStringLiteral("As    9  MARCH  1900"));
    // The two buttons share a parent, so Qt makes them exclusive.
    orderLayout->addWidget(m_dayFirst);
    orderLayout->addWidget(m_monthFirst);
    orderLayout->addStretch(1);
    m_pages->addTab(orderPage, QStringLiteral("Date ambiguities"));

    auto *okButton = new QPushButton(QStringLiteral("OK"));
    auto *undoButton = new QPushButton(QStringLiteral("Undo"));
    auto *importButton = new QPushButton(QStringLiteral("Import"));
    importButton->setToolTip(QStringLiteral("Copy the settings from another parameter file"));
    connect(okButton, &QPushButton::clicked, this, &TGedcomXlateForm::ok);
    connect(undoButton, &QPushButton::clicked, this, &TGedcomXlateForm::undo);
    connect(importButton, &QPushButton::clicked, this, &TGedcomXlateForm::import);
    // Enter in the dialog presses OK.
    okButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("F1 : Help")));
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(undoButton);
    buttons->addWidget(importButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
}

QPlainTextEdit *TGedcomXlateForm::qualifierField(const QString &code) const
{
    // The fields were built in the order of qualifierCodes, so the code's position there is also
    // its field's. An unknown code gives null.
    const qsizetype i = CustomDateWords::qualifierCodes().indexOf(code);
    return i < 0 ? nullptr : m_qualifierFields[size_t(i)];
}

void TGedcomXlateForm::showEvent(QShowEvent *event)
{
    m_snapshot.clear();
    // The snapshot is taken before the fields are filled, so each showing starts from the settings
    // as they are at that moment.
    m_in.saveToStringlist(m_snapshot);
    fillFields();
    QDialog::showEvent(event);
}

void TGedcomXlateForm::fillFields()
{
    const QStringList &months = CustomDateWords::monthCodes();
    for (int i = 0; i < months.size(); ++i)
        m_monthFields[size_t(i)]->setPlainText(CustomDateWords::namesText(m_in.gedcomMonths, months[i]));
    const QStringList &qualifiers = CustomDateWords::qualifierCodes();
    for (int i = 0; i < qualifiers.size(); ++i)
        m_qualifierFields[size_t(i)]->setPlainText(CustomDateWords::namesText(m_in.gedcomQualifiers, qualifiers[i]));
    m_dayFirst->setChecked(m_in.DayBeforeMonth);
    m_monthFirst->setChecked(!m_in.DayBeforeMonth);
}

void TGedcomXlateForm::ok()
{
    QList<std::pair<QString, QString>> months, qualifiers;
    const QStringList &monthCodes = CustomDateWords::monthCodes();
    // Each code is paired with its field's text in the order the fields were built.
    for (int i = 0; i < monthCodes.size(); ++i)
        months.append({monthCodes[i], m_monthFields[size_t(i)]->toPlainText()});
    const QStringList &qualifierCodes = CustomDateWords::qualifierCodes();
    for (int i = 0; i < qualifierCodes.size(); ++i)
        qualifiers.append({qualifierCodes[i], m_qualifierFields[size_t(i)]->toPlainText()});
    CustomDateWords::rebuild(m_in.gedcomMonths, months);
    CustomDateWords::rebuild(m_in.gedcomQualifiers, qualifiers);
    m_in.DayBeforeMonth = m_dayFirst->isChecked();
    // setUp runs after the lists and the order are changed, and the event data is recalculated
    // only after that, with the new rules.
    m_in.setUp();
    if (recalculateEventData)
        recalculateEventData();

    StringList now;
    m_in.saveToStringlist(now);
    // An empty snapshot, where none was taken, never reports a change.
    if (!m_snapshot.isEmpty() && now.toStringList() != m_snapshot.toStringList() && settingsChanged)
        settingsChanged();
    // With the snapshot emptied, a later reject has nothing to restore.
    m_snapshot.clear();
    accept();
}

void TGedcomXlateForm::restoreSnapshot()
{
    // There is nothing to restore after OK or before the first showing.
    if (m_snapshot.isEmpty())
        return;
    StringList now;
    m_in.saveToStringlist(now);
    // Only an import while the window was open can have changed the live settings.
    if (now.toStringList() != m_snapshot.toStringList()) {
        m_in.importFromStringlist(m_snapshot, false);
        if (recalculateEventData)
            recalculateEventData();
    }
    m_snapshot.clear();
}

// Undo does the same as closing the window.
void TGedcomXlateForm::undo() { reject(); }

void TGedcomXlateForm::reject()
{
    restoreSnapshot();
    QDialog::reject();
}

void TGedcomXlateForm::import()
{
    if (!importSettings)
        return;
    // The import writes into the live interpreter, while m_snapshot still holds the settings from
    // before. This is why a later reject can restore them.
    importSettings();
    // The import changed the live settings: show them.
    fillFields();
}

void TGedcomXlateForm::keyPressEvent(QKeyEvent *event)
{
    // F1 is used here. Every other key goes to QDialog, where Escape calls reject.
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}
