// The table by SDK id the switchboard, the published answers and the
// catalogue index look ids up in: every id entered is found with the value
// entered first, and no other id is found, whether its first probe meets an
// empty slot, a slot of another id or a run of collided ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "rows/IdTable.h"

namespace {

using px5::applet::IdTable;

TEST(IdTable, AnEmptyTableFindsNoId) {
    const IdTable<int> table;
    for (std::int32_t id = -1000; id <= 100000; ++id)
        ASSERT_EQ(table.find(id), nullptr) << id;
}

TEST(IdTable, FindsEachIdEnteredAndNoOther) {
    // Ids as the standard parameters use them (clusters far apart, many
    // sharing a first probe), a negative one and 0.
    std::map<std::int32_t, int> entered;
    IdTable<int> table(400);
    int value = 1;
    for (std::int32_t base : {0, 8100, 200300, 300000, 900000}) {
        for (std::int32_t id = base; id < base + 80; id += base == 0 ? 1 : 1 + id % 3) {
            ASSERT_TRUE(table.insert(id, value)) << id;
            entered.emplace(id, value++);
        }
    }
    ASSERT_TRUE(table.insert(-5, value));
    entered.emplace(-5, value);
    // A second value under an id is refused; the first stays.
    EXPECT_FALSE(table.insert(8100, -1));
    for (const auto& [id, kept] : entered) {
        const int* found = table.find(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(*found, kept) << id;
    }
    for (std::int32_t id = -2000; id <= 1000000; ++id) {
        if (!entered.contains(id)) {
            ASSERT_EQ(table.find(id), nullptr) << id;
        }
    }
}

}  // namespace
