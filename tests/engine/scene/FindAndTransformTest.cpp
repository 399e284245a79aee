/*
 * Checks how objects are found by path and tag, how components are found by type, and how
 * transforms behave when they are moved to another parent. FindTest builds one small hierarchy
 * before each of its tests and keeps pointers to the objects that are hard to reach by name; the
 * tests on the plain SceneFixture make their own. The component tests repeat the same queries
 * while components are added, disabled and destroyed, because an earlier answer must not outlive
 * such a change. A destroyed component leaves the answers after test().Step(), not at the Destroy
 * call.
 */
#include "SceneFixture.h"

#include "engine/scene/Find.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// An interface that a component takes on beside its engine base, so that finding it moves the pointer.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Hello() const = 0;
};

// Greeter is the second base, so a Greeter pointer to this object normally differs from the
// MonoBehaviour pointer. A lookup that handed back the unadjusted address would call Hello through
// the wrong base.
class Greeting : public engine::MonoBehaviour, public Greeter {
public:
    std::string Hello() const override { return "hello from " + gameObject().name(); }
};

class FindTest : public SceneFixture {
protected:
    // Canvas / Before / SuitPanel / StorePanel, plus a hidden "Hidden" under Before and a second root "Canvas".
    void SetUp() override {
        SceneFixture::SetUp();
        auto& canvas = GameObject::Create("Canvas");
        auto& before = GameObject::Create("Before");
        before.transform().SetParent(&canvas.transform());
        // SuitPanel goes under Before ahead of Hidden, which gives them the sibling indexes 0 and
        // 1. The sibling index test relies on this order.
        auto& suit = GameObject::Create("SuitPanel");
        suit.transform().SetParent(&before.transform());
        store = &GameObject::Create("StorePanel");
        store->transform().SetParent(&suit.transform());
        hidden = &GameObject::Create("Hidden");
        hidden->transform().SetParent(&before.transform());
        hidden->SetActive(false);
        hidden->SetTag("poston");
        // Shares its name with the first root and its tag with Hidden, so both name and tag
        // lookups have to choose between two candidates. It has no children, which tells it apart
        // from the first Canvas.
        secondCanvas = &GameObject::Create("Canvas");
        secondCanvas->SetTag("poston");
    }
    GameObject* store = nullptr;
    GameObject* hidden = nullptr;
    GameObject* secondCanvas = nullptr;
};

TEST_F(FindTest, GlobalFindPaths) {
    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"StorePanel", store},
        {"Before/SuitPanel/StorePanel", store}, // first segment at any depth
        {"/Canvas/Before/SuitPanel/StorePanel", store},
        {"/Before/SuitPanel/StorePanel", nullptr}, // "/" anchors at a root
        {"Hidden", nullptr},                       // inactive objects are not found
        {"SuitPanel/Nothing", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;
    }
    // The first Canvas has Before as its child and the second has none, so a count of 1 identifies
    // which of them was returned.
    EXPECT_EQ(GameObject::Find("Canvas")->transform().childCount(), 1u); // the first root wins
}

TEST_F(FindTest, RelativeFindSeesInactiveChildrenAndSkipsEmptySegments) {
    auto& canvas = *GameObject::Find("/Canvas");
    EXPECT_EQ(canvas.transform().Find("Before/Hidden"), &hidden->transform());
    // A relative path starts at the direct children, so "StorePanel" alone is not found from
    // Canvas although it lies deeper down. Doubled and trailing slashes are ignored. An empty path
    // yields the transform itself, unlike the global Find, which returns null for it.
    EXPECT_EQ(canvas.transform().Find("Before//SuitPanel/StorePanel/"), &store->transform());
    EXPECT_EQ(canvas.transform().Find("StorePanel"), nullptr);
    EXPECT_EQ(canvas.transform().Find(""), &canvas.transform());
}

TEST_F(FindTest, FindByTagSkipsInactiveObjects) {
    // Hidden has the same tag and was made earlier, so a lookup that ignored activity could return
    // it instead.
    EXPECT_EQ(GameObject::FindWithTag("poston"), secondCanvas);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("poston").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("nothing"), nullptr);
}

TEST_F(FindTest, ComponentLookupsByTypeOnSelfParentsAndChildren) {
    auto& probeOnStore = store->AddComponent<probe::Probe>();
    auto& probeOnHidden = hidden->AddComponent<probe::Probe>();
    auto& canvas = *GameObject::Find("/Canvas");
    // The search through children passes over inactive objects unless the flag is true: Canvas has
    // one probe on StorePanel and one on Hidden, which gives 1 without the flag and 2 with it.
    EXPECT_EQ(canvas.GetComponentInChildren<probe::Probe>(), &probeOnStore);
    EXPECT_EQ(canvas.GetComponentsInChildren<probe::Probe>().size(), 1u);
    EXPECT_EQ(canvas.GetComponentsInChildren<probe::Probe>(true).size(), 2u);
    // The search through parents begins at the object itself, so StorePanel's own components win
    // over those of its ancestors.
    EXPECT_EQ(store->GetComponentInParent<engine::Transform>(), &store->transform());
    EXPECT_EQ(store->GetComponentInParent<probe::Probe>(), &probeOnStore);
    EXPECT_EQ(engine::FindObjectOfType<probe::Probe>(world()), &probeOnStore);
    // Asking an object directly works even when it is inactive; activity matters just for the
    // searches that walk the hierarchy.
    EXPECT_EQ(hidden->GetComponent<engine::MonoBehaviour>(), &probeOnHidden); // a base type finds derived ones
}

// Lookups are remembered per object: each answer must follow the components added and destroyed since.
TEST_F(FindTest, ComponentLookupsFollowComponentsAddedAndDestroyed) {
    // These misses come first on purpose: a remembered "none" must be dropped when AddComponent
    // later supplies a match.
    EXPECT_EQ(store->GetComponent<probe::Probe>(), nullptr);
    EXPECT_EQ(store->GetComponent<Greeter>(), nullptr);
    EXPECT_TRUE(store->GetComponents<probe::Probe>().empty());

    auto& first = store->AddComponent<probe::Probe>("first");
    auto& greeting = store->AddComponent<Greeting>();
    auto& second = store->AddComponent<probe::Probe>("second");
    // The second round repeats the questions with nothing changed in between, so remembered
    // answers are held to the same results as fresh ones.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(store->GetComponent<probe::Probe>(), &first);
        EXPECT_EQ(store->GetComponents<probe::Probe>(), (std::vector<probe::Probe*>{&first, &second}));
        Greeter* greeter = store->GetComponent<Greeter>();
        // The cast moves the pointer to the Greeter base, which is the address the lookup has to
        // return. The call to Hello then shows that it is usable.
        ASSERT_EQ(greeter, static_cast<Greeter*>(&greeting));
        EXPECT_EQ(greeter->Hello(), "hello from StorePanel");
        EXPECT_EQ(store->GetComponent<engine::MonoBehaviour>(), &first);
    }

    world().Destroy(first);
    EXPECT_EQ(store->GetComponent<probe::Probe>(), &first); // until the end of the frame
    test().Step();
    EXPECT_EQ(store->GetComponent<probe::Probe>(), &second);
    EXPECT_EQ(store->GetComponents<probe::Probe>(), (std::vector<probe::Probe*>{&second}));
    // Greeting was added between the two probes, so once the first probe is gone it is the
    // earliest MonoBehaviour left, ahead of the second probe.
    EXPECT_EQ(store->GetComponent<engine::MonoBehaviour>(), static_cast<engine::MonoBehaviour*>(&greeting));
    world().Destroy(greeting);
    world().Destroy(second);
    test().Step();
    EXPECT_EQ(store->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(store->GetComponent<probe::Probe>(), nullptr);
    EXPECT_EQ(store->GetComponent<engine::Transform>(), &store->transform());
}

// The visit without a list: one, then several, then one again of a type, and the first enabled one.
TEST_F(FindTest, VisitedComponentsFollowComponentsAddedDestroyedAndEnabled) {
    // Collects what the visit passes to the callback, which returns false to stop. With stopAfter
    // 1 the size is 1 after the first probe, 1 < 1 is false, and the visit ends; 9 is more than
    // any test here adds, so it runs to the end.
    const auto visited = [&](int stopAfter) {
        std::vector<probe::Probe*> seen;
        store->ForEachComponent<probe::Probe>([&](probe::Probe& found) {
            seen.push_back(&found);
            return static_cast<int>(seen.size()) < stopAfter;
        });
        return seen;
    };
    EXPECT_TRUE(visited(9).empty());
    EXPECT_EQ(store->GetEnabledComponent<probe::Probe>(), nullptr);

    auto& first = store->AddComponent<probe::Probe>("first");
    EXPECT_EQ(visited(9), (std::vector<probe::Probe*>{&first}));
    auto& second = store->AddComponent<probe::Probe>("second");
    EXPECT_EQ(visited(9), (std::vector<probe::Probe*>{&first, &second}));
    EXPECT_EQ(visited(1), (std::vector<probe::Probe*>{&first}));

    first.SetEnabled(false);
    EXPECT_EQ(store->GetEnabledComponent<probe::Probe>(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(store->GetEnabledComponent<probe::Probe>(), nullptr);
    // Second is enabled again before it is destroyed, so it was the current answer when it went.
    // What remains is the disabled first probe: the plain visit still reports it, but the enabled
    // lookup must return null and not a stale pointer.
    second.SetEnabled(true);
    world().Destroy(second);
    test().Step();
    EXPECT_EQ(visited(9), (std::vector<probe::Probe*>{&first}));
    EXPECT_EQ(store->GetEnabledComponent<probe::Probe>(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(store->GetEnabledComponent<probe::Probe>(), &first);
}

TEST_F(FindTest, SiblingIndexIsClampedAndSetParentToTheSameParentChangesNothing) {
    auto& before = *GameObject::Find("Before");
    auto& suit = *GameObject::Find("SuitPanel");
    EXPECT_EQ(suit.transform().GetSiblingIndex(), 0);
    // Before has two children, so valid indexes are 0 and 1: asking for 5 gives 1, and -1 gives 0.
    suit.transform().SetSiblingIndex(5);
    EXPECT_EQ(suit.transform().GetSiblingIndex(), 1);
    suit.transform().SetSiblingIndex(-1);
    EXPECT_EQ(suit.transform().GetSiblingIndex(), 0);
    suit.transform().SetAsLastSibling();
    // Before is already the parent. The index stays 1 and the count stays 2, so the child is not
    // entered a second time.
    suit.transform().SetParent(&before.transform());
    EXPECT_EQ(suit.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(before.transform().childCount(), 2u);
}

TEST_F(FindTest, ReparentingUnderAHiddenParentDeactivatesInTheHierarchy) {
    // The label is set before the move because the hook runs inside SetParent and logs the label
    // it finds at that moment.
    store->AddComponent<probe::Probe>().label = "store";
    store->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(store->activeInHierarchy());
    EXPECT_EQ(probe::Only({"OnDisable"}), std::vector<std::string>{"store:OnDisable"});
}

// Angles are in degrees. The parent values are applied as local ones, and the world values are the
// child's pose before it gets a parent.
struct PoseCase {
    const char* name;
    Vector3 parentPosition, parentEuler, parentScale;
    Vector3 worldPosition, worldEuler;
};

TEST_F(SceneFixture, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    const PoseCase cases[] = {
        {"translated", {10, 5, 0}, {0, 0, 0}, {1, 1, 1}, {3, 4, 0}, {0, 0, 30}},
        {"rotated", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {3, 4, 0}, {0, 0, 45}},
        {"scaled", {1, 1, 0}, {0, 0, 0}, {2, 0.5f, 1}, {3, 4, 0}, {0, 0, 0}},
        {"flattened", {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0}, {2, -2, 0}, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        auto& parent = GameObject::Create("Parent");
        parent.transform().SetLocalPosition(c.parentPosition);
        parent.transform().SetLocalEulerAngles(c.parentEuler);
        parent.transform().SetLocalScale(c.parentScale);
        auto& child = GameObject::Create("Child");
        child.transform().SetPosition(c.worldPosition);
        child.transform().SetEulerAngles(c.worldEuler);

        // Without a second argument SetParent keeps the world pose and works out new local values.
        // In the "scaled" row the local position becomes (3 - 1) / 2 = 1 and (4 - 1) / 0.5 = 6.
        // The "flattened" parent has a z scale of 0, which cannot be divided by, yet the pose in
        // the plane has to survive.
        child.transform().SetParent(&parent.transform());
        EXPECT_TRUE(engine::Vector3::Distance(child.transform().position(), c.worldPosition) < 1e-4f) << c.name;
        EXPECT_NEAR(child.transform().eulerAngles().z, c.worldEuler.z, 1e-3f) << c.name;

        const Vector3 local = child.transform().localPosition();
        auto& other = GameObject::Create("Other");
        // With false the local values stay as they are and the world pose may change, so the local
        // position alone is compared.
        child.transform().SetParent(&other.transform(), false);
        EXPECT_TRUE(engine::Vector3::Distance(child.transform().localPosition(), local) < 1e-6f) << c.name;
    }
}

TEST_F(SceneFixture, EulerZReadsBackInZeroTo360AndTranslateUsesOwnAxesUnscaled) {
    auto& obj = GameObject::Create("Sticker");
    obj.transform().SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 270.0f, 1e-3f);
    obj.transform().SetLocalScale({3, 3, 1});
    // Turned by -90 degrees, the object's own x axis points along world -y, so one unit leads to
    // (0, -1). If the scale of 3 counted, y would be -3.
    obj.transform().Translate({1, 0, 0});
    EXPECT_NEAR(obj.transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(obj.transform().position().y, -1.0f, 1e-5f);
}

} // namespace
