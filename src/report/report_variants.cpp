#include "report/report_variants.h"

#include "settings/globals.h"

namespace {

ReportContext ownLists(ReportContext context, TendnoteList &notes, TendnoteList &sources)
{
    context.names = nullptr;
    context.noteEndnotes = &notes;
    context.sourceEndnotes = &sources;
    context.messages = nullptr;
    return context;
}

} // namespace

// The members the context points to are made before the base reads them: the base only stores
// their addresses.
TtooltipReport::TtooltipReport(const ReportContext &context, Audience audience)
    : Treport(ownLists(context, m_notes, m_sources)), m_audience(audience)
{
}

int TtooltipReport::includeItems() const { return globals().includeItems & ~ReportItems::children; }
