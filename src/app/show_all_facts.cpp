/*
 * Builds the facts panel lines with a tooltip report over a fresh context, with the names list
 * detached and HTML style off, so names and occupation come back as plain text. Event lines use a
 * date-and-place writer over the same globals and language rules. Relations are counted before
 * they are listed, so the "(n)" numbering appears only when there is more than one.
 */
#include "app/show_all_facts.h"

#include "app/program.h"
#include "app/report_objects.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/date_presentation.h"
#include "report/report_variants.h"

namespace ShowAllFacts {

QStringList lines(Program &p, const Tindividual &person)
{
    ReportPageLists lists;
    ReportContext context = makeReportContext(p, lists);
    context.names = nullptr; // the screen adds nobody to a page's index
    TtooltipReport report(context, TtooltipReport::ownScreen);
    report.setHTMLstyle(false);
    TdatePlaceWriter places(context.globals, context.rules);
    // Joins the trimmed date and place with ", " and skips an empty one. For example, no date and
    // the place "Leiden" give "Leiden". An absent event, or both parts empty, gives an empty
    // string, which drops the event's line.
    const auto datePlace = [&](const ReventData *event) {
        if (!event)
            return QString();
        QStringList parts;
        const QString date = places.dates().show(event->date).trimmed();
        const QString place = places.stripPlace(event->place).trimmed();
        for (const QString &part : {date, place})
            if (!part.isEmpty())
                parts << part;
        return parts.join(QStringLiteral(", "));
    };

    QStringList out{report.PrincipalName(&person)};
    const QString occupation = report.showOccupation(&person).trimmed();
    if (!occupation.isEmpty())
        out << occupation;
    const std::pair<const char *, const ReventData *> events[] = {{"* : ", person.birthData()},
                                                                  {"~ : ", person.baptiseData()},
                                                                  {"+ : ", person.deathData()},
                                                                  {"# : ", person.burialData()}};
    for (const auto &[sign, event] : events)
        if (const QString text = datePlace(event); !text.isEmpty())
            out << QLatin1String(sign) + text;
    // Counts only the entries that getFAMS resolves to a family. An unresolved entry is neither
    // numbered nor counted toward "(n)". With two resolved families the lines read "x (1) : ..."
    // and "x (2) : ...".
    int families = 0;
    for (int f = 0; f < person.FAMSlist.count(); ++f)
        families += person.getFAMS(f) ? 1 : 0;
    int number = 0;
    for (int f = 0; f < person.FAMSlist.count(); ++f) {
        const Tfamily *family = person.getFAMS(f);
        if (!family)
            continue;
        ++number;
        const Tindividual *partner = family->PartnerOf(&person);
        QStringList parts{datePlace(family->startData()), partner ? report.PrincipalName(partner) : QString()};
        // Drops the empty parts, so a relation with only a partner gives "x : Name", and one with
        // neither gives no line.
        parts.removeAll(QString());
        if (!parts.isEmpty())
            out << QStringLiteral("x ") + (families > 1 ? QStringLiteral("(%1) ").arg(number) : QString()) +
                       QStringLiteral(": ") + parts.join(QStringLiteral(": "));
    }
    return out;
}

} // namespace ShowAllFacts
