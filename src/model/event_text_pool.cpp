#include "model/event_text_pool.h"

#include "gedcom/date_interpretor.h"

namespace {

quint32 code(QLatin1Char c) { return uchar(c.toLatin1()); }
quint32 code(QChar c) { return c.unicode(); }

} // namespace

// FNV-1a over the character codes: the same for a text held as Latin-1 or as UTF-16.
quint32 EventTextPool::TextIndex::hashOf(StoreLineView text)
{
    return text.visit([](auto view) {
        quint32 hash = 2166136261u;
        for (qsizetype i = 0; i < view.size(); ++i)
            hash = (hash ^ code(view[i])) * 16777619u;
        return hash;
    });
}

qsizetype EventTextPool::TextIndex::find(StoreLineView text, quint32 hash) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.position < 0)
            return -1;
        if (slot.hash == hash && text == QStringView(m_texts[size_t(slot.position)]))
            return slot.position;
    }
}

qsizetype EventTextPool::TextIndex::add(StoreLineView text, quint32 hash)
{
    if ((m_texts.size() + 1) * 2 > m_slots.size())
        grow();
    const qint32 position = qint32(m_texts.size());
    m_texts.push_back(text.toString());
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].position >= 0)
        i = (i + 1) & mask;
    m_slots[i] = {hash, position};
    return position;
}

void EventTextPool::TextIndex::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot());
    const size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.position < 0)
            continue;
        size_t i = slot.hash & mask;
        while (m_slots[i].position >= 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

QString EventTextPool::place(StoreLineView text)
{
    const quint32 hash = TextIndex::hashOf(text);
    qsizetype at = m_places.find(text, hash);
    if (at < 0)
        at = m_places.add(text, hash);
    return m_places.at(at);
}

const RdateRecord &EventTextPool::date(StoreLineView text, const TdateInterpretor &dates)
{
    const quint32 hash = TextIndex::hashOf(text);
    qsizetype at = m_dateTexts.find(text, hash);
    if (at < 0) {
        at = m_dateTexts.add(text, hash);
        m_readings.push_back(dates.translate(m_dateTexts.at(at)));
    }
    return m_readings[size_t(at)];
}
