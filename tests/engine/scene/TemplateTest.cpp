/*
 * Checks how templates read from files or text, and live objects, become new objects: their
 * fields, names, references and place under a parent. It also checks that bad input leads to log
 * lines instead of a crash, that scene references resolve by path, and that posted messages reach
 * component methods by name. The expected values come from the test data files. Tests that count
 * errors more than once clear the journal in between, so that each count covers one input.
 */
#include "SceneFixture.h"

using engine::GameObject;
using probe::Probe;

namespace {

class TemplateTest : public SceneFixture {};

TEST_F(TemplateTest, FieldsTransformTagLayerAndReferencesAreApplied) {
    auto* root = Spawn("Prefabs/Refs");
    // An ASSERT ends the test here, where an EXPECT would go on and dereference null.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Refs(Clone)");
    EXPECT_EQ(root->tag(), "poston");
    EXPECT_EQ(root->layer(), 10);
    EXPECT_NEAR(root->transform().localPosition().y, 2.0f, 1e-6f);
    EXPECT_NEAR(root->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(root->transform().localScale().x, 2.0f, 1e-6f);
    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "refs");
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name(), "家具");
    // Compares addresses because a matching name alone could belong to an object of another copy.
    EXPECT_EQ(p->target.Get(), &root->transform().Find("Image (2)/家具")->gameObject());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(TemplateTest, TwoCopiesReferToTheirOwnObjectsAndShareTheCachedTemplate) {
    auto* first = Spawn("Prefabs/Refs");
    auto* second = Spawn("prefabs/REFS"); // case is ignored
    ASSERT_NE(second, nullptr);
    // Each copy's reference must lead into its own tree, so the two targets differ although they
    // come from the same file entry.
    EXPECT_NE(first->GetComponent<Probe>()->target.Get(), second->GetComponent<Probe>()->target.Get());
    EXPECT_EQ(Prefab("Prefabs/Refs"), Prefab("Prefabs/Refs"));
}

TEST_F(TemplateTest, CopyingALiveObjectRemapsInsideReferencesAndKeepsOutsideOnes) {
    auto& outside = GameObject::Create("Outside");
    auto* original = Spawn("Prefabs/Refs");
    // Hides a child so that the copy can be checked for keeping the inactive state.
    original->transform().Find("Image (2)")->gameObject().SetActive(false);
    auto& extra = original->AddComponent<Probe>();
    extra.label = "extra";
    // This target lies outside the copied tree, unlike that of the first Probe, so the copy must
    // go on pointing to the same object.
    extra.target = &outside;

    auto* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // Each copy adds its own suffix to the name of its source, and the source here is already a
    // copy.
    EXPECT_EQ(copy->name(), "Refs(Clone)(Clone)");
    auto probes = copy->GetComponents<Probe>();
    // The list follows the order of adding: index 0 came from the file, index 1 is the extra one.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->target.Get(), &copy->transform().Find("Image (2)/家具")->gameObject());
    EXPECT_EQ(probes[1]->target.Get(), &outside);
    EXPECT_FALSE(copy->transform().Find("Image (2)")->gameObject().activeSelf());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(TemplateTest, InstantiateUnderAParentAppendsAndCanPlaceAtAWorldPose) {
    auto& parent = GameObject::Create("Pool");
    parent.transform().SetLocalPosition({5, 0, 0});
    GameObject::Create("Existing").transform().SetParent(&parent.transform());
    auto* local = Spawn("Prefabs/Inner", &parent.transform());
    // "Existing" holds index 0, so a copy appended at the end gets index 1.
    EXPECT_EQ(local->transform().GetSiblingIndex(), 1);
    // Without a given pose the copy keeps its local position, so the parent's offset of 5 shows up
    // in its world position.
    EXPECT_NEAR(local->transform().position().x, 5.0f, 1e-6f);
    auto* placed = engine::Instantiate(Prefab("Prefabs/Inner").get(), {0, 6, 0},
                                       engine::Quaternion::Euler(-90, 0, 0), &parent.transform());
    EXPECT_NEAR(placed->transform().position().y, 6.0f, 1e-5f);
    // Angles are read back in the range from 0 to 360, so -90 returns as 270.
    EXPECT_NEAR(placed->transform().eulerAngles().x, 270.0f, 1e-3f);
}

struct BrokenCase {
    const char* path;
    // False where the file cannot be parsed or found. An unknown component or a bad field costs
    // only that part, and the copy is still made.
    bool copyMade;
    std::size_t errors;
    const char* mustMention; // the file and the place
};

TEST_F(TemplateTest, BrokenFilesGiveClearErrorLinesAndNothingCrashes) {
    const BrokenCase cases[] = {
        {"Prefabs/Broken", false, 1, "Broken.json: malformed JSON at byte"},
        {"Prefabs/Unknown", true, 1, "Unknown.json: Unknown/Child component 0: unknown component type 'NoSuchThing'"},
        {"Prefabs/BadFields", true, 3, "BadFields.json: BadFields component 0 (Probe): field 'label': expected a string"},
        {"Prefabs/Missing", false, 1, "Instantiate: no template at 'Prefabs/Missing' in the resources"},
        {"Prefabs/NamedByNumber", true, 3, "NamedByNumber.json: GameObject/GameObject: \"name\" must be a string"},
        {"Prefabs/NumberTooBig", false, 1, "NumberTooBig.json: malformed JSON: [json.exception.out_of_range.406]"},
    };
    for (const auto& c : cases) {
        engine::Debug::ClearJournal();
        auto* copy = Spawn(c.path);
        EXPECT_EQ(copy != nullptr, c.copyMade) << c.path;
        EXPECT_EQ(test().ErrorCount(), c.errors) << c.path;
        bool mentioned = false;
        // Searches all entries, since a file may log several errors and the expected one need not
        // be the last.
        for (const auto& entry : engine::Debug::Journal()) {
            mentioned = mentioned || entry.text.find(c.mustMention) != std::string::npos;
        }
        EXPECT_TRUE(mentioned) << c.path << " should mention: " << c.mustMention;
    }
    // The copy made in the loop is still in the world. Its Child has an unknown component at index
    // 0, yet the Probe beside it was read and kept its label.
    auto* survivor = GameObject::Find("Unknown(Clone)/Child");
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->GetComponent<Probe>()->label, "survivor");
}

struct TextCase {
    const char* name;
    const char* text;
    std::size_t roots; // 0: refused
    const char* mustMention;
};

TEST_F(TemplateTest, ATemplatesTextIsCheckedAsItsFileIs) {
    const TextCase cases[] = {
        {"template", R"({"name": "Panel", "children": [{"name": "Child"}]})", 1, ""},
        {"scene", R"({"roots": [{"name": "A"}, {"name": "B"}]})", 2, ""},
        {"cut", R"({"name": )", 0, "Text.json: malformed JSON at byte"},
        {"roots not a list", R"({"roots": 1})", 0, "Text.json: expected an object description"},
        {"not an object", "[1]", 0, "Text.json: expected an object description"},
    };
    for (const auto& c : cases) {
        engine::Debug::ClearJournal();
        // The second argument is the file name used in error lines, the third becomes the
        // template's name.
        const auto read = engine::Template::FromText(c.text, "Text.json", "Text");
        // A refused text gives a null template, which counts as zero roots.
        EXPECT_EQ(read ? read->roots().size() : 0u, c.roots) << c.name;
        EXPECT_EQ(test().ErrorCount(), c.roots == 0 ? 1u : 0u) << c.name;
        if (c.roots == 0) {
            // Calling back() on an empty journal would be undefined, so the test stops here in
            // that case.
            ASSERT_FALSE(engine::Debug::Journal().empty()) << c.name;
            EXPECT_NE(engine::Debug::Journal().back().text.find(c.mustMention), std::string::npos) << c.name;
        }
    }
    const auto panel = engine::Template::FromText(cases[0].text, "Text.json", "Text");
    ASSERT_NE(panel, nullptr);
    // The name passed to FromText wins over the "Panel" in the text, so the copy is called
    // "Text(Clone)".
    EXPECT_EQ(panel->name(), "Text");
    auto* copy = engine::Instantiate(panel.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Text(Clone)");
    EXPECT_NE(copy->transform().Find("Child"), nullptr);
}

TEST_F(TemplateTest, RecordsEnumNamesAndResourcePathsAreFieldsAndSurviveACopy) {
    auto* root = Spawn("Prefabs/Records");
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<Probe>();
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[0].id, 991);
    EXPECT_EQ(p->items[0].name, "裙子");
    // An exact comparison: the parsed number must end up as the same float as the literal.
    EXPECT_EQ(p->items[0].myScale, 0.1f);
    EXPECT_EQ(p->items[1].myScale, 1.0f); // a missing key keeps the default
    EXPECT_EQ(p->body, probe::Body::Hair);
    // A path in the file becomes a shared pointer to the same cached template that Prefab returns.
    EXPECT_EQ(p->spawnTemplate, Prefab("Prefabs/Inner"));

    auto* copy = engine::Instantiate(*root);
    auto* q = copy->GetComponent<Probe>();
    EXPECT_EQ(q->items[0].name, "裙子");
    EXPECT_EQ(q->body, probe::Body::Hair);
    // The copy shares the template with its original instead of duplicating it.
    EXPECT_EQ(q->spawnTemplate, p->spawnTemplate);
    EXPECT_EQ(test().ErrorCount(), 0u);

    engine::Debug::ClearJournal();
    ASSERT_NE(Spawn("Prefabs/BadRecords"), nullptr);
    EXPECT_EQ(test().ErrorCount(), 3u); // the enum name, the fraction and the missing resource
}

TEST_F(TemplateTest, SceneReferencesStartAtARootName) {
    world().LoadScene("Boot");
    // The load takes effect during the step, so the scene's objects can be found only after it.
    test().Step();
    auto* check = GameObject::Find("Check")->GetComponent<Probe>();
    ASSERT_TRUE(check->target);
    // The first part of the path names a root object of the scene, so a reference can reach into
    // another root's tree.
    EXPECT_EQ(check->target.Get(), GameObject::Find("Other/Deep"));
}

TEST_F(TemplateTest, DeviceMessagesReachTheNamedMethodInTheNextFrame) {
    auto& common = probe::MakeProbe("Common(Clone)", "common");
    // A second Probe on the same object shows that a message goes to every component with the
    // method, not just the first.
    common.AddComponent<Probe>().label = "second";
    world().PostMessage("Common(Clone)", "Receive", "{\"open\":1}");
    world().PostMessage("Common(Clone)", "Receive2", "order-7", "diamond_1");
    world().PostMessage("Nobody", "Receive", "x");
    world().PostMessage("Common(Clone)", "NoSuchMethod", "x");
    // Posting only queues a message, so nothing has been received before the next step.
    EXPECT_TRUE(probe::Only({"Receive({\"open\":1})"}).empty());
    test().Step();
    // Messages arrive in the order they were posted, and each one visits the components in the
    // order they were added.
    EXPECT_EQ(probe::Only({"Receive({\"open\":1})", "Receive2(order-7,diamond_1)"}),
              (std::vector<std::string>{"common:Receive({\"open\":1})", "second:Receive({\"open\":1})",
                                        "common:Receive2(order-7,diamond_1)", "second:Receive2(order-7,diamond_1)"}));
    // A missing object and a missing method are each logged once and do not hold up the other
    // messages.
    EXPECT_EQ(test().CountLog("SendMessage Receive: no active object named 'Nobody'"), 1u);
    EXPECT_EQ(test().CountLog("SendMessage NoSuchMethod has no receiver on 'Common(Clone)'"), 1u);

    // Once the object is gone its messages are dropped.
    world().Destroy(common);
    // Lets the destruction take effect before the late message is posted; the second step then
    // tries to deliver it.
    test().Step();
    world().PostMessage("Common(Clone)", "Receive", "late");
    test().Step();
    EXPECT_TRUE(probe::Only({"Receive(late)"}).empty());
    EXPECT_EQ(test().CountLog("SendMessage Receive: no active object named 'Common(Clone)'"), 1u);
}

} // namespace
