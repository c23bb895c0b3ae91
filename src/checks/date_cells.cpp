#include "checks/date_cells.h"

#include "checks/error_list.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "model/event_data.h"

namespace DateCells {

QString dateText(const ReventData *event)
{
    if (!event || event->date.original.isEmpty())
        return QStringLiteral("?");
    return HtmlEscape::text(event->date.original);
}

QString labelled(const CheckContext &p, const QString &labelKey, const QString &text)
{
    const bool literal = labelKey == QLatin1String("FAMS") || labelKey == QLatin1String("?");
    return CheckHtml::cell(CheckHtml::note(literal ? labelKey : p.uiText(labelKey))) + CheckHtml::cell(text);
}

QString labelledDate(const CheckContext &p, const char *labelKey, const ReventData *event)
{
    return labelled(p, QLatin1String(labelKey), dateText(event));
}

namespace {

bool hasText(const ReventData *event) { return event && !event->date.original.isEmpty(); }

QString eitherCell(const CheckContext &p, const char *firstKey, const ReventData *first, const char *secondKey,
                   const ReventData *second)
{
    if (hasText(first))
        return labelledDate(p, firstKey, first);
    if (hasText(second))
        return labelledDate(p, secondKey, second);
    return labelled(p, QStringLiteral("?"), QStringLiteral("?"));
}

} // namespace

QString bornCell(const CheckContext &p, const Tindividual &person)
{
    return eitherCell(p, "Born", person.birthData(), "Baptised", person.baptiseData());
}

QString diedCell(const CheckContext &p, const Tindividual &person)
{
    return eitherCell(p, "Died", person.deathData(), "Buried", person.burialData());
}

QString yearsCell(const CheckContext &p, qint64 years)
{
    if (years > 0 || years < -2)
        return CheckHtml::cell(CheckHtml::note(QString::number(years)) + QLatin1Char(' ')
                               + p.uiText(QStringLiteral("years")));
    return CheckHtml::cell(CheckHtml::note(QStringLiteral("???")));
}

QString monthsCell(const CheckContext &p, qint64 months)
{
    return CheckHtml::cell(CheckHtml::note(QString::number(months)) + QLatin1Char(' ')
                           + p.uiText(QStringLiteral("months")));
}

int yearOf(const ReventData *event) { return event ? event->date.year : 0; }

const RdateRecord *dateOf(const ReventData *event) { return event ? &event->date : nullptr; }

} // namespace DateCells
