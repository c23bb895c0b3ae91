#pragma once
// The logic of the FAM type windows without a screen: the editor of the ordered situations and
// their conditions, the read-only overview of conventions and situations, the analysis of the tags
// the families of one type hold, and the still-born rule of the INDI conditions. Each acts on the
// live situation list and settings at once.
#include "report/forms/report_forms_context.h"

#include "foundation/string_list.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TfamSituation;
class Tfamily;

// The text input dialog: caption, prompt, proposal -> the typed text (empty when cancelled).
using AskText = std::function<QString(const QString &caption, const QString &prompt, const QString &proposal)>;

class TeditFAMrelationsModel {
public:
    explicit TeditFAMrelationsModel(const ReportFormsContext &context) : m_c(context) {}

    AskText ask;
    std::function<void()> changed; // the situations or their conditions changed: refresh the example

    // --- the situation list ---
    bool limitToThisGedcom = false;
    // The listed situations in list order (rows map to these objects; descriptions may repeat).
    std::vector<TfamSituation *> rows() const;
    QStringList rowTexts() const;
    // The selected situation's row; -1 when it is not listed or none is selected.
    int selectedRow() const;
    void selectRow(int row);
    void selectSituation(TfamSituation *situation) { m_selected = situation; }
    TfamSituation *selected() const { return m_selected; }
    // Selects the first row (after the list or the conventions changed, or after Undo).
    void display();

    // Every edit below is refused silently for the uniform situation and without a selection.
    void deleteSelected();
    void insertNew();  // asks for the description
    void renameSelected();
    void moveUp() { move(-1); }
    void moveDown() { move(1); }
    void setFormal(bool formal);
    // The convention of the selected situation; for the uniform one the choice snaps back (the
    // convention it keeps is returned, for the list to show).
    QString chooseConvention(const QString &name);
    QStringList conventionNames() const; // sorted

    // --- conditions ---
    // The HTML view of the selected situation's conditions, texts escaped.
    QString conditionsPage() const;
    void insertCondition(); // asks
    // A link of the conditions view: "COND<n>" edits line n (asks; empty deletes). Other or
    // out-of-range targets do nothing.
    void followLink(const QString &target);

    // After OK with changes: thisGedcom anew and the families' situations to be found again.
    void settle();

private:
    bool editable() const;
    void move(int step);
    void recheck(TfamSituation &situation);
    void notify();
    QString text(const char *key) const;

    ReportFormsContext m_c;
    TfamSituation *m_selected = nullptr;
};

// The overview: conventions, the situations of one, their conditions and the convention's phrases.
class TphraseDefModel {
public:
    explicit TphraseDefModel(const ReportFormsContext &context) : m_c(context) {}
    QStringList conventionNames() const; // sorted
    // Descriptions of the situations whose convention is `convention` exactly, in list order.
    QStringList situationsOf(const QString &convention) const;
    // The phrase texts (after the first "=") of every line of the convention.
    QStringList phrasesOf(const QString &convention) const;
    // The conditions of the first situation with that description: "name = value" or "name".
    QStringList conditionsOf(const QString &description) const;
    bool formal(const QString &description) const;

private:
    const TfamSituation *firstWith(const QString &description) const;
    ReportFormsContext m_c;
};

// Counted keys of the analysis, each with its number of families and its first example links.
struct Texample {
    int total = 0;
    int actual = 0; // characters of the references collected, 2 per separator
    QString refs;
};

class TcountList : public StringList {
public:
    TcountList();
    ~TcountList() override;
    void remember(const QString &key, const QString &ref);
    void Clear();
    Texample *example(int i) const { return objectAs<Texample>(i); }
};

// The analysis page of the situation at `index`: every family of that type, its partners,
// children and the MAR*, DIV* and private lines of its record.
QString analyseFAMtype(const ReportFormsContext &context, int index, TcountList &counts, const QString &pageHead);

// The still-born rule: tag and text, kept in capitals.
void setStillBornRule(Tglobals &globals, const QString &tag, const QString &value);
