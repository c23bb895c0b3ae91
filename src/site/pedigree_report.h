#pragma once
// The report as the ancestor chart's text page uses it: a person who has a box in the chart is
// followed by a reference to that person's entry (its ancestor number, linked).
#include "report/report.h"

#include <functional>

class TpedigreeReport : public Treport {
public:
    using Treport::Treport;
    // The page's names list; none when names are not collected.
    TnameList *names() const { return m_context.names; }
    const TlanguageXlator &languageRules() const { return m_context.rules; }
    // The anchor of a person's entry on the text page ("" when it has none) and its number label.
    std::function<QString(const Tindividual &person)> entryReference;
    QString tableauReference(const Tindividual *person) const override
    {
        return person && entryReference ? entryReference(*person) : QString();
    }
};
