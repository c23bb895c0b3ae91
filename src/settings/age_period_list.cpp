/*
 * A list of consecutive year periods, each with a value, read from and written to the ";" text
 * form. Each period starts where the one before it ended.
 */
#include "settings/age_period_list.h"

#include "foundation/numbers.h"
#include "foundation/text_shaping.h"

void TagePeriodList::LoadFromString(const QString &s)
{
    Clear();
    // The first period is open towards the past.
    int previousEnd = -10000;
    QString rest = TextShaping::trimBoth(s);
    while (!rest.isEmpty()) {
        const TextShaping::Split cut = TextShaping::splitAt(QStringLiteral(";"), rest);
        QString item = TextShaping::trimBoth(cut.left);
        rest = TextShaping::trimBoth(cut.rest);
        if (item.isEmpty())
            break;
        if (item.startsWith(u'<') || item.startsWith(u'-'))
            item.remove(0, 1);
        const qsizetype colon = item.indexOf(u':');
        // A bare value has no end year and so gets the open end 10000.
        int end = 10000;
        int value;
        if (colon >= 0) {
            end = Numbers::intOrDefault(item.left(colon), -1);
            value = Numbers::intOrDefault(item.mid(colon + 1), -1);
        } else {
            value = Numbers::intOrDefault(item, -1);
        }
        // Numbers::intOrDefault gives -1 for text it cannot read, so a bad year or value stops
        // reading and keeps the items read so far.
        if (end < 0 || value < 0)
            break;
        m_items.append({previousEnd, end, value});
        previousEnd = end;
    }
}

void TagePeriodList::LoadFromStringDef(const QString &s, const QString &defaultText)
{
    LoadFromString(s);
    if (m_items.isEmpty())
        LoadFromString(defaultText);
}

QString TagePeriodList::SaveToString() const
{
    QString s;
    for (const TagePeriod &p : m_items) {
        // A period with the open end 10000 is written as a bare value, so loading the text again
        // gives it the open end back.
        if (p.periodEnd < 10000)
            s += u'<' + QString::number(p.periodEnd) + u':';
        s += QString::number(p.value) + u';';
    }
    return s;
}

int TagePeriodList::limit(int year) const
{
    // With "<1600:6;<1800:13;16", year 1700 passes 1600 and stops at 1800, giving 13. With
    // "<1600:6" alone, year 1700 matches no period and gets 6 from the first item.
    for (const TagePeriod &p : m_items)
        if (p.periodEnd > year)
            return p.value;
    return m_items.isEmpty() ? 0 : m_items.first().value;
}
