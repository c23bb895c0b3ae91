#pragma once
// The logic of the phrase dictionary window without a screen: the occupations, places or notes
// that occur in the current chart (or, "complete", in the whole file) as rows phrase=translation
// of one report language's book, and the edits of a translation.
#include "report/forms/report_forms_context.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Tbook;
class Tindividual;

enum TdicType { dictOCCU, dictNOTE, dictPLAC };

class TdictionaryModel {
public:
    explicit TdictionaryModel(const ReportFormsContext &context) : m_c(context) {}

    // The persons of the current chart, the proband first; none without a chart.
    std::function<std::vector<const Tindividual *>()> chartPersons;
    std::function<void()> changed; // a translation or a switch changed: refresh the example

    // Remembers the type and the book (not owned) by its report language: settings read anew (a
    // window's Undo) replace the books, and the model edits the book of that language among them.
    void setup(TdicType type, Tbook *book);
    TdicType type() const { return m_type; }
    Tbook *book() const;
    // "OCCUpations", "NOTEs" or "PLACes".
    static QString typeName(TdicType type);

    // Rebuilds the rows from the chart's persons (or all with dictionaryComplete).
    void build();
    const QStringList &phrases() const { return m_phrases; }
    QString translation(int row) const;
    // True when the chart has at most one person (the list says the chart is empty).
    bool chartEmpty() const { return m_chartEmpty; }

    void setTranslation(int row, const QString &translation);
    void setComplete(bool complete);
    void setSuppressEmptyCells(bool suppress);

    // The phrases one person (and the partners of his or her families) contribute, as `build` collects them.
    static void collect(TdicType type, const Tindividual &person, const ReportFormsContext &c, QStringList &into);

private:
    ReportFormsContext m_c;
    TdicType m_type = dictOCCU;
    bool m_hasBook = false;
    QString m_dialect;
    QStringList m_phrases;
    bool m_chartEmpty = false;
};
