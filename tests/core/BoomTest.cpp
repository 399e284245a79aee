#include "tests/core/AwardFixture.h"

#include "core/AwardType.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace awardtest {
namespace {

using zereziv::AwardType;
using zereziv::EffectItem;
using zereziv::FrameAnim;

class BoomTest : public AwardFixture {};

TEST_F(BoomTest, TheBurstFindsItsBitsTargetsAndSprites) {
    EXPECT_EQ(boom().childCount, 8);
    EXPECT_EQ(boom().images.size(), 8u);
    EXPECT_EQ(Bits().size(), 8u);
    EXPECT_EQ(boom().coinFrame.Get(), boom().CoinPos->GetComponent<FrameAnim>());
    EXPECT_EQ(boom().diamondFrame.Get(), boom().DiamondPos->GetComponent<FrameAnim>());
    EXPECT_EQ(boom().coinSprite->name(), "Gold");
    EXPECT_EQ(boom().DiamondSprite->name(), "Diamondicon");
    EXPECT_EQ(BitsShown(), 0u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// What happened to one bit during a burst.
struct Flight {
    double firstFloor = -1.0;
    double secondFloor = -1.0;
    double hidden = -1.0;
    int floorContacts = 0;
};

// Each bit falls, bounces twice on the floor, flies to its counter and hides there, flashing it; a second
// burst starts the bits again from where they were made.
TEST_F(BoomTest, TheBitsBounceTwiceFlyToTheirCounterAndFlashIt) {
    struct Case {
        AwardType type;
        const char* target;
        const char* sprite;
    };
    const std::vector<Case> cases = {{AwardType::Glod, "CoinPos", "Gold"},
                                     {AwardType::Diamond, "DiamondPos", "Diamondicon"},
                                     {AwardType::Glod, "CoinPos", "Gold"}};
    std::map<const EffectItem*, engine::Vector3> madeAt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        engine::Transform& target = *boom().transform().Find(c.target);
        FrameAnim& flash = *target.gameObject().GetComponent<FrameAnim>();
        FrameAnim& other = *(&flash == boom().coinFrame.Get() ? boom().diamondFrame : boom().coinFrame);
        other.Stop();

        boom().ToBoom(c.type);
        EXPECT_EQ(boom().target.Get(), &target);
        EXPECT_FALSE(boom().IsToNextAward());
        ASSERT_EQ(BitsShown(), Bits().size());
        std::map<const EffectItem*, Flight> flights;
        for (const auto* bit : Bits()) {
            EXPECT_EQ(bit->GetComponent<engine::Image>()->sprite->name(), c.sprite);
            // Every burst starts from the places the bits were made at.
            const auto [kept, first] = madeAt.emplace(bit, bit->transform().position());
            EXPECT_TRUE(first || kept->second == bit->transform().position());
        }

        bool flashedOnArrival = true;
        const double frame = 1.0 / 60.0;
        for (int i = 1; i <= 150; ++i) {
            test().Step();
            const double now = i * frame;
            for (const auto* bit : Bits()) {
                Flight& flight = flights[bit];
                if (flight.hidden >= 0.0) {
                    continue;
                }
                if (!bit->gameObject().activeSelf()) {
                    flight.hidden = now;
                    flashedOnArrival = flashedOnArrival && flash.enabled();
                    continue;
                }
                if (bit->index > flight.floorContacts) {
                    (bit->index == 1 ? flight.firstFloor : flight.secondFloor) = now;
                }
                flight.floorContacts = bit->index;
            }
        }
        for (const auto* bit : Bits()) {
            SCOPED_TRACE(bit->name());
            const Flight& flight = flights[bit];
            EXPECT_GT(flight.firstFloor, 0.5) << "the fall is seen";
            EXPECT_LT(flight.firstFloor, 1.0);
            EXPECT_GT(flight.secondFloor, flight.firstFloor);
            EXPECT_LT(flight.secondFloor, EffectItem::MoveDelay) << "the second bounce starts the flight";
            EXPECT_GT(flight.hidden, flight.secondFloor);
            EXPECT_LT(flight.hidden, flight.secondFloor + EffectItem::MoveSeconds + 0.05);
            // It vanished as it passed the target, where its flight ends.
            EXPECT_LT(engine::Vector3::Distance(bit->transform().position(), target.position()), 0.01f);
            EXPECT_EQ(bit->index, 0);
            EXPECT_FALSE(bit->boxCollider->enabled());
        }
        EXPECT_TRUE(flashedOnArrival) << "each arrival restarts the counter's flash";
        EXPECT_TRUE(boom().IsToNextAward());
        EXPECT_FALSE(flash.enabled()) << "the flash plays once";
        EXPECT_EQ(flash.currentFrameIndex, static_cast<int>(flash.frames.size()) - 1);
        EXPECT_EQ(target.gameObject().GetComponent<engine::Image>()->sprite->name(), "blank");
        EXPECT_FALSE(other.enabled());
    }

    for (AwardType none : {AwardType::Praise, AwardType::Item}) {
        boom().ToBoom(none);
        EXPECT_EQ(BitsShown(), 0u) << engine::EnumToString(none);
    }
    EXPECT_EQ(test().ErrorCount(), 0u);
    EXPECT_EQ(test().WarningCount(), 0u);
}

// A burst started while bits of the last one are still on their way starts every bit again from its place,
// aimed at the new counter, and each of them arrives there.
TEST_F(BoomTest, ABurstWhileTheLastIsStillOutStartsEveryBitAgain) {
    std::map<const EffectItem*, engine::Vector3> madeAt;
    for (const auto* bit : Bits()) {
        madeAt.emplace(bit, bit->transform().position());
    }
    boom().ToBoom(AwardType::Diamond);
    // Every bit is still out, bouncing, its timed flight to the diamond counter still to come.
    test().StepSeconds(1.0);
    ASSERT_EQ(BitsShown(), Bits().size());

    boom().ToBoom(AwardType::Glod);
    for (const auto* bit : Bits()) {
        EXPECT_EQ(bit->transform().position(), madeAt.at(bit)) << bit->name();
        EXPECT_EQ(bit->GetComponent<engine::Image>()->sprite->name(), "Gold");
        EXPECT_TRUE(bit->boxCollider->enabled());
    }
    test().StepSeconds(EffectItem::NextDelay + 0.1);
    EXPECT_EQ(BitsShown(), 0u);
    EXPECT_EQ(boom().target.Get(), boom().CoinPos.Get());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Writing the flag true shows the next pending reward on the hub's pop-up; writing false only stores it.
TEST_F(BoomTest, WritingTheFlagTrueShowsTheNextReward) {
    award().ShowAward(Named("next"), 4, false, false, 1.0f, 1.0f);
    award().ShowAward(Named("top"), 9, false, false, 1.0f, 1.0f);
    award().awardItems.pop();
    struct Step {
        bool value;
        bool shown;
    };
    for (const Step& step : {Step{false, false}, Step{true, true}}) {
        SCOPED_TRACE(step.value);
        boom().IsToNextAward(step.value);
        EXPECT_EQ(boom().IsToNextAward(), step.value);
        EXPECT_EQ(PopUpShown(), step.shown);
        EXPECT_EQ(IconName(), step.shown ? "next" : "top");
    }
    EXPECT_EQ(CountShown(), "X4");
}

} // namespace
} // namespace awardtest
