#pragma once
// The report as a chart's text page uses it: the page's names list, the language rules, and the
// head of a person's entry (the name linked to the person's box, the life sentence and the note).
// Each chart type derives its report variant from it, with the references to other entries of
// its text page.
#include "report/report.h"

class TchartReport : public Treport {
public:
    using Treport::Treport;
    // The page's names list; none when names are not collected.
    TnameList *names() const { return m_context.names; }
    const TlanguageXlator &languageRules() const { return m_context.rules; }

    // The name (linked to the chart through `chartLink`, with the life-span years in paragraph style
    // when `cls` is "p", and the photo reference), then the life sentence and the note. A hidden
    // person gives what the privacy rules reveal. The person becomes the names list's reference
    // and, when shown, gets an own entry in the names index.
    QString entryHead(const Tindividual &person, const QString &cls);
    // A person's name inside a sentence: the principal name, or the stand-in when hidden.
    QString nameInSentence(const Tindividual &person);
};
