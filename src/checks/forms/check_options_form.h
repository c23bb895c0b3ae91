#pragma once
// The "Gedcom checks" window: the check switches on four pages, the explicit date strings, and the
// four age lists behind their buttons. Switches take effect on OK or Re-check; Cancel puts back every
// age list changed since the window was shown.
#include "checks/check_options.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Tglobals;
class TUI;

class TCheckOptionsForm : public QDialog {
    Q_OBJECT
public:
    TCheckOptionsForm(Tglobals &globals, const TUI &ui, QWidget *parent = nullptr);

    // Which of the four age lists a button edits.
    enum AgeList { marriageAge, minimumBirthAge, maximumBirthAge, daysBetweenChildren };

    // Asks for a formula (title, prompt, proposal in `value`); false when cancelled. Replaceable so
    // tests need no modal dialog.
    std::function<bool(const QString &title, const QString &prompt, QString &value)> askValue;
    // Shows a message about a refused formula.
    std::function<void(const QString &message)> showMessage;
    // "Re-check": runs all checks and shows their result (after the switches were stored).
    std::function<void()> recheck;
    // Whether there is a GEDCOM to check; the re-check button is off without one.
    std::function<bool()> canRecheck;

    // The switch bound to flag `name` ("checkFAMC", ..., "noLimitAbbrReport"); null for others.
    QCheckBox *switchFor(const QString &name) const;
    QPlainTextEdit *explicitDateField() const { return m_explicit; }
    QTabWidget *pages() const { return m_pages; }
    QPushButton *recheckButton() const { return m_recheck; }

    // Shows the flags and remembers the age lists (also done when the window is shown).
    void takeSettings();
    void editAgeList(AgeList which);
    void ok();
    void cancel();
    void recheckClick();
    // Takes the captions from the UI texts: they are loaded at start-up, after the window was built,
    // and change with the UI language (they are set on showing too).
    void applyTexts();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override; // closing the window cancels

private:
    struct Binding {
        QString name;
        bool Tglobals::*flag;
        bool inverted;
        QCheckBox *box;
    };
    void storeSettings();
    QWidget *captioned(QWidget *widget, const QString &key);

    Tglobals &m_globals;
    const TUI &m_ui;
    std::vector<Binding> m_bindings;
    std::vector<std::pair<QWidget *, QString>> m_captions; // check boxes, labels, buttons and their keys
    QTabWidget *m_pages = nullptr;
    QPlainTextEdit *m_explicit = nullptr;
    QPushButton *m_recheck = nullptr;
    CheckAgeLists m_remembered;
    bool m_remembering = false; // the age lists above were taken when the window was shown
};
