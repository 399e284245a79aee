/*
 * Checks that what a template file says about user interface components arrives in the live
 * objects, and that copying a live object carries it over. The first test loads sprites through
 * the fake and reads fields, material values, world corners and the error for a sprite that does
 * not exist. The second changes a spawned object, copies it and clicks the copy's button by code
 * to see which objects its stored calls reach.
 */
#include "FakeSprites.h"
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"

using engine::GameObject;
using engine::Vector2;

namespace {

TEST_F(UiFixture, TemplatesAuthorUserInterfaceFields) {
    FakeSprites sprites;
    // Added before the spawn, because sprites are looked up by name while the template is loaded.
    auto lock = sprites.Add({"lock", 234, 216, {0, 0}, 100});
    GameObject* root = Spawn("Prefabs/Sprites");
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder(), 32767);
    auto& image = *At(*root, "Lock").GetComponent<engine::Image>();
    // Compares handles, so it must be the very sprite added above, not one with equal data.
    EXPECT_EQ(image.sprite, lock);
    EXPECT_EQ(image.type, engine::Image::Type::Filled);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_EQ(image.material()->name(), "TutorialMask");
    EXPECT_EQ(image.material()->GetFloat("_MaskType"), 1.0f);
    EXPECT_EQ(image.material()->GetVector("_Center"), (engine::Vector4{10, 20, 0, 0}));
    // Takes the size from the sprite's description: 234 x 216 becomes the size delta.
    image.SetNativeSize();
    EXPECT_EQ(RectOf(At(*root, "Lock")).sizeDelta(), (Vector2{234, 216}));

    auto& renderer = *At(*root, "Doll").GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer.sprite, lock);
    EXPECT_TRUE(renderer.flipX);
    EXPECT_EQ(renderer.sortingOrder(), 10002);
    // The size in the world is the sprite's size divided by its last value: 234 / 100 = 2.34 and
    // 216 / 100 = 2.16. The renderer is flipped, yet corner 2 still lies to the right of the
    // pivot.
    const auto corners = renderer.GetWorldCorners();
    ASSERT_TRUE(corners.has_value());
    // Its pivot is the lower-left corner, at the object under the canvas centre.
    EXPECT_EQ((*corners)[2], (root->transform().position() + engine::Vector3{2.34f, 2.16f, 5}));

    // The missing sprite is one error line naming the file, the place and the path.
    EXPECT_EQ(At(*root, "Missing").GetComponent<engine::Image>()->sprite, nullptr);
    // Asserted, not just expected, because the next line reads the newest journal entry and takes
    // it to be this error.
    ASSERT_EQ(test().ErrorCount(), 1u);
    const std::string& line = engine::Debug::Journal().back().text;
    EXPECT_NE(line.find("Sprites.json"), std::string::npos) << line;
    EXPECT_NE(
        line.find("Sprites/Missing component 0 (Image): field 'sprite': no resource at 'no/such/sprite'"),
        std::string::npos)
        << line;
}

TEST_F(UiFixture, CopiesOfLiveObjectsKeepFieldsAndRetargetPersistentCalls) {
    GameObject* original = Spawn("Prefabs/Buttons");
    ASSERT_NE(original, nullptr);
    // Changed after the spawn, so the copy can only get this text from the live object and not
    // from the template.
    At(*original, "Button/Label").GetComponent<engine::Text>()->text = "改";
    GameObject* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u);

    const auto& label = *At(*copy, "Button/Label").GetComponent<engine::Text>();
    EXPECT_EQ(label.text, "改");
    EXPECT_EQ(label.fontSize, 40);
    EXPECT_EQ(label.font, "Latin");
    EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(RectOf(At(*copy, "Button")).sizeDelta(), (Vector2{400, 150}));
    EXPECT_EQ(RectOf(At(*copy, "Button/Label")).anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(At(*copy, "Button").GetComponent<engine::Image>()->color, (engine::Color{1, 0.5f, 0.5f, 1}));
    const auto& preset = *At(*copy, "Target").GetComponent<engine::TweenAnimation>();
    EXPECT_EQ(preset.kind, engine::TweenAnimation::Kind::AnchorPos);
    EXPECT_EQ(preset.ease, engine::Ease::Linear);
    EXPECT_EQ(preset.duration, 0.5f);

    auto& button = *At(*copy, "Button").GetComponent<engine::Button>();
    // An exact count shows that the copy neither lost a stored call nor gained one twice.
    ASSERT_EQ(button.onClick.GetPersistentEventCount(), 4);
    button.onClick.Invoke();
    // The call that hides Target must reach the copy's own Target. Had it kept its old reference,
    // the original's would be hidden instead.
    EXPECT_FALSE(At(*copy, "Target").activeSelf());
    EXPECT_TRUE(At(*original, "Target").activeSelf());
    // The entries also fix the order of the calls and show that the text argument was copied with
    // its call.
    EXPECT_EQ(events(), (std::vector<std::string>{"probe:Ping", "probe:Receive(家具)"}));
}

} // namespace
