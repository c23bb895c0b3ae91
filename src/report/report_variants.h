#pragma once
// Report variants that differ from the page report only in a few settings.
//
// TtooltipReport: the hint over a person box; plain text, lists no children. On the user's own
// screen it hides nobody (the private view); made for a file that is published (the integrated
// chart page) it applies the privacy rules as the pages do. It keeps its own endnote lists and
// collects no names, so a hint written while a page is being written leaves that page's name
// index and endnotes alone.
// TsimilarityReport and TindiReport: the side-by-side comparison of two persons, in HTML.
#include "report/endnote_list.h"
#include "report/report.h"

class TtooltipReport : public Treport {
public:
    enum Audience { ownScreen, publishedFile };
    explicit TtooltipReport(const ReportContext &context, Audience audience = ownScreen);
    bool boldPartners() const override { return false; }
    bool boldPrincipals() const override { return false; }
    bool HTMLstyle() const override { return false; }
    void setHTMLstyle(bool) override {}
    int includeItems() const override;
    int notesTreatment() const override { return 0; }
    bool oneEventPerLine() const override { return false; }
    int suppressRules() const override { return m_audience == publishedFile ? Treport::suppressRules() : 0; }

    bool noNOTEasEndnote = false, noSOURCEasEndnote = false, noREFN = false, noRIN = false;

protected:
    void addName(const Tindividual *) override {}

private:
    TendnoteList m_notes, m_sources;
    Audience m_audience;
};

class TsimilarityReport : public TtooltipReport {
public:
    using TtooltipReport::TtooltipReport;
    bool boldPartners() const override { return true; }
    bool boldPrincipals() const override { return true; }
    bool HTMLstyle() const override { return true; }
    int includeItems() const override { return 0x6313; }
};

class TindiReport : public TsimilarityReport {
public:
    using TsimilarityReport::TsimilarityReport;
    int includeItems() const override { return 0x4001; }
};
