#include "model/text_index.h"

#include <QHashFunctions>

namespace {

quint32 code(QLatin1Char c) { return uchar(c.toLatin1()); }
quint32 code(QChar c) { return c.unicode(); }

// The process's hash seed: IDs, names and places come from the file, and with a fixed start a file
// whose texts were chosen to collide would make every lookup walk the whole table.
quint32 seedBasis()
{
    static const quint32 basis = 2166136261u ^ quint32(size_t(QHashSeed::globalSeed()));
    return basis;
}

// FNV-1a over the character codes, from the seeded start: the same for a text held as Latin-1 or
// as UTF-16.
quint32 hashOf(StoreLineView text)
{
    return text.visit([basis = seedBasis()](auto view) {
        quint32 hash = basis;
        for (qsizetype i = 0; i < view.size(); ++i)
            hash = (hash ^ code(view[i])) * 16777619u;
        return hash;
    });
}

} // namespace

TextIndex::Found TextIndex::findOrAdd(StoreLineView text)
{
    const quint32 hash = hashOf(text);
    if ((m_texts.size() + 1) * 2 > m_slots.size())
        grow();
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    for (; m_slots[i].position >= 0; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.hash == hash && text == QStringView(m_texts[size_t(slot.position)]))
            return {slot.position, false};
    }
    m_slots[i] = {hash, qint32(m_texts.size())};
    m_texts.push_back(text.toString());
    return {qsizetype(m_texts.size()) - 1, true};
}

void TextIndex::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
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
