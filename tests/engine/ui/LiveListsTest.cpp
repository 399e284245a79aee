// The draw list, the cameras and the layouts find canvases, sprite renderers, cameras and layout controllers
// through live lists: these follow objects as they are made, enabled, moved, reordered and destroyed.
#include "FakeSprites.h"
#include "UiFixture.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::UiDrawList;
using engine::Vector2;

namespace {

// Builds the draw list afresh on each call and gives the names in drawing order. An object drawn
// for two cameras appears twice.
std::vector<std::string> Drawn(engine::World& world) {
    std::vector<std::string> names;
    for (const auto& item : UiDrawList::Build(world)) {
        names.push_back(item.component->name());
    }
    return names;
}

using Names = std::vector<std::string>;

class LiveListsTest : public UiFixture {
protected:
    // The image sits on a child named after the canvas with "Image" added, and that is the name
    // Drawn reports.
    GameObject& CanvasWithImage(const std::string& name) {
        GameObject& canvas = MakeCanvas(name);
        MakeUi(name + "Image", &canvas.transform(), {0, 0}, {10, 10}).AddComponent<engine::Image>();
        return canvas;
    }
    GameObject& SpriteObject(const std::string& name, const std::shared_ptr<engine::Sprite>& sprite) {
        GameObject& object = world().CreateObject(name);
        // The sprites share z = 5 and the cameras z = -10, so they are equally far away and
        // distance cannot decide their order.
        object.transform().SetPosition({0, 0, 5});
        object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        return object;
    }
    GameObject& CameraObject(const std::string& name, float depth) {
        GameObject& eye = world().CreateObject(name);
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>().depth = depth;
        return eye;
    }
};

// Both canvases have sorting order 0, so only their place in the scene decides which is drawn
// first.
TEST_F(LiveListsTest, CanvasesDrawInSceneOrderAsTheyAreMadeMovedHiddenAndDestroyed) {
    GameObject& low = CanvasWithImage("Low");
    GameObject& high = CanvasWithImage("High");
    EXPECT_EQ(Drawn(world()), (Names{"LowImage", "HighImage"}));

    high.transform().SetAsFirstSibling();
    EXPECT_EQ(Drawn(world()), (Names{"HighImage", "LowImage"}));

    low.SetActive(false);
    EXPECT_EQ(Drawn(world()), (Names{"HighImage"}));
    low.SetActive(true);
    // Switching off the canvas component alone must hide the image just as deactivating the whole
    // object did.
    low.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(world()), (Names{"HighImage"}));
    low.GetComponent<engine::Canvas>()->SetEnabled(true);

    // A canvas moved under another draws inside its batch, in hierarchy order.
    GameObject& late = CanvasWithImage("Late");
    EXPECT_EQ(Drawn(world()), (Names{"HighImage", "LowImage", "LateImage"}));
    late.transform().SetParent(&high.transform(), false);
    EXPECT_EQ(Drawn(world()), (Names{"HighImage", "LateImage", "LowImage"}));

    // Late is a child of High by now and goes with it, which leaves only LowImage.
    world().Destroy(high);
    test().Step();
    EXPECT_EQ(Drawn(world()), (Names{"LowImage"}));
}

TEST_F(LiveListsTest, SpritesAndCamerasFollowTheirObjects) {
    // The fake has to live as long as sprites are looked up or described: its bindings capture it,
    // and its destructor clears them.
    FakeSprites sprites;
    const auto doll = sprites.Add({"doll", 200, 100, {0.5f, 0.5f}, 100});
    GameObject& eye = CameraObject("Eye", 0);
    GameObject& first = SpriteObject("First", doll);
    GameObject& second = SpriteObject("Second", doll);
    EXPECT_EQ(Drawn(world()), (Names{"First", "Second"}));

    // Equal sorting order and distance: scene order decides.
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(Drawn(world()), (Names{"Second", "First"}));
    // Only the renderer is switched off here; the object stays active and keeps its place among
    // its siblings.
    first.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(Drawn(world()), (Names{"Second"}));
    first.GetComponent<engine::SpriteRenderer>()->SetEnabled(true);

    // A second camera shows them again; the cameras come in depth order.
    GameObject& back = CameraObject("Back", -1);
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
    // Each pair is one camera's pass over both sprites. Back, at depth -1, comes before Eye at
    // depth 0.
    EXPECT_EQ(Drawn(world()), (Names{"Second", "First", "Second", "First"}));
    // Deactivating the object must take its camera out of allCameras as well as out of the draw
    // list, which then holds one pass again.
    eye.SetActive(false);
    EXPECT_EQ(engine::Camera::allCameras(),
              (std::vector<engine::Camera*>{back.GetComponent<engine::Camera>()}));
    EXPECT_EQ(Drawn(world()), (Names{"Second", "First"}));

    world().Destroy(second);
    test().Step();
    EXPECT_EQ(Drawn(world()), (Names{"First"}));
}

// Top's height is changed in each phase, and Next's position tells whether the group reacted,
// since Next is placed below Top.
TEST_F(LiveListsTest, ALayoutGroupArrangesOnlyWhileItIsUnderAnActiveCanvas) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& list = MakeUi("List", &canvas.transform(), {0, 0}, {400, 400});
    GameObject& top = MakeUi("Top", &list.transform(), {0, 0}, {100, 100});
    GameObject& next = MakeUi("Next", &list.transform(), {0, 0}, {100, 50});
    list.AddComponent<engine::VerticalLayoutGroup>();
    test().Step();
    // The later checks are relative to this value, so they do not depend on the group's spacing or
    // padding.
    const float placed = RectOf(next).anchoredPosition().y;
    EXPECT_LT(placed, RectOf(top).anchoredPosition().y);

    // Out from under the canvas, a change of its children is not arranged.
    list.transform().SetParent(nullptr, false);
    // Top grows by 200, which would push Next down by 200 if the group were arranging.
    RectOf(top).SetSizeDelta({100, 300});
    test().Step();
    EXPECT_EQ(RectOf(next).anchoredPosition().y, placed);

    // Back under the canvas it is.
    list.transform().SetParent(&canvas.transform(), false);
    // No size changes after the return: coming back under the canvas is enough to have the earlier
    // growth of 200 applied.
    test().Step();
    EXPECT_EQ(RectOf(next).anchoredPosition().y, placed - 200.0f);

    // Hidden, and then destroyed, the group arranges nothing.
    canvas.SetActive(false);
    // Top shrinks back to 100. An arrangement would lift Next to its first position, so an
    // unchanged value shows that none took place.
    RectOf(top).SetSizeDelta({100, 100});
    test().Step();
    EXPECT_EQ(RectOf(next).anchoredPosition().y, placed - 200.0f);
    canvas.SetActive(true);
    // Only the component is destroyed; the list and its children stay. It goes before the next
    // step, so showing the canvas again must not lead to a last arrangement.
    world().Destroy(*list.GetComponent<engine::VerticalLayoutGroup>());
    test().Step();
    EXPECT_EQ(RectOf(next).anchoredPosition().y, placed - 200.0f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
