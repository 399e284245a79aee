/*
 * Exercises the interactive UI widgets through code calls and simulated taps, then checks their
 * state and the events they raise. The toggle and button tests spawn a prefab and record events in
 * a shared log, which is cleared after the first step so that only the row's action counts. The
 * slider, input field, scrollbar and native size tests build their objects in code, mostly on a
 * canvas whose centre is tapped at (540, 960). Several widgets share one rule that the tests
 * return to: a set value is first brought into range, and listeners hear of it only if it differs
 * from the old one. The particle test instead follows an effect through time.
 */
#include "FakeSprites.h"
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TweenAnimation.h"

#include <functional>

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::InputField;
using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;

namespace {

// Toggles
// -------------------------------------------------------------------------------------------------------

struct ToggleCase {
    std::string name;
    bool allowSwitchOff;
    // Acts on the spawned prefab by code or by pointer; the log and the toggle states are compared
    // right after it returns.
    std::function<void(GameObject& root, engine::PointerInjector& pointer)> act;
    // Exact events in the order raised, as name:state. An empty list means that nothing may be
    // raised.
    std::vector<std::string> events;
    std::string on; // the toggles of the group that end on
};

class ToggleGroupTest : public UiFixture, public ::testing::WithParamInterface<ToggleCase> {};

// Dereferences the component without a check, so the path must lead to an object that has a
// Toggle.
Toggle& ToggleAt(GameObject& root, const std::string& path) {
    return *UiFixture::At(root, path).GetComponent<Toggle>();
}

TEST_P(ToggleGroupTest, OldToggleOffFirstThenTheNewOneOn) {
    const auto& row = GetParam();
    GameObject* root = Spawn("Prefabs/Toggles");
    ASSERT_NE(root, nullptr);
    // Set before the first step and before the row acts, so the whole row runs under the chosen
    // rule.
    At(*root, "Group").GetComponent<ToggleGroup>()->allowSwitchOff = row.allowSwitchOff;
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured as a pointer to a string literal, which outlives the loop, so the
        // listener can still use it when it is called later.
        ToggleAt(*root, std::string("Group/") + name).onValueChanged.AddListener([name](bool on) {
            uitest::Events().push_back(std::string(name) + ":" + (on ? "true" : "false"));
        });
    }
    ToggleAt(*root, "Loose").onValueChanged.AddListener([](bool on) {
        uitest::Events().push_back(on ? "Loose:true" : "Loose:false");
    });
    // Lets the prefab start up, then drops whatever that logged. Without the clear, start-up
    // events would mix with those of the row.
    test().Step();
    events().clear();

    row.act(*root, pointer());
    EXPECT_EQ(events(), row.events);
    // Collects the names in the order A, B, C, so a row with two toggles on must expect "AB" and
    // not "BA".
    std::string on;
    for (const char* name : {"A", "B", "C"}) {
        if (ToggleAt(*root, std::string("Group/") + name).isOn()) {
            on += name;
        }
    }
    EXPECT_EQ(on, row.on);
    // The check mark has to agree with the state even in rows that raise no event, such as the one
    // that switches C on without notifying: A goes off there and its mark must be gone.
    EXPECT_EQ(At(*root, "Group/A/Check").GetComponent<Image>()->rendererAlpha(),
              row.on.find('A') != std::string::npos ? 1.0f : 0.0f);
}

// Screen points of the toggles in the prefab. They must follow its layout: A lies 300 to the left
// of B, and the loose toggle 500 above B.
const Vector2 kA{240, 960};
const Vector2 kB{540, 960};
const Vector2 kLoose{540, 1460};

// Rows start with A on and the others off. Switching B on reports A:false before B:true, so a
// listener never hears of two toggles being on. Where switching off is not allowed, turning A off
// by tap or by code ends with A still on and raises A:true. The silent set still applies the group
// rule: C comes on, A goes off, and the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleGroupTest,
    ::testing::Values(
        ToggleCase{"CodeSwitchesBOn",
                   false,
                   [](GameObject& r, auto&) { ToggleAt(r, "Group/B").SetIsOn(true); },
                   {"A:false", "B:true"},
                   "B"},
        ToggleCase{
            "TapSwitchesBOn", false, [](GameObject&, auto& p) { p.Tap(kB); }, {"A:false", "B:true"}, "B"},
        ToggleCase{"TapOnTheOneThatIsOnKeepsItOnAndRaisesTrue",
                   false,
                   [](GameObject&, auto& p) { p.Tap(kA); },
                   {"A:true"},
                   "A"},
        ToggleCase{
            "SwitchOffAllowedTapTurnsItOff", true, [](GameObject&, auto& p) { p.Tap(kA); }, {"A:false"}, ""},
        ToggleCase{"SettingOnWhenAlreadyOnDoesNothing",
                   false,
                   [](GameObject& r, auto&) { ToggleAt(r, "Group/A").SetIsOn(true); },
                   {},
                   "A"},
        ToggleCase{"CodeOffWithoutSwitchOffStaysOn",
                   false,
                   [](GameObject& r, auto&) { ToggleAt(r, "Group/A").SetIsOn(false); },
                   {"A:true"},
                   "A"},
        ToggleCase{"WithoutNotifyRaisesNothing",
                   false,
                   [](GameObject& r, auto&) { ToggleAt(r, "Group/C").SetIsOnWithoutNotify(true); },
                   {},
                   "C"},
        ToggleCase{"DisabledGroupSwitchesNothingElse",
                   false,
                   [](GameObject& r, auto&) {
                       // A disabled group no longer enforces a single choice, so A stays on beside
                       // B and only B reports a change.
                       UiFixture::At(r, "Group").GetComponent<ToggleGroup>()->SetEnabled(false);
                       ToggleAt(r, "Group/B").SetIsOn(true);
                   },
                   {"B:true"},
                   "AB"},
        ToggleCase{"NotInteractableIgnoresTheTap",
                   false,
                   [](GameObject& r, auto& p) {
                       ToggleAt(r, "Group/B").interactable = false;
                       p.Tap(kB);
                   },
                   {},
                   "A"},
        ToggleCase{"LooseToggleFlipsEachTap",
                   false,
                   [](GameObject&, auto& p) {
                       // Outside the group no rule holds the toggle, so two taps turn it on and
                       // off again, and the group's A is untouched.
                       p.Tap(kLoose);
                       p.Tap(kLoose);
                   },
                   {"Loose:true", "Loose:false"},
                   "A"}),
    CaseName());

// Slider
// --------------------------------------------------------------------------------------------------------

TEST_F(UiFixture, SliderClampsOnSetAndRaisesOnlyOnChange) {
    struct Row {
        float set;
        float read;
        bool raised;
    };
    // Each row starts from the value the row before it left, so their order matters. Setting 0.5
    // twice raises once; 2.0 raises nothing, because it is clamped to the 1.0 that is already
    // there.
    const Row rows[] = {{0.5f, 0.5f, true},       {0.5f, 0.5f, false}, {-1.0f, 0.0f, true},
                        {1.0000001f, 1.0f, true}, {2.0f, 1.0f, false}, {0.25f, 0.25f, true}};
    auto& canvas = MakeCanvas("Canvas");
    auto& object = MakeUi("Slider", &canvas.transform(), {0, 0}, {1000, 50});
    object.AddComponent<Image>();
    auto& slider = object.AddComponent<Slider>();
    std::vector<float> raised;
    slider.onValueChanged.AddListener([&](float value) { raised.push_back(value); });
    for (const auto& row : rows) {
        // Counting from here gives the events of this row alone.
        const std::size_t before = raised.size();
        slider.SetValue(row.set);
        EXPECT_EQ(slider.value(), row.read) << row.set;
        EXPECT_EQ(raised.size() - before, row.raised ? 1u : 0u) << row.set;
    }
    // The smallest float above 1 must read back as exactly 1, so that code comparing with 1.0f can
    // tell that the slider is full.
    slider.SetValue(1.0000001f);
    EXPECT_TRUE(slider.value() == 1.0f);
    slider.SetValueWithoutNotify(0.0f);
    EXPECT_EQ(slider.value(), 0.0f);

    // Pressing at three quarters of its width sets the value there.
    const std::size_t before = raised.size();
    // The slider is 1000 wide and centred on 540, so its left edge is at 40. The tap at 790 gives
    // (790 - 40) / 1000 = 0.75. Press and release together must raise one change.
    pointer().Tap({540 + 250, 960});
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
    EXPECT_EQ(raised.size() - before, 1u);
}

// Input field
// ---------------------------------------------------------------------------------------------------

struct TypingCase {
    std::string name;
    // Counted in UTF-16 units, not in bytes or code points; 0 means no limit.
    int limit;
    std::string initial;
    std::string typed;
    std::string text;
    // Number of change events expected from the typing: one for each character accepted or
    // removed, none for a refused one.
    std::size_t edits;
};

class InputFieldTest : public UiFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTest, TypingStopsAtTheLimitInUtf16Units) {
    const auto& row = GetParam();
    auto& canvas = MakeCanvas("Canvas");
    auto& object = MakeUi("Name", &canvas.transform(), {0, 0}, {600, 100});
    object.AddComponent<Image>();
    auto& label = MakeUi("Text", &object.transform(), {0, 0}, {600, 100}).AddComponent<engine::Text>();
    auto& hint = MakeUi("Placeholder", &object.transform(), {0, 0}, {600, 100}).AddComponent<engine::Text>();
    // Both texts cover the whole field, so they are taken out of hit testing to let the tap reach
    // the field itself.
    label.raycastTarget = false;
    hint.raycastTarget = false;
    auto& field = object.AddComponent<InputField>();
    field.textComponent = &label;
    field.placeholder = &hint;
    // Set ahead of the limit and the listeners, so a row can begin with text longer than its
    // limit, and the initial text is not counted as an edit.
    field.SetText(row.initial);
    field.characterLimit = row.limit;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    field.onEndEdit.AddListener([&](std::string text) { ends.push_back(text); });

    pointer().Tap({540, 960});
    // Typing goes to the focused field, so the rest of the test means nothing if the tap did not
    // focus it.
    ASSERT_TRUE(field.isFocused());
    input().TypeText(row.typed);
    test().Step();
    EXPECT_EQ(field.text(), row.text);
    EXPECT_EQ(changes.size(), row.edits);
    EXPECT_EQ(label.text, row.text);
    // The hint shows exactly while the text is empty, including after a backspace has removed the
    // last character.
    EXPECT_EQ(hint.enabled(), row.text.empty());

    // Return ends editing with the text.
    input().PressKey(engine::KeyCode::Return);
    test().Step();
    EXPECT_FALSE(field.isFocused());
    // Comparing the whole list also proves that editing ended once, with the final text.
    EXPECT_EQ(ends, std::vector<std::string>{row.text});
}

// With a limit of 3, "a" takes one unit and an emoji two, so the second emoji no longer fits and
// two edits remain. A backspace takes away a whole emoji, not half of its pair: "ab😀" goes back to
// "ab" in four edits. Text of six characters under a limit of 3 refuses "g" but keeps all six.
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldTest,
                         ::testing::Values(TypingCase{"AsciiStopsAtTheLimit", 3, "", "abcd", "abc", 3},
                                           TypingCase{"SurrogatePairCountsTwo", 3, "", "a😀😀", "a😀", 2},
                                           TypingCase{"ChineseCountsOneEach", 2, "", "张三李", "张三", 2},
                                           TypingCase{"NoLimit", 0, "", "hello", "hello", 5},
                                           TypingCase{"BackspaceRemovesACodePoint", 0, "", "ab😀\b", "ab", 4},
                                           TypingCase{"ExistingTextIsNeverCut", 3, "abcdef", "g", "abcdef",
                                                      0},
                                           TypingCase{"EmptyShowsThePlaceholder", 0, "x", "\b", "", 1}),
                         CaseName());

TEST_F(UiFixture, InputFieldSetRaisesOnlyOnChangeAndSurvivesASetInsideItsHandler) {
    auto& canvas = MakeCanvas("Canvas");
    auto& field = MakeUi("Field", &canvas.transform(), {0, 0}, {600, 100}).AddComponent<InputField>();
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](std::string text) {
        changes.push_back(text);
        // The nested set raises the event again with four characters, which fails this test, so
        // the recursion ends after one level. The handler holds its own copy of the text, which
        // the nested set cannot change under it.
        if (text.size() > 4) {
            field.SetText(text.substr(0, 4));
        }
    });
    field.SetText("abc");
    field.SetText("abc");
    field.SetText("abcdef");
    // The second "abc" raises nothing. "abcdef" is logged before the "abcd" that its handler sets,
    // and the shorter text is what remains.
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcdef", "abcd"}));
    EXPECT_EQ(field.text(), "abcd");
    // Lowering the limit applies to later typing; the text already there is not cut.
    field.characterLimit = 2;
    EXPECT_EQ(field.text(), "abcd");
}

// Button
// --------------------------------------------------------------------------------------------------------

struct ButtonCase {
    std::string name;
    std::function<void(Button& button, GameObject& root, UiFixture& fixture)> act;
    std::vector<std::string> events;
};

class ButtonTest : public UiFixture, public ::testing::WithParamInterface<ButtonCase> {};

void Log(const std::string& what) {
    uitest::Events().push_back(what);
}

TEST_P(ButtonTest, PersistentCallsFirstThenCodeListenersInAddOrder) {
    GameObject* root = Spawn("Prefabs/Buttons");
    ASSERT_NE(root, nullptr);
    test().Step();
    events().clear();
    auto& button = *At(*root, "Button").GetComponent<Button>();
    // Four calls are stored in the prefab, but kPersistent names just the two that write to the
    // log. The other two act on the Target object and have a test of their own.
    EXPECT_EQ(button.onClick.GetPersistentEventCount(), 4);
    GetParam().act(button, *root, *this);
    EXPECT_EQ(events(), GetParam().events);
}

const std::vector<std::string> kPersistent{"probe:Ping", "probe:Receive(家具)"};

// Builds the expected log of one invocation: the persistent calls come first, whatever the code
// listeners add after them.
std::vector<std::string> Then(std::vector<std::string> more) {
    std::vector<std::string> all = kPersistent;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// An invocation from code runs even when the button is not interactable. A tap that is refused
// raises nothing at all, so those rows expect an empty list rather than kPersistent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTest,
    ::testing::Values(ButtonCase{"DuplicatesAccumulate",
                                 [](Button& b, GameObject&, UiFixture&) {
                                     auto one = [] { Log("one"); };
                                     b.onClick.AddListener(one);
                                     b.onClick.AddListener([] { Log("two"); });
                                     // The same callable added again is a second entry, not a
                                     // replacement, so it runs twice and keeps its place after
                                     // "two".
                                     b.onClick.AddListener(one);
                                     b.onClick.Invoke();
                                 },
                                 Then({"one", "two", "one"})},
                      ButtonCase{"RemoveAllKeepsThePersistentCalls",
                                 [](Button& b, GameObject&, UiFixture&) {
                                     b.onClick.AddListener([] { Log("one"); });
                                     b.onClick.RemoveAllListeners();
                                     b.onClick.Invoke();
                                 },
                                 kPersistent},
                      ButtonCase{"AListenerAddedDuringAnInvocationWaitsForTheNext",
                                 [](Button& b, GameObject&, UiFixture&) {
                                     b.onClick.AddListener([&b] {
                                         Log("adder");
                                         // The list is being walked when this runs. The new
                                         // listener must wait, so the first invocation ends at
                                         // "adder" and the second one logs "adder" and "added".
                                         // That second run adds another listener, which is not
                                         // called either.
                                         b.onClick.AddListener([] { Log("added"); });
                                     });
                                     b.onClick.Invoke();
                                     Log("--");
                                     b.onClick.Invoke();
                                 },
                                 [] {
                                     // The log of two invocations with the separator between them,
                                     // joined in place because the persistent calls appear in both
                                     // halves.
                                     auto all = Then({"adder", "--"});
                                     for (const auto& e : Then({"adder", "added"})) {
                                         all.push_back(e);
                                     }
                                     return all;
                                 }()},
                      ButtonCase{"RemoveListenerFindsTargetAndMethod",
                                 [](Button& b, GameObject& root, UiFixture&) {
                                     auto& probe =
                                         *UiFixture::At(root, "Button").GetComponent<uitest::Probe>();
                                     b.onClick.AddListener(probe, &uitest::Probe::Ping);
                                     b.onClick.AddListener([] { Log("kept"); });
                                     b.onClick.AddListener(probe, &uitest::Probe::Ping);
                                     // Removes both entries with this target and method, not just
                                     // the first. The persistent call to the same Ping stays, so
                                     // "probe:Ping" still appears once, at the front.
                                     b.onClick.RemoveListener(probe, &uitest::Probe::Ping);
                                     b.onClick.Invoke();
                                 },
                                 Then({"kept"})},
                      ButtonCase{"CodeInvokeRunsWhenNotInteractable",
                                 [](Button& b, GameObject&, UiFixture&) {
                                     b.interactable = false;
                                     b.onClick.AddListener([] { Log("one"); });
                                     b.onClick.Invoke();
                                 },
                                 Then({"one"})},
                      ButtonCase{"TapOnTheLabelReachesTheButton",
                                 [](Button& b, GameObject&, UiFixture& f) {
                                     b.onClick.AddListener([] { Log("one"); });
                                     f.pointer().Tap({540 + 150, 960 + 50});
                                 },
                                 Then({"one"})},
                      ButtonCase{"TapNeedsInteractable",
                                 [](Button& b, GameObject&, UiFixture& f) {
                                     b.interactable = false;
                                     b.onClick.AddListener([] { Log("one"); });
                                     f.pointer().Tap({540, 960});
                                 },
                                 {}},
                      ButtonCase{"TapNeedsTheGroupsToAllowInteraction",
                                 [](Button& b, GameObject& root, UiFixture& f) {
                                     // The group sits on the root, above the button, and blocks
                                     // the tap although the button itself is still interactable.
                                     root.AddComponent<engine::CanvasGroup>().interactable = false;
                                     b.onClick.AddListener([] { Log("one"); });
                                     f.pointer().Tap({540, 960});
                                 },
                                 {}},
                      ButtonCase{"TapOnADisabledButtonDoesNothing",
                                 [](Button& b, GameObject&, UiFixture& f) {
                                     b.SetEnabled(false);
                                     f.pointer().Tap({540, 960});
                                 },
                                 {}}),
    CaseName());

TEST_F(UiFixture, PersistentBuiltInsSetActiveAndPlayTheTargetsPresetTween) {
    GameObject* root = Spawn("Prefabs/Buttons");
    ASSERT_NE(root, nullptr);
    auto& target = At(*root, "Target");
    // Sends this tap without touch, so the button is also exercised through the pointer's other
    // input path.
    pointer().useTouch = false;
    pointer().Tap({540, 960});
    // One tap triggers both built-in calls. The target is inactive by now, and its preset tween
    // must still carry it to y = 800 within the next second.
    EXPECT_FALSE(target.activeSelf());
    test().StepSeconds(1.0);
    EXPECT_NEAR(RectOf(target).anchoredPosition().y, 800.0f, 1e-3f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Native size
// ---------------------------------------------------------------------------------------------------

struct NativeSizeCase {
    std::string name;
    float width;
    float height;
    float pixelsPerUnit;
    float referencePixelsPerUnit;
    Vector2 size;
};

class NativeSizeTest : public UiFixture, public ::testing::WithParamInterface<NativeSizeCase> {};

TEST_P(NativeSizeTest, SizeDeltaBecomesTheSpritePixelSize) {
    const auto& row = GetParam();
    FakeSprites sprites;
    auto& canvas = MakeCanvas("Canvas");
    canvas.GetComponent<engine::Canvas>()->referencePixelsPerUnit = row.referencePixelsPerUnit;
    auto& object = MakeUi("Cell", &canvas.transform(), {10, 20}, {5, 5});
    // Spreads the anchors apart, so that the size delta is at first not the size of the rectangle.
    // SetNativeSize has to bring them together for the two to agree.
    RectOf(object).SetAnchorMax({1, 1});
    auto& image = object.AddComponent<Image>();
    // Called before a sprite is assigned: the size must stay at 5 x 5.
    image.SetNativeSize();
    EXPECT_EQ(RectOf(object).sizeDelta(), (Vector2{5, 5})) << "no sprite, no change";
    image.sprite = sprites.Add({"cell", row.width, row.height, {0.5f, 0.5f}, row.pixelsPerUnit});
    image.SetNativeSize();
    EXPECT_EQ(RectOf(object).sizeDelta(), row.size);
    EXPECT_EQ(RectOf(object).rect().size(), row.size);
    // The maximum anchor is moved onto the minimum one; with the anchors together, the size delta
    // is the full size, whatever the parent measures.
    EXPECT_EQ(RectOf(object).anchorMax(), RectOf(object).anchorMin());
}

// Size is pixels / pixelsPerUnit * referencePixelsPerUnit: 100 x 50 at 50 per unit gives 200 x
// 100, and 64 x 64 at 200 per unit gives 32 x 32.
INSTANTIATE_TEST_SUITE_P(Cases, NativeSizeTest,
                         ::testing::Values(NativeSizeCase{"ReferencePixels", 234, 216, 100, 100, {234, 216}},
                                           NativeSizeCase{"FewerPixelsPerUnit", 100, 50, 50, 100, {200, 100}},
                                           NativeSizeCase{"MorePixelsPerUnit", 64, 64, 200, 100, {32, 32}}),
                         CaseName());

} // namespace

namespace {

TEST_F(UiFixture, ScrollbarClampsValueAndSizeAndPlacesItsHandle) {
    auto& canvas = MakeCanvas("Canvas");
    auto& bar = MakeUi("Bar", &canvas.transform(), {0, 0}, {1000, 40});
    auto& handle = MakeUi("Handle", &bar.transform(), {0, 0}, {0, 0});
    auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar.handleRect = &RectOf(handle);
    std::vector<float> raised;
    scrollbar.onValueChanged.AddListener([&](float value) { raised.push_back(value); });
    struct Row {
        float size;
        float value;
        float readSize;
        float readValue;
        float handleMin;
        float handleMax;
    };
    // The handle spans from value * (1 - size) to that plus size, both clamped to 0..1 first. For
    // size 0.25 and value 0.5 that is 0.5 * 0.75 = 0.375 up to 0.625. Size 1 fills the bar at any
    // value, and size 0 leaves a handle of no width.
    const Row rows[] = {{0.25f, 0.5f, 0.25f, 0.5f, 0.375f, 0.625f},
                        {1.5f, 2.0f, 1.0f, 1.0f, 0.0f, 1.0f},
                        {-1.0f, -3.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                        {0.1f, 1.0f, 0.1f, 1.0f, 0.9f, 1.0f}};
    for (const auto& row : rows) {
        scrollbar.SetSize(row.size);
        scrollbar.SetValue(row.value);
        EXPECT_EQ(scrollbar.size(), row.readSize);
        EXPECT_EQ(scrollbar.value(), row.readValue);
        EXPECT_NEAR(RectOf(handle).anchorMin().x, row.handleMin, 1e-6f);
        EXPECT_NEAR(RectOf(handle).anchorMax().x, row.handleMax, 1e-6f);
    }
    // One event per row, holding the clamped value. Changing the size raises nothing, or there
    // would be more than four.
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(UiFixture, ParticleSystemKeepsPlayingWhileItsLastParticlesLive) {
    auto& effect = world().CreateObject("Coins").AddComponent<engine::ParticleSystem>();
    // The margins below hang on this half second: it is how long a particle outlives the end of
    // emission.
    effect.startLifetime = 0.5f;
    EXPECT_TRUE(effect.isPlaying()) << "plays on awake";
    test().StepSeconds(2);
    effect.StopEmitting();
    EXPECT_FALSE(effect.isEmitting());
    // A quarter second after emission stops, the youngest particles are still alive. Another half
    // second makes 0.75, past their lifetime, and the effect counts as finished.
    test().StepSeconds(0.25);
    EXPECT_TRUE(effect.isPlaying());
    test().StepSeconds(0.5);
    EXPECT_FALSE(effect.isPlaying());

    effect.loop = false;
    effect.duration = 1.0f;
    effect.Play();
    // Emission ends at 1.0, so at 1.2 the last particles, which live until about 1.5, keep the
    // effect playing. The next half second reaches 1.7, when none are left.
    test().StepSeconds(1.2);
    EXPECT_FALSE(effect.isEmitting()) << "a one-shot stops emitting after its duration";
    EXPECT_TRUE(effect.isPlaying());
    test().StepSeconds(0.5);
    EXPECT_TRUE(effect.isStopped());
}

} // namespace
