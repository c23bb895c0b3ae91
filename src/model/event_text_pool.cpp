#include "model/event_text_pool.h"

#include "gedcom/date_interpretor.h"

RdateRecord EventTextPool::date(const QString &text, const TdateInterpretor &dates)
{
    if (text.isEmpty())
        return dates.translate(text);
    const auto found = m_dates.constFind(text);
    if (found != m_dates.cend())
        return *found;
    const RdateRecord reading = dates.translate(text);
    m_dates.insert(text, reading);
    return reading;
}
