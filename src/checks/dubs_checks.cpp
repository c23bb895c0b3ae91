#include "checks/dubs_checks.h"

#include "checks/check_report.h"
#include "checks/dubs_check_parts.h"
#include "checks/html_append.h"

#include "model/event_data.h"

namespace DubsChecks {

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
    DubsRun dubs{p, spans};
    const struct {
        int number;
        bool on;
        void (*check)(DubsRun &, FindingList &);
        int limit;
        const char *title;
    } order[] = {
        {21, g.checkMARRorder || g.correctMARRorder, marriageOrder, 5, "FAMOrder"},
        {22, g.checkMARRoverlp2, livesOverlap, 4, "Overlap"},
        {23, g.checkCHILorder || g.correctCHILorder, childOrder, 5, "ChildOrder"},
        {24, g.check9months, birthsTooClose, 5, "9months"},
        {25, g.checkMissingWifes, missingWife, 5, "MissingWife"},
        {26, g.checkBAPTpract, baptismPractice, 5, "BaptPractDubious"},
        {27, g.checkFAMSsimilar, familiesRecordedTwice, 5, "FAMSidentical"},
        {31, g.checkDoubleEvents, eventsRecordedTwice, 10, "DoubleEvents"},
    };
    int found = 0;
    for (const auto &step : order) {
        if (!step.on)
            continue;
        FindingList rows(report, step.number);
        report.lastCheck = step.number;
        step.check(dubs, rows);
        found += rows.flush(report, step.limit, p.uiText(QLatin1String(step.title)));
    }
    return found;
}

} // namespace DubsChecks
