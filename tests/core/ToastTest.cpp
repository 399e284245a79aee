/*
 * Checks the toast of SmallTools: a text that appears at full opacity, rises by 250 units and
 * fades out. The fixture makes the world, a canvas and the tools, and has the tools build the
 * toast holder on that canvas; the tests then show toasts, step the clock and read the holder's
 * height and alpha.
 */
#include "BootFixture.h"

#include "core/SmallTools.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using boottest::BootFixture;
using zereziv::SmallTools;

class ToastTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        MakeWorld();
        auto& canvas = world().CreateObject("Before", std::make_unique<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        tools_ = &world().CreateObject("Common").AddComponent<SmallTools>();
        tools_->InsTips(canvas.transform());
    }
    float Y() const { return tools_->tipRect->anchoredPosition().y; }
    float Alpha() const { return tools_->tipCG->alpha(); }

    SmallTools* tools_ = nullptr;
};

TEST_F(ToastTest, TheHolderComesFromTheTipTemplate) {
    EXPECT_EQ(SmallTools::_instance.Get(), tools_);
    ASSERT_TRUE(tools_->tipCG);
    ASSERT_TRUE(tools_->tipRect);
    ASSERT_TRUE(tools_->tip);
    EXPECT_EQ(tools_->tipRect->gameObject().name(), "tip(Clone)");
    EXPECT_EQ(tools_->tipRect->parent()->name(), "Before");
    EXPECT_EQ(Alpha(), 0.0f) << "nothing shows before the first toast";
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(ToastTest, AToastRisesAndFadesOut) {
    // A value of -1 means that the quantity is on its way at that time, so the loop checks an open
    // range instead of a number: between 100 and 250 for the height, between 0 and 1 for the
    // alpha.
    struct Moment {
        double at; // seconds since the toast
        float y;
        float alpha;
    } moments[] = {
        {0.0, 0.0f, 1.0f},
        {0.9, -1.0f, 1.0f}, // rising, not fading yet
        {1.3, -1.0f, -1.0f}, // rising and fading
        {1.6, 250.0f, 0.0f},
    };
    tools_->ShowToast("Saved!", 3);
    EXPECT_EQ(tools_->tip->text, "Saved!");
    double elapsed = 0.0;
    for (const auto& m : moments) {
        // The times in the table count from the toast, so each pass steps by the difference: 0,
        // 0.9, 0.4 and 0.3 seconds.
        test().StepSeconds(m.at - elapsed);
        elapsed = m.at;
        if (m.y >= 0.0f) {
            EXPECT_NEAR(Y(), m.y, 0.01f) << "at " << m.at;
        } else {
            EXPECT_GT(Y(), 100.0f) << "at " << m.at;
            EXPECT_LT(Y(), 250.0f) << "at " << m.at;
        }
        if (m.alpha >= 0.0f) {
            EXPECT_NEAR(Alpha(), m.alpha, 0.01f) << "at " << m.at;
        } else {
            EXPECT_GT(Alpha(), 0.0f) << "at " << m.at;
            EXPECT_LT(Alpha(), 1.0f) << "at " << m.at;
        }
    }
}

TEST_F(ToastTest, ASecondToastRestartsTheRiseAndTheFirstNeverFades) {
    tools_->ShowToast("first", 0);
    test().StepSeconds(0.8);
    const float risen = Y();
    EXPECT_GT(risen, 0.0f);
    tools_->ShowToast("second", 0);
    EXPECT_EQ(tools_->tip->text, "second");
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    // Past the moment the first toast would have begun to fade.
    test().StepSeconds(0.5);
    // The first toast would be 1.3 s old here, an age at which the table above has it fading,
    // while the second is 0.5 s old and still opaque.
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_LT(Y(), risen + 1.0f) << "the rise started again from the bottom";
    // This brings the second toast to 1.7 s, past its end at 1.6 s.
    test().StepSeconds(1.2);
    EXPECT_NEAR(Alpha(), 0.0f, 0.01f);
}

} // namespace
