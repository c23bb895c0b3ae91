/*
 * Takes each person's birth, baptism, death and burial and each family's start and end, and adds a
 * row under check 29 for every event whose date the interpreter marked `dateERROR`. Each such row
 * also leaves the person, or both partners, out of the life spans used by later checks. Dates can
 * be let through by upper-cased suppressing texts, and the rows are flushed at the end under the
 * "DateFormatErrors" heading.
 */
#include "checks/date_format_check.h"

#include "checks/check_report.h"
#include "checks/finding_list.h"
#include "checks/life_span.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "model/event_data.h"

namespace DateFormatCheck {

namespace {

constexpr int checkNumber = 29;
constexpr int abbreviatedLimit = 15;

// The texts whose presence makes an unreadable date deliberate ("DECEASED"), in capitals.
QStringList suppressingTexts(const Tglobals &g)
{
    QStringList texts;
    // An empty list means `wrong` flags every unreadable date.
    if (!g.suppressDATEformatExplicit)
        return texts;
    for (const QString &t : g.explicitDateFormats)
        if (const QString upper = t.trimmed().toUpper(); !upper.isEmpty())
            texts.append(upper);
    return texts;
}

bool wrong(const ReventData *event, const QStringList &suppressing)
{
    // A missing event or a readable date never gives a row.
    if (!event || event->date.error != dateERROR)
        return false;
    if (suppressing.isEmpty())
        return true;
    // Both sides are upper-cased, so the match ignores case: "Deceased" is passed over when
    // "deceased" is listed.
    const QString upper = event->date.original.toUpper();
    for (const QString &t : suppressing)
        if (upper.contains(t))
            return false;
    return true;
}

} // namespace

int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report)
{
    if (!p.globals.checkDATEformats)
        return 0;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("FMTS")));
    const QStringList suppressing = suppressingTexts(p.globals);
    FindingList rows(report, checkNumber);
    // Set before any row is added, so this check counts as the last one even when it finds
    // nothing.
    report.lastCheck = checkNumber;
    for (Tindividual *person : p.model.persons) {
        for (const ReventData *event : {person->birthData(), person->baptiseData(), person->deathData(), person->burialData()}) {
            if (!wrong(event, suppressing))
                continue;
            rows.add(person->ID, {HtmlEscape::text(event->date.original), CheckHtml::personCell(*person, p.model.gedcom)});
            spans.skip(person);
        }
    }
    for (Tfamily *family : p.model.families) {
        for (const ReventData *event : {family->startData(), family->endData()}) {
            if (!wrong(event, suppressing))
                continue;
            rows.add(family->ID, {HtmlEscape::text(event->date.original), CheckHtml::familyCell(*family)});
            spans.skip(family->husbandREF);
            spans.skip(family->wifeREF);
        }
    }
    return rows.flush(report, abbreviatedLimit, p.uiText(QStringLiteral("DateFormatErrors")));
}

} // namespace DateFormatCheck
