#include "model/id_order.h"

#include "model/individual_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// The reference: a stable sort by QString's own operator<.
std::vector<int> referenceOrder(const std::vector<QString> &ids)
{
    std::vector<int> order(ids.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&ids](int a, int b) { return ids[size_t(a)] < ids[size_t(b)]; });
    return order;
}

std::vector<int> packedOrder(const std::vector<QString> &ids)
{
    return IdOrder::positionsInOrder(int(ids.size()), [&ids](int i) -> const QString & { return ids[size_t(i)]; });
}

} // namespace

// Every kind of pair the packed keys could get wrong: prefixes, texts that agree in their first
// eight units, embedded and trailing U+0000, units above 0x7FFF (surrogates against U+FFFF), repeats.
TEST(IdOrder, AgreesWithTheTextOrderAndKeepsEqualIdsInPlace)
{
    const QString nul(QChar(u'\0'));
    std::vector<QString> ids = {
        "I10", "I2", "I1", "I10", "", "I", "I1000000", "I10000000", "I100000000", "I1000000A", "I1000000",
        "F12345678", "F12345679", "F1234567", "i1", "\u00e9", "\uffff", QString::fromUtf16(u"\U00010000"),
        "\u8000", "\u7fff", QStringLiteral("I1") + nul, QStringLiteral("I1") + nul + nul, QStringLiteral("I1") + nul + "A",
        "I", "ABCDEFGH" + nul, "ABCDEFGH", "ABCDEFGHI", "ABCDEFG" + nul,
    };
    // And a deterministic spread of short texts over a few awkward units.
    const char16_t alphabet[] = {u'\0', u'1', u'A', u'\u00ff', u'\u8000', u'\ufffe'};
    quint32 seed = 12345;
    for (int n = 0; n < 3000; ++n) {
        seed = seed * 1103515245u + 12345u;
        const int length = int((seed >> 16) % 12);
        QString id;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            id += QChar(alphabet[(seed >> 16) % 6]);
        }
        ids.push_back(id);
    }
    EXPECT_EQ(packedOrder(ids), referenceOrder(ids));
}

TEST(IdOrder, PersonListSortsByIdStably)
{
    TindividualList list;
    for (const char *id : {"I2", "I10", "X", "I2", "I1", "X"})
        list.add(new Tindividual(QString::fromUtf8(id)));
    const std::vector<Tindividual *> before(list.begin(), list.end());
    list.SortIDwise();
    const std::vector<Tindividual *> expected = {before[4], before[1], before[0], before[3], before[2], before[5]};
    EXPECT_EQ(std::vector<Tindividual *>(list.begin(), list.end()), expected);
}
