/*
 * Exercises engine::OrderedMap as a map that remembers the order of insertion: iteration after
 * updates and removals, errors for missing or repeated keys, and the independence of copied and
 * moved maps. InOrder turns a map into a vector of pairs, so that one expectation compares both
 * content and order.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/OrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = engine::OrderedMap<std::string, int>;
using Order = std::vector<std::pair<std::string, int>>;

Order InOrder(const Map& map) {
    Order order;
    for (const auto& [key, value] : map) {
        order.emplace_back(key, value);
    }
    return order;
}

TEST(OrderedMapTest, IterationFollowsInsertionOrder) {
    Map map;
    map.Add("中国", 86);
    map.Add("USA", 1);
    map.Add("Deutschland", 49);
    // Setting a present key replaces its value in place, so USA stays second; setting an absent
    // one, as with Japan, appends it.
    map.Set("USA", 2);
    map.Set("Japan", 81);
    EXPECT_EQ(InOrder(map), (Order{{"中国", 86}, {"USA", 2}, {"Deutschland", 49}, {"Japan", 81}}));

    EXPECT_TRUE(map.Remove("USA"));
    EXPECT_FALSE(map.Remove("USA"));
    // Removal gives up the old place, so USA comes back behind Japan.
    map.Add("USA", 3);
    EXPECT_EQ(InOrder(map), (Order{{"中国", 86}, {"Deutschland", 49}, {"Japan", 81}, {"USA", 3}}));
    EXPECT_EQ(map.Count(), 4u);

    // A repeated key keeps the first value and its place.
    EXPECT_FALSE(map.TryAdd("中国", 0));
    EXPECT_TRUE(map.TryAdd("France", 33));
    EXPECT_EQ(InOrder(map), (Order{{"中国", 86}, {"Deutschland", 49}, {"Japan", 81}, {"USA", 3}, {"France", 33}}));
}

TEST(OrderedMapTest, LookupsOfMissingKeysAreTyped) {
    Map map{{"a", 1}, {"b", 2}};
    EXPECT_EQ(map.At("b"), 2);
    map.At("b") = 5;
    EXPECT_EQ(*map.TryGet("b"), 5);
    EXPECT_EQ(map.TryGet("z"), nullptr);
    EXPECT_TRUE(map.ContainsKey("a"));
    EXPECT_FALSE(map.ContainsKey("z"));
    EXPECT_THROW(map.At("z"), engine::KeyNotFoundException);
    EXPECT_THROW(map.Add("a", 9), std::invalid_argument);
    engine::OrderedMap<int, std::string> byLevel{{3, "three"}};
    // The message is checked as well as the type, which EXPECT_THROW cannot do; the missing key 7
    // must appear in it as text.
    try {
        byLevel.At(7);
        ADD_FAILURE() << "no exception";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_EQ(std::string(error.what()), "The given key was not present in the dictionary: 7");
    }
}

TEST(OrderedMapTest, CopiesAndMovesKeepTheirOwnOrder) {
    Map original{{"x", 1}, {"y", 2}};
    Map copy = original;
    // Changes to the copy must not reach the original, so the copy needs lookup data that refers
    // to its own entries.
    copy.Set("z", 3);
    copy.Remove("x");
    EXPECT_EQ(InOrder(original), (Order{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(InOrder(copy), (Order{{"y", 2}, {"z", 3}}));

    Map moved = std::move(copy);
    moved.Set("w", 4);
    EXPECT_EQ(moved.At("z"), 3);
    EXPECT_EQ(InOrder(moved), (Order{{"y", 2}, {"z", 3}, {"w", 4}}));
    // The map was moved from above; assignment must give it complete content and order again.
    copy = original;
    EXPECT_EQ(InOrder(copy), InOrder(original));
    moved.Clear();
    EXPECT_EQ(moved.Count(), 0u);
    EXPECT_FALSE(moved.ContainsKey("y"));
}

} // namespace
