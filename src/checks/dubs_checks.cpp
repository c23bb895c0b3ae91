/*
 * Runs the DUBS group of checks over the model and writes their findings into the report, and
 * supplies the person cells and rows those checks share. run walks the families once for the
 * checks that look at one family each time, then the persons once for those that look at one
 * person; each check adds rows only to its own FindingList. Afterwards the lists go to the report
 * in a fixed order, each with its own limit and title, and only when its switch is on.
 */
#include "checks/dubs_checks.h"

#include "checks/check_report.h"
#include "checks/dubs_check_parts.h"
#include "checks/html_append.h"

#include "model/event_data.h"

namespace DubsChecks {

// Builds the cells in a fresh string through appendPersonCells, so both give the same markup.
QString personCells(const CheckContext &p, const Tindividual *person)
{
    QString out;
    appendPersonCells(out, p, person);
    return out;
}

void appendPersonCells(QString &out, const CheckContext &p, const Tindividual *person)
{
    if (person)
        HtmlAppend::personCell(out, *person, p.model.gedcom);
    else
        out += u"<td>?</td><td></td>";
}

// One table row: the label, the person's cells (or "?" and an empty cell), then a date cell only
// when a date is given; without one the row ends after the person.
void appendPersonRow(ByteWriter &out, const CheckContext &p, QByteArrayView label, const Tindividual *person,
                     const DateText *date, bool marked)
{
    out.put("<tr><td>");
    out.put(label);
    out.put("</td>");
    if (person)
        HtmlAppend::personCell(out, *person, p.model.gedcom);
    else
        out.put("<td>?</td><td></td>");
    if (!date) {
        out.put("</tr>");
        return;
    }
    out.put("<td>");
    // A date with no event, or with an empty original text, shows "?" without the prefix; the red
    // star follows in either case when marked.
    if (date->event && !date->event->date.original.isEmpty()) {
        out.put(date->prefix);
        HtmlAppend::escaped(out, date->event->date.original);
    } else {
        out.put('?');
    }
    out.put(marked ? "<font color=\"red\">*</font></td></tr>" : "</td></tr>");
}

int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report)
{
    const Tglobals &g = p.globals;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("DUBS")));
    // Each note is the UI text for the key in maroon, as UTF-8 bytes, made once here and handed to
    // the checks through the DubsRun.
    const auto note = [&p](const char *key) { return CheckHtml::note(p.uiText(QLatin1String(key))).toUtf8(); };
    DubsRun dubs{p, spans, {note("ChildOrder"), note("OrderChanged"), note("MissingWife"), note("9months")}};
    // Each check keeps its rows apart until all have run; the pages get them in check order.
    FindingList marriages(report, 21), overlaps(report, 22), childOrders(report, 23), spacings(report, 24),
        gaps(report, 25), baptisms(report, 26), familiesTwice(report, 27), eventsTwice(report, 31);
    // Child order runs when it is either checked or corrected.
    const bool overlap = g.checkMARRoverlp2, order = g.checkCHILorder || g.correctCHILorder,
               gap = g.checkMissingWifes, baptism = g.checkBAPTpract;
    if (g.checkMARRorder || g.correctMARRorder)
        marriageOrder(dubs, marriages);
    // One walk over the families for the checks that look at one family each time, then one over
    // the persons for those that look at one person: check 24 reads the children in the order
    // check 23 left them.
    if (overlap || order || gap || baptism)
        for (Tfamily *family : p.model.families) {
            if (overlap)
                livesOverlap(dubs, overlaps, family);
            if (order)
                childOrder(dubs, childOrders, family);
            if (gap)
                missingWife(dubs, gaps, family);
            if (baptism)
                baptismPractice(dubs, baptisms, family);
        }
    if (g.check9months || g.checkFAMSsimilar)
        for (Tindividual *person : p.model.persons) {
            if (g.check9months)
                birthsTooClose(dubs, spacings, person);
            if (g.checkFAMSsimilar)
                familiesRecordedTwice(dubs, familiesTwice, person);
        }
    if (g.checkDoubleEvents)
        eventsRecordedTwice(dubs, eventsTwice);
    // The order of this table is the order the lists reach the report; the overlap list passes 4
    // as its limit, events recorded twice 10, the rest 5.
    const struct {
        FindingList &rows;
        bool on;
        int limit;
        const char *title;
    } lists[] = {
        {marriages, g.checkMARRorder || g.correctMARRorder, 5, "FAMOrder"},
        {overlaps, overlap, 4, "Overlap"},
        {childOrders, order, 5, "ChildOrder"},
        {spacings, g.check9months, 5, "9months"},
        {gaps, gap, 5, "MissingWife"},
        {baptisms, baptism, 5, "BaptPractDubious"},
        {familiesTwice, g.checkFAMSsimilar, 5, "FAMSidentical"},
        {eventsTwice, g.checkDoubleEvents, 10, "DoubleEvents"},
    };
    int found = 0;
    for (const auto &list : lists) {
        if (!list.on)
            continue;
        // Each list's check number is set on the report before that list is flushed.
        report.lastCheck = list.rows.check();
        // The count sums what each flush returns; a list whose switch is off is skipped.
        found += list.rows.flush(report, list.limit, p.uiText(QLatin1String(list.title)));
    }
    return found;
}

} // namespace DubsChecks
