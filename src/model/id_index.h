#pragma once
// An index from IDs to positions in a list of objects that carry their own ID. Each slot holds an
// ID's 32-bit hash and the position of its object, eight bytes in one flat array: a lookup compares
// hashes and reads an object's ID only when they agree, there is no node per entry, and the IDs are
// not copied. Open addressing with linear probing; a removal moves the following slots back, so no
// slot is ever marked deleted. The list tells the index when positions shift or are reordered.
#include <QHashFunctions>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <vector>

class IdIndex {
public:
    static quint32 hashOf(QStringView id)
    {
        // Qt's string hash with the process's seed: a file whose IDs were chosen to collide cannot
        // turn every lookup into a walk over the whole table.
        const size_t h = qHash(id, QHashSeed::globalSeed());
        return quint32(h ^ (quint64(h) >> 32));
    }

    qsizetype size() const { return m_size; }

    // Room for `n` entries without growing.
    void reserve(qsizetype n)
    {
        if (capacityFor(n) > m_slots.size())
            rehash(capacityFor(n));
    }
    void clear()
    {
        m_slots = {};
        m_size = 0;
    }

    // The position of the entry for `id`, -1 when there is none. `idAt(position)` returns the ID of
    // the object at a position (a QString or a view).
    template <typename IdAt>
    int find(QStringView id, IdAt idAt) const
    {
        if (m_size == 0)
            return -1;
        const quint32 hash = hashOf(id);
        for (size_t i = home(hash);; i = next(i)) {
            const Slot &slot = m_slots[i];
            if (slot.position < 0)
                return -1;
            if (slot.hash == hash && sameId(idAt(slot.position), id))
                return slot.position;
        }
    }

    // Makes `position` the entry for `id` unless the ID has one already; false when it had.
    template <typename IdAt>
    bool insert(QStringView id, int position, IdAt idAt)
    {
        if (capacityFor(m_size + 1) > m_slots.size())
            rehash(std::max<size_t>(capacityFor(m_size + 1), m_slots.size() + m_slots.size() / 2));
        const quint32 hash = hashOf(id);
        size_t i = home(hash);
        for (; m_slots[i].position >= 0; i = next(i)) {
            if (m_slots[i].hash == hash && sameId(idAt(m_slots[i].position), id))
                return false;
        }
        m_slots[i] = {hash, position};
        ++m_size;
        return true;
    }

    // Removes the entry of `id` when it is `position`; false when the ID has no entry or another one.
    bool remove(QStringView id, int position)
    {
        if (m_size == 0)
            return false;
        for (size_t i = home(hashOf(id)); m_slots[i].position >= 0; i = next(i)) {
            if (m_slots[i].position == position) {
                erase(i);
                return true;
            }
        }
        return false;
    }

    // Every position from `from` on moves by `delta` (an object was inserted or removed there).
    void shiftPositions(int from, int delta)
    {
        for (Slot &slot : m_slots) {
            if (slot.position >= from)
                slot.position += delta;
        }
    }

    // The list was put in a new order: `order[i]` is the old position of the object now at i.
    void reorder(const std::vector<int> &order)
    {
        std::vector<int> newPosition(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            newPosition[size_t(order[i])] = int(i);
        for (Slot &slot : m_slots) {
            if (slot.position >= 0)
                slot.position = newPosition[size_t(slot.position)];
        }
    }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 position = -1; // -1: empty
    };

    // At most four entries in five slots: a miss ends after a few slots, all in one or two cache
    // lines, and the table stays small.
    static size_t capacityFor(qsizetype n) { return n <= 0 ? 0 : std::max<size_t>(16, size_t(n) * 5 / 4 + 1); }

    // Links share their record's ID text, so equal characters are often the same characters.
    static bool sameId(QStringView a, QStringView b)
    {
        return a.size() == b.size() && (a.data() == b.data() || a == b);
    }

    // The first slot to try: the hash scaled to the table (any table size, no power of two needed).
    size_t home(quint32 hash) const { return size_t((quint64(hash) * m_slots.size()) >> 32); }
    size_t next(size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }

    void rehash(size_t capacity)
    {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(capacity));
        for (const Slot &slot : old) {
            if (slot.position < 0)
                continue;
            size_t i = home(slot.hash);
            while (m_slots[i].position >= 0)
                i = next(i);
            m_slots[i] = slot;
        }
    }

    // Empties slot `i` and moves back each following slot of the run that may take its place, so
    // every entry stays reachable from its home slot without gaps.
    void erase(size_t i)
    {
        size_t hole = i;
        for (size_t j = next(i); m_slots[j].position >= 0; j = next(j)) {
            const size_t h = home(m_slots[j].hash);
            const bool reachableWithoutHole = hole <= j ? (hole < h && h <= j) : (hole < h || h <= j);
            if (!reachableWithoutHole) {
                m_slots[hole] = m_slots[j];
                hole = j;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    std::vector<Slot> m_slots;
    qsizetype m_size = 0;
};
