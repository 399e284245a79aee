/*
 * Checks that random draws repeat for a given seed, stay in range and can be replaced by values
 * queued in advance. A RandomSource holds both the generator and the queue, and a draw takes from
 * the queue first. Random forwards static calls to the source bound at that moment, which is
 * shared state, so the last test binds its own source and puts the old one back.
 */
#include "engine/math/Random.h"
#include "engine/math/RandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using engine::Random;
using engine::RandomSource;

// Mixes the kinds of draw, so equal results also show that each kind moves the generator on by the
// same amount. The integers are well below 2^24 in size, so the cast to float is exact.
std::vector<float> Draws(RandomSource& source) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(source.RandomInt(-30000, -5001)));
        out.push_back(source.RandomFloat(0.8f, 1.2f));
        out.push_back(source.Value());
    }
    return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceOnEveryLibrary) {
    RandomSource a(1234);
    RandomSource b(1234);
    RandomSource other(1235);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(other));
    // Seeding again restarts the sequence, although a has already given 60 values.
    a.Seed(1234);
    EXPECT_EQ(first, Draws(a));

    // The generator's output is fixed by the standard (3499211612 first for seed 5489) and the mapping is
    // our own, so this value is the same everywhere.
    RandomSource pinned(5489);
    // 3499211612 modulo the span of 1000 leaves 612, added to the minimum 0.
    EXPECT_EQ(pinned.RandomInt(0, 1000), 612);
}

TEST(RandomTest, IntegerRangesAreHalfOpen) {
    RandomSource source(7);
    struct Case {
        int min;
        int maxExclusive;
    };
    const Case cases[] = {{0, 2}, {1, 101}, {15, 20}, {50064, 50069}, {-30000, -5000}, {0, 360}, {82, 88}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int value = source.RandomInt(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // At a span of 100, 4000 draws give about 40 hits per value. The span of 25000 has more
        // values than there are draws.
        if (c.maxExclusive - c.min <= 100) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.maxExclusive - c.min))
                << c.min; // every value shows up
        }
    }
    // An empty or reversed range gives min and does not throw.
    EXPECT_EQ(source.RandomInt(5, 5), 5);
    EXPECT_EQ(source.RandomInt(9, 3), 9);
    // The span is 2^32 - 1, too large for int, so max - min cannot be computed in int.
    EXPECT_LT(source.RandomInt(-2147483647 - 1, 2147483647), 2147483647); // the widest range, no overflow
}

TEST(RandomTest, FloatRangesStayWithinTheirBounds) {
    RandomSource source(99);
    float lowest = 2.0f;
    float highest = -1.0f;
    for (int i = 0; i < 4000; ++i) {
        const float value = source.RandomFloat(0.3f, 1.0f);
        ASSERT_GE(value, 0.3f);
        ASSERT_LE(value, 1.0f);
        // Bounds in reverse order are accepted and cover the same interval.
        const float reversed = source.RandomFloat(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
        const float unit = source.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
    }
    // A constant would also stay within the bounds; these two show that the draws come near both
    // ends.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, QueuedValuesComeFirstInOrderAndByKind) {
    RandomSource source(3);
    RandomSource reference(3);
    source.QueueInt(100);
    source.QueueFloat(0.25f);
    source.QueueInt(1);
    EXPECT_EQ(source.queuedCount(), 3u);
    EXPECT_EQ(source.RandomInt(1, 101), 100);
    EXPECT_EQ(source.RandomFloat(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(source.RandomInt(5, 5), 5); // no draw: the queued 1 waits
    EXPECT_EQ(source.RandomInt(0, 2), 1);
    EXPECT_EQ(source.queuedCount(), 0u);
    // Queued values did not advance the generator.
    EXPECT_EQ(source.RandomInt(0, 1000000), reference.RandomInt(0, 1000000));

    source.QueueFloat(0.5f);
    // A queued value of the wrong kind is refused, not skipped. It stays in the queue, so the
    // float draw below still receives 0.5.
    EXPECT_THROW(source.RandomInt(0, 10), std::logic_error);
    EXPECT_EQ(source.queuedCount(), 1u);
    EXPECT_EQ(source.Value(), 0.5f);

    source.QueueInt(3);
    EXPECT_THROW(source.Value(), std::logic_error);
    EXPECT_THROW(source.RandomInt(0, 3), std::logic_error); // 3 is outside [0, 3)
    // Drops what the refused draws may have left, so the next draw meets only 1.5, which lies
    // outside the range asked for.
    source.ClearQueue();
    source.QueueFloat(1.5f);
    EXPECT_THROW(source.RandomFloat(0.0f, 1.0f), std::logic_error);
}

TEST(RandomTest, StaticCallsUseTheBoundSource) {
    auto seeded = std::make_shared<RandomSource>(42);
    // The source bound before is kept, so that the end of the test can restore it for the tests
    // that follow.
    auto previous = Random::SetCurrent(seeded);
    seeded->QueueInt(77);
    seeded->QueueFloat(0.125f);
    EXPECT_EQ(Random::Range(1, 101), 77);
    EXPECT_EQ(Random::value(), 0.125f);

    RandomSource reference(42);
    // Reseeds the bound source. Both queued values are used up by now, so the calls below reach
    // the generator and match the reference draw for draw.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 360), reference.RandomInt(0, 360));
    EXPECT_EQ(Random::Range(0.2f, 0.3f), reference.RandomFloat(0.2f, 0.3f));
    EXPECT_EQ(&Random::current(), seeded.get());
    Random::SetCurrent(previous);
}

} // namespace
