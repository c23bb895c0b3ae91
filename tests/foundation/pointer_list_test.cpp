/*
 * Checks the pointer list in its owning and non-owning forms by counting live Tracked objects. An
 * owning list deletes what it removes, replaces or still holds when destroyed, but not what is
 * extracted, while a non-owning list deletes nothing. Sorting is checked for stability with a
 * less-than comparison and with a three-way one.
 */
#include "foundation/pointer_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Counts how many instances are alive, so a test sees exactly what a list deleted.
struct Tracked {
    explicit Tracked(int k, int *counter) : key(k), alive(counter) { ++*alive; }
    ~Tracked() { --*alive; }
    int key;
    int *alive;
};

std::vector<int> keys(const PointerList<Tracked> &list)
{
    std::vector<int> out;
    for (const Tracked *t : list)
        out.push_back(t->key);
    return out;
}
} // namespace

TEST(PointerList, OwningListDeletesWhatItRemoves)
{
    int alive = 0;
    {
        PointerList<Tracked> list;
        for (int k = 0; k < 5; ++k)
            list.add(new Tracked(k, &alive));
        list.insert(0, new Tracked(9, &alive));
        EXPECT_EQ(keys(list), (std::vector<int>{9, 0, 1, 2, 3, 4}));

        list.removeAt(0);
        EXPECT_EQ(alive, 5);
        // After the removal above the list holds 0 to 4, so this deletes the object with key 1.
        EXPECT_TRUE(list.remove(list.at(1)));
        EXPECT_EQ(alive, 4);

        Tracked *kept = list.extractAt(0); // out of the list, not deleted
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(list.indexOf(kept), -1);
        EXPECT_FALSE(list.remove(kept));
        delete kept;

        // The list now holds 2, 3 and 4. Replacing deletes 2, and the extracted object was deleted
        // by hand, so three remain.
        list.replace(0, new Tracked(7, &alive));
        EXPECT_EQ(keys(list), (std::vector<int>{7, 3, 4}));
        EXPECT_EQ(alive, 3);

        PointerList<Tracked> moved(std::move(list));
        EXPECT_EQ(moved.count(), 3);
        // A moved-from list is left empty, so only moved deletes the three objects at the end of
        // the scope.
        EXPECT_TRUE(list.isEmpty());
    }
    EXPECT_EQ(alive, 0);
}

TEST(PointerList, NonOwningListNeverDeletes)
{
    int alive = 0;
    std::vector<Tracked *> objects;
    for (int k = 0; k < 3; ++k)
        objects.push_back(new Tracked(k, &alive));
    {
        // False makes the list non-owning: removing, replacing and clearing leave the objects for
        // the caller to delete.
        PointerList<Tracked> list(false);
        for (Tracked *t : objects)
            list.add(t);
        list.removeAt(0);
        list.replace(0, objects[0]);
        list.clear();
        list.add(objects[2]);
    }
    EXPECT_EQ(alive, 3);
    for (Tracked *t : objects)
        delete t;
}

TEST(PointerList, SortIsStableWithEitherKindOfComparison)
{
    int alive = 0;
    PointerList<Tracked> list;
    // Sort on key / 10 only: keys with the same tens digit must keep their order.
    for (int k : {31, 10, 22, 12, 35, 11, 20})
        list.add(new Tracked(k, &alive));
    const std::vector<int> expected{10, 12, 11, 22, 20, 31, 35};

    list.sort([](const Tracked *a, const Tracked *b) { return a->key / 10 < b->key / 10; });
    EXPECT_EQ(keys(list), expected);

    PointerList<Tracked> other;
    for (int k : {31, 10, 22, 12, 35, 11, 20})
        other.add(new Tracked(k, &alive));
    // This comparison returns -1, 0 or 1 instead of a bool, and must give the same stable order.
    other.sort([](const Tracked *a, const Tracked *b) { return (a->key / 10 > b->key / 10) - (a->key / 10 < b->key / 10); });
    EXPECT_EQ(keys(other), expected);
}
