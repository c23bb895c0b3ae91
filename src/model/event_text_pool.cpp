/*
 * Each distinct date text is read once; its reading is stored at the same position the index gave
 * the text.
 */
#include "model/event_text_pool.h"

#include "gedcom/date_interpretor.h"

const RdateRecord &EventTextPool::date(StoreLineView text, const TdateInterpretor &dates)
{
    const TextIndex::Found found = m_dateTexts.findOrAdd(text);
    if (found.added)
        m_readings.push_back(dates.translate(m_dateTexts.at(found.position)));
    return m_readings[size_t(found.position)];
}
