#include "gedcom/line_starts.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The compact index answers as a plain list of starts would (each start alone, and with the next), through short and long distances
// between lines (a group moving to full starts halfway), lines taken away across group borders and
// added again, and a clear.
TEST(LineStarts, AnswersAsAPlainListOfStarts)
{
    LineStarts starts;
    std::vector<uint32_t> expected;
    std::mt19937 random(7);
    uint32_t position = 0;
    auto check = [&](int step) {
        ASSERT_EQ(starts.size(), expected.size()) << "step " << step;
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(starts[i], expected[i]) << "step " << step << " line " << i;
            uint32_t start = 0, next = 0;
            const bool hasNext = starts.startAndNext(i, start, next);
            ASSERT_EQ(start, expected[i]) << "step " << step << " line " << i;
            ASSERT_EQ(hasNext, i + 1 < expected.size());
            if (hasNext) {
                ASSERT_EQ(next, expected[i + 1]) << "step " << step << " line " << i;
            }
        }
    };
    for (int step = 0; step < 3000; ++step) {
        const unsigned kind = random() % 100;
        if (kind < 8 && !expected.empty()) {
            // Taken away, sometimes several lines (over a group border).
            for (unsigned n = 1 + random() % 70; n > 0 && !expected.empty(); --n) {
                starts.pop_back();
                expected.pop_back();
            }
            position = expected.empty() ? 0 : expected.back();
        } else {
            // Mostly short lines; now and then one of over 64 KiB, or none (the empty line before a record).
            position += kind < 10 ? 70000 + random() % 1000000 : kind < 20 ? 0 : random() % 300;
            starts.push_back(position);
            expected.push_back(position);
        }
        if (step % 100 == 0)
            check(step);
    }
    check(-1);
    EXPECT_EQ(starts.back(), expected.back());
    starts.clear();
    EXPECT_TRUE(starts.empty());
    starts.push_back(5);
    EXPECT_EQ(starts[0], 5u);
}
