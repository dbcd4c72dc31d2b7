/*
 * Checks the promises SlotList makes to code that keeps ids or pointers. An id pairs a slot with a
 * generation, so a freed slot can be used again without old ids reaching the new entry. Entries
 * must also stay where they are while the list grows, and a visitor may remove the entry it is
 * looking at.
 */
#include "engine/core/slot_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace test {
namespace {

using engine::SlotId;
using engine::SlotList;
using testing::ElementsAre;

TEST(SlotListTest, AnIdGoesStaleWhenItsSlotIsFreedAndStaysStaleWhenTheSlotIsUsedAgain) {
    SlotList<std::string> list;
    EXPECT_EQ(list.Find(SlotId{}), nullptr);
    const SlotId first = list.Add("first");
    list.Remove(first);
    EXPECT_EQ(list.Find(first), nullptr);
    const SlotId second = list.Add("second");
    // The slot is the same and the generation differs. Comparing the slot alone would let the
    // first id find "second".
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_NE(second.generation, first.generation);
    EXPECT_EQ(list.Find(first), nullptr);
    list.Remove(first);  // a stale id removes nothing
    ASSERT_NE(list.Find(second), nullptr);
    EXPECT_EQ(*list.Find(second), "second");
    EXPECT_EQ(list.Size(), 1u);
}

TEST(SlotListTest, AnEntryKeepsItsAddressWhileOthersAreAdded) {
    SlotList<int> list;
    const SlotId id = list.Add(7);
    const int* held = list.Find(id);
    // Enough entries to make the storage grow. A plain vector would move its elements and leave
    // the held pointer dangling.
    for (int i = 0; i < 5000; ++i) list.Add(i);
    EXPECT_EQ(list.Find(id), held);
    EXPECT_EQ(*held, 7);
}

TEST(SlotListTest, AVisitMayRemoveTheEntryItVisits) {
    SlotList<int> list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    // Removing 2 and 4 during the walk must neither skip 3 and 5 nor visit anything twice.
    list.ForEach([&list](SlotId id, int& value) {
        if (value % 2 == 0) list.Remove(id);
    });
    std::vector<int> left;
    list.ForEach([&left](SlotId, int& value) { left.push_back(value); });
    EXPECT_THAT(left, ElementsAre(1, 3, 5));
    EXPECT_EQ(list.Size(), 3u);
}

}  // namespace
}  // namespace test
