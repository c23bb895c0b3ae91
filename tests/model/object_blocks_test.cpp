#include "model/object_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Places of their own size (not a model class's), so no other test's objects share the blocks.
template <typename Blocks>
void placesAreDistinctAlignedReusedAndGivenBack()
{
    Blocks &blocks = Blocks::instance();
    // More than two huge blocks' worth: an ordinary and huge-page blocks, or many small blocks.
    const std::size_t count = 2 * HugePageBlock::bytes / 40 + 10;
    std::vector<void *> places;
    std::set<std::uintptr_t> seen;
    for (std::size_t i = 0; i < count; ++i) {
        void *p = blocks.take();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
        ASSERT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(p)).second) << i;
        static_cast<unsigned char *>(p)[39] = 1; // the whole place is writable
        places.push_back(p);
    }
    // The last place freed is the next one taken.
    blocks.give(places[5]);
    blocks.give(places[7]);
    EXPECT_EQ(blocks.take(), places[7]);
    EXPECT_EQ(blocks.take(), places[5]);
    for (void *p : places)
        blocks.give(p);
    // All freed: a fresh start, and the places work again.
    void *again = blocks.take();
    static_cast<unsigned char *>(again)[0] = 2;
    blocks.give(again);
}

} // namespace

TEST(ObjectBlocks, PlacesAreDistinctAlignedReusedAndGivenBackWhenAllAreFreed)
{
    placesAreDistinctAlignedReusedAndGivenBack<ObjectBlocks<40, 8>>();
    placesAreDistinctAlignedReusedAndGivenBack<ObjectBlocks<40, 8, BlockSize::small>>();
}
