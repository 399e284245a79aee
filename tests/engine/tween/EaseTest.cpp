/*
 * Compares engine::ApplyEase with expected values at four times and checks the conversion between
 * eases and their names. Both tests walk the EaseCases table, so an ease added to the enum is
 * covered once it has a row there. The first test allows a small tolerance along the curve but
 * demands exact values at both ends.
 */
#include "engine/time/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Ease;

// The expected values are matched by index with the samples array in the first test, so the two
// must keep the same order.
struct EaseCase {
    Ease ease;
    std::array<float, 4> expected; // at t = 0, 0.25, 0.5, 1
};

// Values from the closed forms with s = 1.70158 (s x 1.525 for InOutBack).
const EaseCase EaseCases[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.0009766f, 0.03125f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 1.0f}},
    {Ease::InSine, {0.0f, 0.0761205f, 0.2928932f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.0055243f, 0.03125f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.0317542f, 0.1339746f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 1.0f}},
    {Ease::InBack, {0.0f, -0.0641366f, -0.0876975f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.0876975f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.0996818f, 0.5f, 1.0f}},
};

TEST(EaseTest, EachEaseAtTheSamplePoints) {
    const std::array<float, 4> samples{0.0f, 0.25f, 0.5f, 1.0f};
    for (const EaseCase& c : EaseCases) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The tolerance absorbs table values rounded to about seven decimals. InBack at 0.5,
            // for example, is 0.25 x (2.70158 x 0.5 - 1.70158) = -0.0876975.
            EXPECT_NEAR(engine::ApplyEase(c.ease, samples[i]), c.expected[i], 1e-5f)
                << engine::EaseName(c.ease) << " at t = " << samples[i];
        }
        // The ends are exact, so a finished tween lands on its end value.
        EXPECT_EQ(engine::ApplyEase(c.ease, 0.0f), 0.0f) << engine::EaseName(c.ease);
        // A closed form alone may miss the end: for OutExpo, 1 - 2^(-10t) gives about 0.99902 at t
        // = 1.
        EXPECT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f) << engine::EaseName(c.ease);
    }
}

// The lookup is case-sensitive, so OutBack is found and outback gives an empty optional.
TEST(EaseTest, NamesRoundTripAndDefaultIsOutQuad) {
    for (const EaseCase& c : EaseCases) {
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(c.ease)), c.ease);
    }
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(engine::EaseFromName("outback").has_value());
    EXPECT_EQ(engine::DefaultEase, Ease::OutQuad);
}

} // namespace
