/*
 * Pins the arithmetic of float colours, their byte form and rectangles against values worked out
 * by hand. Comparing colours with == allows a small rounding difference, while converted bytes are
 * compared as integers. Rectangles are given as x, y, width, height. The edge-moving test applies
 * its setters to one rectangle in sequence, so each expectation builds on the calls before it.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(ColorTest, ConstantsConstructorsAndAlpha) {
    EXPECT_TRUE(Color::white().Equals({1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Color::black().Equals({0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Color::clear().Equals({0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_TRUE(Color::white().WithAlpha(0.25f).Equals({1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f).Equals({0.5f, 0.5f, 0.5f, 1.0f}));
    // The factor 3 is clamped to 1. LerpUnclamped below goes on past the end instead: 0 + 2 * 0.5
    // = 1.
    EXPECT_TRUE(Color::Lerp(Color::clear(), Color::white(), 3.0f).Equals(Color::white()));
    EXPECT_TRUE(
        Color::LerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f).Equals(Color::white()));
    EXPECT_TRUE(
        (Color(1.0f, 0.5f, 0.2f, 1.0f) * Color(0.5f, 0.5f, 0.5f, 0.5f)).Equals({0.5f, 0.25f, 0.1f, 0.5f}));
    // The two reds are different floats about 1e-6 apart, so an exact comparison would fail here.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color(0.500001f, 0.5f, 0.5f, 1.0f));
}

TEST(ColorTest, ByteConversionsRoundHalfToEvenAndClamp) {
    struct Case {
        float component;
        int byte;
    };
    const Case cases[] = {
        {0.0f, 0},   {1.0f, 255}, {0.5f, 128},              // 127.5 rounds to the even 128
        {1.5f, 255}, {-0.2f, 0},  {0.2f, 51},  {0.7f, 178}, // 178.5 -> 178
    };
    for (const Case& c : cases) {
        const Color32 converted = Color(c.component, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(int{converted.r}, c.byte) << c.component;
        EXPECT_EQ(int{converted.a}, 255);
    }
    const Color back = Color32(255, 0, 51, 128);
    EXPECT_TRUE(back.Equals({1.0f, 0.0f, 0.2f, 128.0f / 255.0f}));
    // Interpolating bytes drops the fraction: halfway from 0 to 255 is 127.5 and gives 127, where
    // the conversion from float above turns 127.5 into 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 10, 200, 255), Color32(255, 20, 100, 0), 0.5f),
              Color32(127, 15, 150, 127));
}

TEST(RectTest, EdgesCentreAndHalfOpenContains) {
    const Rect r{10.0f, 20.0f, 30.0f, 40.0f};
    EXPECT_EQ(r.xMin(), 10.0f);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_TRUE(r.center().Equals({25.0f, 40.0f}));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);

    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10.0f, 20.0f}, true},  {{39.99f, 59.99f}, true}, {{40.0f, 30.0f}, false},
        {{20.0f, 60.0f}, false}, {{9.99f, 30.0f}, false},  {{25.0f, 19.99f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
        // The Vector3 form looks at x and y only, so z = 99 must not change the answer.
        EXPECT_EQ(r.Contains(Vector3{c.point.x, c.point.y, 99.0f}), c.inside) << c.point;
    }
    // Starts one unit inside the far corner (40, 60), so the two share a 1 by 1 area.
    EXPECT_TRUE(r.Overlaps({39.0f, 59.0f, 5.0f, 5.0f}));
    EXPECT_FALSE(r.Overlaps({40.0f, 20.0f, 5.0f, 5.0f})); // touching only
}

TEST(RectTest, MovingAnEdgeKeepsTheOppositeOne) {
    Rect r{10.0f, 20.0f, 30.0f, 40.0f};
    // The left edge moves from 10 to 0 while xMax stays at 40, so the width grows from 30 to 40.
    r.SetXMin(0.0f);
    EXPECT_EQ(r, Rect(0.0f, 20.0f, 40.0f, 40.0f));
    r.SetYMax(100.0f);
    EXPECT_EQ(r, Rect(0.0f, 20.0f, 40.0f, 80.0f));
    r.SetYMin(30.0f);
    EXPECT_EQ(r, Rect(0.0f, 30.0f, 40.0f, 70.0f));
    r.SetXMax(10.0f);
    EXPECT_EQ(r, Rect(0.0f, 30.0f, 10.0f, 70.0f));
    // Centring keeps the size, so the corner becomes 0 - 10 / 2 = -5 and 0 - 70 / 2 = -35.
    r.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(r, Rect(-5.0f, -35.0f, 10.0f, 70.0f));
}

} // namespace
