/*
 * The print options dialog: the constructor builds the widgets without text, and prepare, called
 * before each showing, sets their texts, loads the choices from the settings and enables what
 * applies. Print calls printChosen, which writes the choices back into the settings through store,
 * sets StartPrinting and closes the dialog. Cancel only rejects it. The QPrinter the dialog owns
 * is shared by the printer list and the advanced dialog, and printerSelected is raised when the
 * user picks a printer either way.
 */
#include "printing/forms/print_spec_form.h"

#include "foundation/ui_text.h"
#include "settings/globals.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString textOr(const TUI &ui, const char *key, const char *fallback)
{
    const QString text = ui.getValue(QLatin1String(key));
    return text.isEmpty() || text == QLatin1String("???") ? QLatin1String(fallback) : text;
}
} // namespace

// The printer is made at high resolution and owned here. No widget gets its text until applyTexts
// runs.
TPrintSpecForm::TPrintSpecForm(Tglobals &globals, const TUI &ui, QWidget *parent)
    : QDialog(parent), m_globals(globals), m_ui(ui), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PrintSpecForm"));
    auto *layout = new QVBoxLayout(this);

    auto *printerRow = new QHBoxLayout;
    m_printerLabel = new QLabel(this);
    printerRow->addWidget(m_printerLabel);
    m_printers = new QComboBox(this);
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    // With no printer installed the list stays empty and shows the placeholder text set in
    // applyTexts.
    m_printers->setCurrentText(QPrinterInfo::defaultPrinterName());
    m_advanced = new QPushButton(this);
    printerRow->addWidget(m_printers, 1);
    printerRow->addWidget(m_advanced);
    layout->addLayout(printerRow);
    // activated fires only on a user's choice, not on setCurrentText, so printerSelected is raised
    // only when the user picks a printer.
    connect(m_printers, &QComboBox::activated, this, [this] {
        m_printer->setPrinterName(m_printers->currentText());
        printerSelected = true;
    });
    // The dialog edits the same QPrinter in place. Only acceptance counts as a choice.
    connect(m_advanced, &QPushButton::clicked, this, [this] {
        QPrintDialog dialog(m_printer.get(), this);
        if (dialog.exec() == QDialog::Accepted)
            printerSelected = true;
    });

    auto *what = new QGroupBox(this);
    what->setObjectName(QStringLiteral("WhatGB"));
    auto *whatLayout = new QVBoxLayout(what);
    m_currentDisplay = new QCheckBox(what);
    m_nameIndex = new QCheckBox(what);
    whatLayout->addWidget(m_currentDisplay);
    whatLayout->addWidget(m_nameIndex);

    auto *how = new QGroupBox(this);
    how->setObjectName(QStringLiteral("HowRG"));
    auto *howLayout = new QVBoxLayout(how);
    m_how = new QButtonGroup(this);
    // Button id 0 is black and white and id 1 is colour, as chooseBlackWhite and blackWhiteChosen
    // read them.
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(how);
        m_how->addButton(button, i);
        howLayout->addWidget(button);
    }
    m_scale = new QComboBox(how);
    // The item index is the print scale itself (0 small, 1 regular, 2 large), stored as
    // PrintScale.
    m_scale->addItems({QStringLiteral("print small"), QStringLiteral("scale: regular"), QStringLiteral("print large")});
    howLayout->addWidget(m_scale);

    auto *cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("CadreGB"));
    auto *cadreLayout = new QVBoxLayout(cadre);
    m_generation = new QCheckBox(cadre);
    m_birthYear = new QCheckBox(cadre);
    m_sex = new QCheckBox(cadre);
    for (QCheckBox *box : {m_generation, m_birthYear, m_sex})
        cadreLayout->addWidget(box);

    auto *page = new QGroupBox(this);
    page->setObjectName(QStringLiteral("PageGB"));
    auto *pageLayout = new QVBoxLayout(page);
    m_pageNumber = new QCheckBox(page);
    m_date = new QCheckBox(page);
    m_gedcomName = new QCheckBox(page);
    for (QCheckBox *box : {m_pageNumber, m_date, m_gedcomName})
        pageLayout->addWidget(box);

    auto *grid = new QGridLayout;
    grid->addWidget(what, 0, 0);
    grid->addWidget(how, 0, 1);
    grid->addWidget(cadre, 1, 0);
    grid->addWidget(page, 1, 1);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_print = new QPushButton(this);
    m_print->setDefault(true);
    m_cancel = new QPushButton(this);
    buttons->addWidget(m_print);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, &TPrintSpecForm::printChosen);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // These are the controls that prepare enables or disables together. The printer list, the
    // advanced button and Print are handled apart.
    m_optionControls = {m_currentDisplay, m_nameIndex, m_how->button(0), m_how->button(1), m_scale, m_generation,
                        m_birthYear,      m_sex,       m_pageNumber,     m_date,           m_gedcomName};
    // applyTexts titles every group box by this key, so each group box needs one.
    what->setProperty("key", "PrintWhat");
    how->setProperty("key", "PrintHow");
    cadre->setProperty("key", "PrintWithCadre");
    page->setProperty("key", "PrintWithPage");
}

TPrintSpecForm::~TPrintSpecForm() = default;

void TPrintSpecForm::applyTexts()
{
    setWindowTitle(textOr(m_ui, "PrintOptions", "Print options"));
    m_advanced->setText(textOr(m_ui, "PrintAdvanced", "Advanced printer settings"));
    m_printerLabel->setText(textOr(m_ui, "PrintPrinter", "Printer"));
    m_printers->setPlaceholderText(textOr(m_ui, "PrintNoPrinter", "No printer is installed"));
    m_currentDisplay->setText(textOr(m_ui, "PrintCurrentDisplay", "Current display"));
    m_nameIndex->setText(textOr(m_ui, "PrintNameIndex", "Index of names"));
    m_how->button(0)->setText(textOr(m_ui, "PrintBWChoice", "B/W"));
    m_how->button(1)->setText(textOr(m_ui, "PrintColorChoice", "Color"));
    m_scale->setItemText(0, textOr(m_ui, "printScaleSmall", "print small"));
    m_scale->setItemText(1, textOr(m_ui, "printScaleRegular", "scale: regular"));
    m_scale->setItemText(2, textOr(m_ui, "printScaleLarge", "print large"));
    m_generation->setText(textOr(m_ui, "PrintGenerationNumber", "Generation/number"));
    m_birthYear->setText(textOr(m_ui, "PrintBirthYear", "Birth year"));
    m_sex->setText(textOr(m_ui, "PrintSexMark", "Sex"));
    m_pageNumber->setText(textOr(m_ui, "PrintPageNumber", "Page number"));
    m_date->setText(textOr(m_ui, "PrintDateChoice", "Date"));
    m_gedcomName->setText(textOr(m_ui, "PrintGedcomName", "Gedcom name"));
    m_print->setText(textOr(m_ui, "PrintButton", "Print"));
    m_cancel->setText(textOr(m_ui, "PrintCancel", "Cancel"));
    // findChildren also finds nested group boxes.
    for (QGroupBox *group : findChildren<QGroupBox *>())
        group->setTitle(textOr(m_ui, group->property("key").toByteArray().constData(), ""));
}

void TPrintSpecForm::prepare(bool withoutOptions, bool circle)
{
    // Texts are set again on each call, so a change of interface language shows the next time the
    // dialog opens.
    applyTexts();
    noOptions = withoutOptions;
    // Cleared here so a dialog closed by Cancel or the window's close leaves it false.
    StartPrinting = false;
    m_currentDisplay->setChecked(m_globals.PrintCurrentDisplay);
    m_nameIndex->setChecked(m_globals.PrintNameIndex);
    chooseBlackWhite(m_globals.PrintBW);
    // A stored scale out of range is clamped, for example 5 becomes 2 and -1 becomes 0.
    m_scale->setCurrentIndex(qBound(0, m_globals.PrintScale, 2));
    m_generation->setChecked(m_globals.PrintGeneration);
    m_birthYear->setChecked(m_globals.PrintBirthYear);
    m_sex->setChecked(m_globals.PrintSex);
    m_pageNumber->setChecked(m_globals.PrintPageNumber);
    m_date->setChecked(m_globals.PrintDate);
    m_gedcomName->setChecked(m_globals.PrintGedcomName);
    for (QWidget *control : m_optionControls)
        control->setEnabled(!noOptions);
    // For a circle these two boxes are only disabled. Their checked state stays as loaded.
    m_birthYear->setEnabled(!noOptions && !circle);
    m_sex->setEnabled(!noOptions && !circle);
    if (noOptions) {
        // This clears every check box, including Current display and Index of names.
        for (QCheckBox *box : findChildren<QCheckBox *>())
            box->setChecked(false);
        // Neither black and white nor colour: the web page prints as it is.
        m_how->setExclusive(false);
        for (QAbstractButton *button : m_how->buttons())
            button->setChecked(false);
        m_how->setExclusive(true);
        m_scale->setCurrentIndex(1);
    }
    // Without a printer there is nothing to print on: File > Export as PDF writes the same pages.
    const bool printers = m_printers->count() > 0;
    m_printers->setEnabled(printers);
    m_advanced->setEnabled(printers);
    m_print->setEnabled(printers);
    m_print->setToolTip(printers ? QString() : textOr(m_ui, "PrintNoPrinterHint", "Use File > Export as PDF"));
}

void TPrintSpecForm::printChosen()
{
    // Storing comes before accept, so the settings are up to date when exec returns to the caller.
    store();
    // StartPrinting tells the caller that Print, not Cancel, closed the dialog.
    StartPrinting = true;
    accept();
}

// These are the six choices printed with each box or each page, in the order they are laid out.
QList<QCheckBox *> TPrintSpecForm::withEach() const
{
    return {m_generation, m_birthYear, m_sex, m_pageNumber, m_date, m_gedcomName};
}

// checkedId is -1 when neither button is checked, as after prepare without options, and that
// counts as black and white.
bool TPrintSpecForm::blackWhiteChosen() const { return m_how->checkedId() <= 0; }

void TPrintSpecForm::chooseBlackWhite(bool blackWhite) { m_how->button(blackWhite ? 0 : 1)->setChecked(true); }

void TPrintSpecForm::store()
{
    // Returning here also skips the printer name below.
    if (noOptions)
        return; // the web page prints as it is; the settings stay
    m_globals.PrintCurrentDisplay = m_currentDisplay->isChecked();
    m_globals.PrintNameIndex = m_nameIndex->isChecked();
    m_globals.PrintBW = blackWhiteChosen();
    m_globals.PrintScale = m_scale->currentIndex();
    m_globals.PrintGeneration = m_generation->isChecked();
    m_globals.PrintBirthYear = m_birthYear->isChecked();
    m_globals.PrintSex = m_sex->isChecked();
    m_globals.PrintPageNumber = m_pageNumber->isChecked();
    m_globals.PrintDate = m_date->isChecked();
    m_globals.PrintGedcomName = m_gedcomName->isChecked();
    // When the list and the printer differ, the list's choice replaces a printer set in the
    // advanced dialog. An empty list leaves the printer as it is.
    if (!m_printers->currentText().isEmpty() && m_printer->printerName() != m_printers->currentText())
        m_printer->setPrinterName(m_printers->currentText());
}
