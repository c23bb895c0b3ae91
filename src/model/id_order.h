#pragma once
// The order of a list of IDs as QString's operator< gives it (UTF-16 code units, a prefix before
// the longer text), equal IDs kept in their current order. Sorting the objects themselves would
// chase two objects and two text buffers in every comparison; here each ID's first eight code
// units are packed into two integers, so almost every comparison reads only a small contiguous
// record, and the texts are compared only when those eight units agree.
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace IdOrder {

struct Key {
    quint64 high = 0; // code units 0-3, the first in the top 16 bits; a missing unit is 0
    quint64 low = 0;  // code units 4-7
    qint32 position = 0;
};

inline Key keyOf(const QString &id, qint32 position)
{
    Key key;
    key.position = position;
    const char16_t *units = reinterpret_cast<const char16_t *>(id.constData());
    const qsizetype n = std::min<qsizetype>(id.size(), 8);
    for (qsizetype i = 0; i < n; ++i) {
        quint64 &word = i < 4 ? key.high : key.low;
        word |= quint64(units[i]) << (48 - 16 * (i % 4));
    }
    return key;
}

// Positions 0..count-1 in the order of `idAt(position)` (a const QString &).
template <typename IdAt>
std::vector<int> positionsInOrder(int count, IdAt idAt)
{
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        keys.push_back(keyOf(idAt(i), i));
    // A missing unit counts as 0, so keys that differ order their IDs as the texts do; equal keys
    // (IDs that agree in their first eight units, or differ only by trailing U+0000) need the texts.
    std::sort(keys.begin(), keys.end(), [&idAt](const Key &a, const Key &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const QString &idA = idAt(a.position);
        const QString &idB = idAt(b.position);
        if (idA.size() > 8 || idB.size() > 8 || idA.size() != idB.size()) {
            const int c = QString::compare(idA, idB, Qt::CaseSensitive);
            if (c != 0)
                return c < 0;
        }
        return a.position < b.position; // equal IDs keep their order
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const Key &key : keys)
        order.push_back(key.position);
    return order;
}

} // namespace IdOrder
