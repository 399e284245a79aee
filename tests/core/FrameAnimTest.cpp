/*
 * Steps a frame animation through a test world and compares its picture index, the sprite on the
 * image, the number of finish events and whether it is still enabled. Make builds an object with
 * an image and an animation over the first few shared sprites, and subscribes a handler that
 * counts into finished_. A test that builds several animations removes the handler, destroys the
 * object and clears anim_ before the next one, because TearDown would otherwise reach a destroyed
 * component.
 */
#include "BootFixture.h"

#include "core/CallBackToken.h"
#include "core/FrameAnim.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

using boottest::BootFixture;

// Every frame of the test world lasts 0.1 s, longer than one picture at 20 per second.
class FrameAnimTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        // At 20 pictures per second a picture lasts 0.05 s, yet a 0.1 s step moves on by one
        // picture, not two. The cases rely on this to count steps as pictures.
        MakeWorld({}, 0.1f);
        for (int i = 0; i < 4; ++i) {
            sprites_.push_back(std::make_shared<engine::Sprite>("frame" + std::to_string(i), nullptr,
                                                                engine::Rect{0.0f, 0.0f, 8.0f, 8.0f}));
        }
    }
    void TearDown() override {
        // Null when the test has already destroyed its animation. Otherwise the handler comes off
        // before the base fixture tears down.
        if (anim_ != nullptr) {
            anim_->FinishEvent.Remove(Counter());
        }
        BootFixture::TearDown();
    }

    // frameCount must lie between 0 and 4, the number of sprites made in SetUp. Each call
    // overwrites image_ and anim_, so the helpers follow only the newest animation.
    zereziv::FrameAnim& Make(int frameCount) {
        auto& object = world().CreateObject("anim", std::make_unique<engine::RectTransform>());
        image_ = &object.AddComponent<engine::Image>();
        anim_ = &object.AddComponent<zereziv::FrameAnim>();
        anim_->frames.assign(sprites_.begin(), sprites_.begin() + frameCount);
        anim_->FinishEvent.Add(Counter());
        return *anim_;
    }
    // Each call builds a new lambda, but with the same token, so the result can be used both to
    // add the handler and to remove it.
    zereziv::CallBack<> Counter() {
        return zereziv::CallBack<>(token_, [this] { ++finished_; });
    }
    // Looks for the very sprite object on the image; -1 means that it shows none of the test's
    // frames.
    int ShownIndex() const {
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            if (image_->sprite == sprites_[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
    zereziv::CallBackToken token_;
    engine::Image* image_ = nullptr;
    zereziv::FrameAnim* anim_ = nullptr;
    int finished_ = 0;
};

// With four looping frames, six steps show 1, 2, 3, 0, 1, 2: index 2 and one finish, at the wrap.
// Without looping, the third step reaches the last frame but does not finish; the fourth raises
// the event, disables the component and leaves index 3 in place.
TEST_F(FrameAnimTest, FramesAdvanceWrapAndFinishAsTheSwitchesSay) {
    struct Case {
        const char* name;
        int frames;
        bool loop;
        float framerate;
        int steps;
        int index;
        int shown; // -1: the image still shows what it had
        int finished;
        bool enabled;
    } cases[] = {
        {"looping, one round", 4, true, 20.0f, 4, 0, 0, 1, true},
        {"looping, two rounds", 4, true, 20.0f, 8, 0, 0, 2, true},
        {"looping, partway", 4, true, 20.0f, 6, 2, 2, 1, true},
        {"once, on the last frame", 4, false, 20.0f, 3, 3, 3, 0, true},
        {"once, past the end", 4, false, 20.0f, 4, 3, 3, 1, false},
        {"once, long after", 4, false, 20.0f, 12, 3, 3, 1, false},
        {"no frames", 0, true, 20.0f, 1, 0, -1, 0, false},
        {"rate 0", 4, true, 0.0f, 6, 0, -1, 0, true},
        {"negative rate still steps forward", 4, true, -20.0f, 2, 2, 2, 0, true},
    };
    for (const auto& c : cases) {
        auto& anim = Make(c.frames);
        anim.loop = c.loop;
        anim.framerate = c.framerate;
        // The count is shared by all cases, so it starts again for each.
        finished_ = 0;
        test().Step(c.steps);
        EXPECT_EQ(anim.currentFrameIndex, c.index) << c.name;
        EXPECT_EQ(ShownIndex(), c.shown) << c.name;
        EXPECT_EQ(finished_, c.finished) << c.name;
        EXPECT_EQ(anim.enabled(), c.enabled) << c.name;
        anim.FinishEvent.Remove(Counter());
        world().Destroy(anim.gameObject());
        anim_ = nullptr;
        test().Step();
    }
}

TEST_F(FrameAnimTest, PlayPauseStopAndResetControlTheSequence) {
    auto& anim = Make(4);
    test().Step(2);
    anim.Pause();
    test().Step(3);
    EXPECT_EQ(anim.currentFrameIndex, 2) << "a paused animation stands still";
    anim.Play();
    test().Step();
    EXPECT_EQ(anim.currentFrameIndex, 3);
    anim.Reset();
    EXPECT_EQ(anim.currentFrameIndex, 0);
    EXPECT_TRUE(anim.enabled()) << "rewinding leaves it running";
    // Moves off frame 0, so that the index 0 checked next is the work of Stop.
    test().Step();
    anim.Stop();
    EXPECT_EQ(anim.currentFrameIndex, 0);
    EXPECT_FALSE(anim.enabled());
    // The sign changes where a rewind lands, 4 - 1 = 3, although playing with a negative rate
    // still counts upwards, as the table above shows.
    anim.framerate = -20.0f;
    anim.Reset();
    EXPECT_EQ(anim.currentFrameIndex, 3) << "a negative rate rewinds to the last frame";
}

TEST_F(FrameAnimTest, GameTimeStandsStillAtTimeScaleZeroUnlessRealTimeIsUsed) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        int index;
    } cases[] = {
        {"real time", true, 3},
        {"game time", false, 0},
    };
    for (const auto& c : cases) {
        auto& anim = Make(4);
        anim.ignoreTimeScale = c.ignoreTimeScale;
        // The last change counts as now on either clock.
        anim.timer = static_cast<float>(c.ignoreTimeScale ? world().clock().realtimeSinceStartup()
                                                          : world().clock().time());
        // Scale 0 halts game time while real time runs on, so three steps give index 3 on the real
        // clock and 0 on the game clock.
        world().clock().SetTimeScale(0.0f);
        test().Step(3);
        EXPECT_EQ(anim.currentFrameIndex, c.index) << c.name;
        // Both cases share one world, so the scale is put back before the next begins.
        world().clock().SetTimeScale(1.0f);
        anim.FinishEvent.Remove(Counter());
        world().Destroy(anim.gameObject());
        anim_ = nullptr;
        test().Step();
    }
}

// The speed is an angle per frame, not per second: three frames at 10 give 30 degrees, where 0.3 s
// at 10 per second would give 3.
TEST_F(FrameAnimTest, ASpinningAnimationTurnsAboutZEachFrame) {
    auto& anim = Make(4);
    anim.rotate = true;
    anim.rotateSpeed = 10.0f;
    test().Step(3);
    EXPECT_NEAR(anim.transform().localEulerAngles().z, 30.0f, 0.01f);
}

} // namespace
