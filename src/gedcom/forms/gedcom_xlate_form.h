#pragma once
// The "Gedcom interpretation" window: edits the date interpreter's custom month names, custom
// qualifier words and the day/month order of numeric dates. It works on a copy in its fields and
// changes the live interpreter only on OK; Undo puts back the settings it found when shown.
#include "foundation/string_list.h"

#include <QDialog>

#include <array>
#include <functional>

class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class TdateInterpretor;

class TGedcomXlateForm : public QDialog {
    Q_OBJECT
public:
    explicit TGedcomXlateForm(TdateInterpretor &interpretor, QWidget *parent = nullptr);

    // What the program does around the window; each may be left empty.
    std::function<void()> recalculateEventData; // after OK: every person's and family's event data
    std::function<void()> settingsChanged;      // after OK when the settings differ from the snapshot
    std::function<void()> importSettings;       // "Import": the import window for these rules only

    QTabWidget *pages() const { return m_pages; }
    QPlainTextEdit *monthField(int month) const { return m_monthFields[size_t(month - 1)]; } // 1..12
    // The field of a qualifier code ("ABT", "AFT", "BEF", "BET", "AND", "BC", "CAL", "EST").
    QPlainTextEdit *qualifierField(const QString &code) const;
    QRadioButton *dayFirstChoice() const { return m_dayFirst; }
    QRadioButton *monthFirstChoice() const { return m_monthFirst; }

    void ok();
    void undo();
    void import();

Q_SIGNALS:
    void helpRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override; // closing the window undoes like "Undo"

private:
    void fillFields();
    void restoreSnapshot();

    TdateInterpretor &m_in;
    QTabWidget *m_pages = nullptr;
    std::array<QPlainTextEdit *, 12> m_monthFields{};
    std::array<QPlainTextEdit *, 8> m_qualifierFields{};
    QRadioButton *m_dayFirst = nullptr;
    QRadioButton *m_monthFirst = nullptr;
    StringList m_snapshot; // the settings as shown; empty when there is none
};
