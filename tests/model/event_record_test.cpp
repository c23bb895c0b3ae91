#include "model/event_record.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

PeventData made(int n)
{
    auto record = std::make_unique<ReventData>();
    record->place = QString::number(n);
    record->source = n;
    record->date.year = qint16(n);
    record->date.toYear = n;
    return record;
}

void expectHolds(const PeventData &record, int n)
{
    EXPECT_EQ(record->place, QString::number(n));
    EXPECT_EQ(record->source, n);
    EXPECT_EQ(record->date.year, qint16(n));
    EXPECT_EQ(record->date.toYear, n);
}

} // namespace

// Records made over several storage blocks, some freed and others made in their place (as the
// windowed program's edits do), each keep their own values and their own memory.
TEST(EventRecord, RecordsMadeAndFreedInAnyOrderKeepTheirValues)
{
    const int count = 2500;
    std::vector<PeventData> records;
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        records.push_back(made(i));
        values.push_back(i);
    }
    for (int i = 0; i < count; i += 3)
        records[size_t(i)].reset();
    for (int i = count - 1; i >= 0; i -= 3) {
        if (!records[size_t(i)])
            continue;
        records[size_t(i)] = made(count + i); // frees the old record after making the new one
        values[size_t(i)] = count + i;
    }
    for (int i = 0; i < count; i += 3) {
        records[size_t(i)] = made(2 * count + i);
        values[size_t(i)] = 2 * count + i;
    }
    std::set<const ReventData *> places;
    for (int i = 0; i < count; ++i) {
        expectHolds(records[size_t(i)], values[size_t(i)]);
        places.insert(records[size_t(i)].get());
    }
    EXPECT_EQ(places.size(), size_t(count));

    // With every record gone (a file closed), the storage is given back; records made after (the
    // next file) start afresh.
    records.clear();
    for (int i = 0; i < count; ++i)
        records.push_back(made(i));
    for (int i = 0; i < count; ++i)
        expectHolds(records[size_t(i)], i);
}
