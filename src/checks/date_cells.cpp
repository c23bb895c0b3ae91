/*
 * Builds the date and label cells that the checks put into their rows, in two forms: free
 * functions that return HTML as QString, and a Writer that puts UTF-8 bytes straight into a
 * ByteWriter. The Writer translates its labels once, when constructed, into finished cells, so
 * each later call only copies bytes. In both forms the labels "FAMS" and "?" are used as written
 * rather than translated. An absent event or an empty date shows as "?"; any other date shows its
 * original text, escaped.
 */
#include "checks/date_cells.h"

#include "checks/error_list.h"
#include "checks/html_append.h"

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
    // These two keys are shown literally; every other key is looked up as user-interface text.
    const bool literal = labelKey == QLatin1String("FAMS") || labelKey == QLatin1String("?");
    return CheckHtml::cell(CheckHtml::note(literal ? labelKey : p.uiText(labelKey))) + CheckHtml::cell(text);
}

QString labelledDate(const CheckContext &p, const char *labelKey, const ReventData *event)
{
    return labelled(p, QLatin1String(labelKey), dateText(event));
}

namespace {

bool hasText(const ReventData *event) { return event && !event->date.original.isEmpty(); }

} // namespace

Writer::Writer(const CheckContext &p)
{
    // The order of the keys must match the Label values, because m_labels is indexed by the label.
    // Fams and Unknown are tested by index below.
    static constexpr const char *keys[labelCount] = {"Born",  "Baptised", "Died", "Buried", "Married",
                                                     "Separated", "Remarried", "Child", "FAMS", "?"};
    for (int i = 0; i < labelCount; ++i) {
        const QLatin1String key(keys[i]);
        const bool literal = i == Fams || i == Unknown;
        m_labels[i] = CheckHtml::cell(CheckHtml::note(literal ? QString(key) : p.uiText(key))).toUtf8();
    }
    // Each unit text carries the closing </td>, so years() and months() open the cell and these
    // bytes close it.
    m_years = (QLatin1Char(' ') + p.uiText(QStringLiteral("years")) + QLatin1String("</td>")).toUtf8();
    m_months = (QLatin1Char(' ') + p.uiText(QStringLiteral("months")) + QLatin1String("</td>")).toUtf8();
}

void Writer::labelled(ByteWriter &w, Label label, QByteArrayView html) const
{
    w.put(m_labels[label]);
    w.put("<td>");
    w.put(html);
    w.put("</td>");
}

void Writer::labelled(ByteWriter &w, Label label, qint64 number) const
{
    labelled(w, label, QByteArray::number(number));
}

void Writer::date(ByteWriter &w, const ReventData *event)
{
    if (!event || event->date.original.isEmpty())
        w.put('?');
    else
        HtmlAppend::escaped(w, event->date.original);
}

void Writer::labelledDate(ByteWriter &w, Label label, const ReventData *event) const
{
    w.put(m_labels[label]);
    w.put("<td>");
    date(w, event);
    w.put("</td>");
}

void Writer::child(ByteWriter &w, const Tindividual &child) const
{
    w.put(m_labels[Child]);
    w.put("<td>");
    date(w, child.startData());
    w.put("&nbsp;<A HREF=\"INDI-");
    HtmlAppend::escaped(w, child.ID);
    w.put("\">");
    HtmlAppend::escaped(w, child.ID);
    w.put("</A></td>");
}

// The first event with date text wins. If neither has any, the cell is labelled Unknown and shows
// "?".
void Writer::either(ByteWriter &w, Label firstLabel, const ReventData *first, Label secondLabel,
                    const ReventData *second) const
{
    if (hasText(first))
        labelledDate(w, firstLabel, first);
    else if (hasText(second))
        labelledDate(w, secondLabel, second);
    else
        labelled(w, Unknown, "?");
}

void Writer::born(ByteWriter &w, const Tindividual &person) const
{
    either(w, Born, person.birthData(), Baptised, person.baptiseData());
}

void Writer::died(ByteWriter &w, const Tindividual &person) const
{
    either(w, Died, person.deathData(), Buried, person.burialData());
}

void Writer::years(ByteWriter &w, qint64 years) const
{
    if (years > 0 || years < -2) {
        w.put("<td><font color=\"maroon\">");
        w.put(QByteArray::number(years));
        w.put("</font>");
        w.put(m_years);
    } else {
        w.put("<td><font color=\"maroon\">?\?\?</font></td>");
    }
}

void Writer::months(ByteWriter &w, qint64 months) const
{
    w.put("<td><font color=\"maroon\">");
    w.put(QByteArray::number(months));
    w.put("</font>");
    w.put(m_months);
}

// Zero stands for no event. Callers such as the spacing checks skip a start whose year is zero or
// below.
int yearOf(const ReventData *event) { return event ? event->date.year : 0; }

const RdateRecord *dateOf(const ReventData *event) { return event ? &event->date : nullptr; }

} // namespace DateCells
