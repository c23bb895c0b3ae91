#pragma once
// The "Print options" window: the printer, what to print (the current display, an index of names),
// black and white or colour, the print scale, and what goes with each box and each page. It shows
// the "PRINT options" of the settings and stores them back on "Print"; the caller prints only
// when `StartPrinting` is set.
#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class Tglobals;
class TUI;

class TPrintSpecForm : public QDialog {
    Q_OBJECT
public:
    TPrintSpecForm(Tglobals &globals, const TUI &ui, QWidget *parent = nullptr);
    ~TPrintSpecForm() override;

    // Fills the controls from the settings. `noOptions`: only the printer can be chosen (the web
    // page is printed as it is); `circle`: no birth year or sex mark (a circle has no room below
    // its segments).
    void prepare(bool noOptions, bool circle);
    bool noOptions = false;
    bool StartPrinting = false;
    bool printerSelected = false;
    // The printer the job goes to (the one chosen in the list, with the advanced settings).
    QPrinter &printer() { return *m_printer; }

    QComboBox *printerList() const { return m_printers; }
    QCheckBox *currentDisplay() const { return m_currentDisplay; }
    QCheckBox *nameIndex() const { return m_nameIndex; }
    QComboBox *scaleList() const { return m_scale; }
    QPushButton *printButton() const { return m_print; }
    // The six "with each" boxes: generation, birth year, sex, page number, date, GEDCOM name.
    QList<QCheckBox *> withEach() const;
    // "Print": stores the choices, sets StartPrinting and closes. The button is off while no
    // printer is installed.
    void printChosen();
    // Black and white (true) or colour.
    bool blackWhiteChosen() const;
    void chooseBlackWhite(bool blackWhite);

private:
    void store();
    void applyTexts();

    Tglobals &m_globals;
    const TUI &m_ui;
    std::unique_ptr<QPrinter> m_printer;
    QLabel *m_printerLabel = nullptr;
    QComboBox *m_printers = nullptr;
    QPushButton *m_advanced = nullptr;
    QCheckBox *m_currentDisplay = nullptr, *m_nameIndex = nullptr;
    QButtonGroup *m_how = nullptr;
    QComboBox *m_scale = nullptr;
    QCheckBox *m_generation = nullptr, *m_birthYear = nullptr, *m_sex = nullptr;
    QCheckBox *m_pageNumber = nullptr, *m_date = nullptr, *m_gedcomName = nullptr;
    QPushButton *m_print = nullptr, *m_cancel = nullptr;
    QList<QWidget *> m_optionControls;
};
