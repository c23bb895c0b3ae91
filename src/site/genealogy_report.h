#pragma once
// The report as the descendant chart's text page uses it: a person who has a box in the chart (a
// partner who is a descendant too, a parent) is followed by a reference to that person's entry,
// its "g.n" number linked.
#include "site/chart_report.h"

class TgenealogyTableau;

class TgenealogyReport : public TchartReport {
public:
    TgenealogyReport(const ReportContext &context, TgenealogyTableau &chart);
    // " (reference phrase <a>g.n</a>)" in HTML style, " (g.n)" in plain text; empty for a person
    // without a box in the chart.
    QString tableauReference(const Tindividual *person) const override;

private:
    TgenealogyTableau &m_chart;
};
