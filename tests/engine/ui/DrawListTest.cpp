/*
 * Builds the UI draw list from a world and checks the order of its items, the camera of each, and
 * their colour, screen corners and clip rectangle. Each test spawns a prefab through the fixture,
 * adds or changes objects, builds the list once and then looks items up by object name. The
 * expected pixel values assume a screen centred on (540, 960).
 */
#include "FakeSprites.h"
#include "UiFixture.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::UiDrawItem;
using engine::UiDrawList;
using engine::Vector2;

namespace {

std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.component->name());
    }
    return names;
}

// Returns a reference into the caller's vector, so the list must outlive the result. With
// duplicate names the first in draw order wins; a missing name throws, which fails the test and
// reports the name.
const UiDrawItem& Item(const std::vector<UiDrawItem>& items, const std::string& name) {
    for (const auto& item : items) {
        if (item.component->name() == name) {
            return item;
        }
    }
    throw std::runtime_error("nothing drawn for " + name);
}

TEST_F(UiFixture, DrawListRunsCameraContentThenOverlaysInCanvasAndHierarchyOrder) {
    FakeSprites sprites;
    GameObject* root = Spawn("Prefabs/Order");
    ASSERT_NE(root, nullptr);
    auto doll = sprites.Add({"doll", 200, 100, {0.5f, 0.5f}, 100});
    auto& front = world().CreateObject("Front");
    front.transform().SetPosition({0, 0, 5});
    auto& frontRenderer = front.AddComponent<engine::SpriteRenderer>();
    frontRenderer.sprite = doll;
    // Order 60 is far above the 3 that P reports below, yet Front must come before P: overlays
    // follow camera content whatever the sorting order.
    frontRenderer.SetSortingOrder(60);
    auto& hidden = world().CreateObject("OnLayer10");
    hidden.SetLayer(10);
    hidden.AddComponent<engine::SpriteRenderer>().sprite = doll;
    // Clears bit 10 alone, so the camera keeps the other layers and OnLayer10 must be absent from
    // the names.
    At(*root, "Eye").GetComponent<engine::Camera>()->cullingMask = ~(1 << 10);
    At(*root, "Low").AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    At(*root, "Low/Popup/P").GetComponent<engine::Image>()->SetRendererAlpha(0.5f);

    const auto items = UiDrawList::Build(world());
    EXPECT_EQ(Names(items), (std::vector<std::string>{"D", "Front", "A", "A2", "B", "P", "C"}));
    EXPECT_EQ(Item(items, "D").camera, At(*root, "Eye").GetComponent<engine::Camera>());
    EXPECT_EQ(Item(items, "Front").kind, UiDrawItem::Kind::Sprite);
    EXPECT_EQ(Item(items, "C").camera, nullptr);
    EXPECT_FLOAT_EQ(Item(items, "A").color.a, 0.5f);
    // The group alpha on Low and P's own renderer alpha multiply: 0.5 * 0.5 = 0.25. C lies outside
    // Low and keeps 1.
    EXPECT_FLOAT_EQ(Item(items, "P").color.a, 0.25f);
    EXPECT_FLOAT_EQ(Item(items, "C").color.a, 1.0f);
    EXPECT_EQ(Item(items, "P").sortingOrder, 3);
    // Corners run bottom left, top left, top right, bottom right, with y pointing up.
    const std::array<Vector2, 4> corners{Vector2{490, 910}, Vector2{490, 1010}, Vector2{590, 1010},
                                         Vector2{590, 910}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Item(items, "C").screenCorners[i], corners[i]) << i;
    }
    // A 2 x 1 unit sprite 15 units in front of a 60-degree camera.
    const auto& sprite = Item(items, "Front").screenCorners;
    // Half the screen height, 960 pixels, covers 15 * tan(30°) = 8.66 units at that depth, so a
    // unit is about 110.9 pixels and the sprite about 221.7 x 110.9.
    const float pixelsPerUnit = 960.0f / (15.0f * std::tan(30.0f * engine::Mathf::Deg2Rad));
    EXPECT_NEAR(sprite[2].x - sprite[0].x, 2 * pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(sprite[2].y - sprite[0].y, pixelsPerUnit, 1e-2f);
}

TEST_F(UiFixture, DrawListClipsToMasksAndLeavesOutAHiddenMaskGraphic) {
    GameObject* root = Spawn("Prefabs/Pointer");
    ASSERT_NE(root, nullptr);
    auto& panel = MakeUi("Panel", &root->transform(), {0, 0}, {100, 100});
    panel.AddComponent<engine::Image>();
    panel.AddComponent<engine::Mask>().showMaskGraphic = false;
    // Inside spans x 530 to 630 and y 950 to 1050, so it sticks out of Panel. Its expected clip is
    // still Panel's full rectangle, not the overlap of the two.
    MakeUi("Inside", &panel.transform(), {40, 40}, {100, 100}).AddComponent<engine::Image>();

    const auto items = UiDrawList::Build(world());
    EXPECT_FALSE(Item(items, "Scroll").clip.has_value());
    ASSERT_TRUE(Item(items, "Item").clip.has_value());
    EXPECT_EQ(*Item(items, "Item").clip, (engine::Rect{240, 260, 600, 400}));
    EXPECT_EQ(*Item(items, "Hidden").clip, (engine::Rect{240, 260, 600, 400}));
    EXPECT_EQ(*Item(items, "Inside").clip, (engine::Rect{490, 910, 100, 100}));
    const auto names = Names(items);
    // With showMaskGraphic off, Panel yields no item of its own although it still clips Inside.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Panel"), 0);
}

} // namespace
