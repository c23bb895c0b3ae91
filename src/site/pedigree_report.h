#pragma once
// The report as the ancestor chart's text page uses it: a person who has a box in the chart is
// followed by a reference to that person's entry (its ancestor number, linked).
#include "site/chart_report.h"

#include <functional>

class TpedigreeReport : public TchartReport {
public:
    using TchartReport::TchartReport;
    // The anchor of a person's entry on the text page ("" when it has none) and its number label.
    std::function<QString(const Tindividual &person)> entryReference;
    QString tableauReference(const Tindividual *person) const override
    {
        return person && entryReference ? entryReference(*person) : QString();
    }
};
