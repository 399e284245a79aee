/*
 * Runs the merge tutorial from a step table. The constructor reads the rows, finds the dialog,
 * finger and skip button under the mask and hides the last two; Start darkens the screen, and
 * FirstStep shows the finger and takes step 1. Each Step joins a table row, for the text and
 * dialog place, with a StepLooks entry, for the highlight and event, then hands the control to
 * Guide and moves the finger. The end of the steps, a missing part and the skip button all lead to
 * GuideEnd.
 */
#include "merge/core/GuideConfig.h"

#include "core/RequiredChild.h"
#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/time/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/core/Guide.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_MainPanelCtr.h"
#include "merge/core/Tool.h"
#include "merge/core/UMengEvents.h"

#include <fmt/format.h>

#include <string>

namespace zereziv::Qam_Cat {
namespace {

constexpr const char* StepTable = "Table/Wox_guide";
constexpr int SkipLabelText = 1016;
constexpr float FingerPulseScale = 1.15f;
constexpr float FingerPulseSeconds = 0.3f;
constexpr float FingerSlideSeconds = 0.75f;

// What each step highlights, with which hole, and the event it reports.
struct StepLook {
    int step;
    engine::Image* (*target)(Qam_MainPanelCtr&);
    Guide::Shape shape;
    EventTypeId event;
};

// A new step needs an entry here and a row in the step table. The getters run when the step is
// taken, so they can return controls that did not exist when the tutorial was built.
constexpr StepLook StepLooks[] = {
    {1, [](Qam_MainPanelCtr& ctr) { return ctr.guideImage1.Get(); }, Guide::Shape::Circle, EventTypeId::guide_Buy},
    {2, [](Qam_MainPanelCtr& ctr) { return ctr.GuideImage2(); }, Guide::Shape::Rect, EventTypeId::guide_Compound},
    {3, [](Qam_MainPanelCtr& ctr) { return ctr.Set(); }, Guide::Shape::Circle, EventTypeId::guide_SkinPanel},
};

const StepLook* LookOf(int step) {
    for (const auto& look : StepLooks) {
        if (look.step == step) {
            return &look;
        }
    }
    return nullptr;
}

// The merge language table's text; none, with one warning, when it lacks the number.
const std::string* LanguageText(int number) {
    const auto& texts = Qam_DataManager::Instance()->LanguageDict;
    const auto found = texts.find(number);
    if (found == texts.end()) {
        engine::Debug::LogWarning("Qam_Cat.GuideConfig: the language table has no text " + std::to_string(number) +
                                  "; the label keeps its template text");
        return nullptr;
    }
    return &found->second;
}

// The length of one world unit of a camera canvas, in this canvas's world space.
float WorldUnit(const engine::Canvas* canvas) {
    if (canvas == nullptr) {
        return 1.0f;
    }
    const engine::Canvas& root = canvas->rootCanvas();
    // For example, a scale of 0.01 with 100 pixels per unit gives 1.
    return root.transform().lossyScale().x * root.referencePixelsPerUnit;
}

} // namespace

GuideConfig::GuideConfig(engine::Transform& transform, engine::Canvas* canvas, Guide& mask)
    : gameObject(&transform.gameObject()), guide(&mask) {
    ReadSteps();
    FindChildren(mask);
    MeasureScreen(canvas);
}

void GuideConfig::ReadSteps() {
    const TableReader table(engine::World::Current().resources(), StepTable, TableReader::Format::Lines);
    table.Fill<GuideForm>(table.Load(), [&](const TableReader::Entry<GuideForm>& row) {
        return table.Add(guideDic, row, row.value.step, row.value);
    });
}

void GuideConfig::FindChildren(Guide& owner) {
    if (auto* dialog = RequiredChild<engine::GameObject>(owner, "dialogBg")) {
        dialogBg = dynamic_cast<engine::RectTransform*>(&dialog->transform());
    }
    text = RequiredChild<engine::Text>(owner, "dialogBg/des");
    if (auto* hand = RequiredChild<engine::GameObject>(owner, "finger")) {
        finger = dynamic_cast<engine::RectTransform*>(&hand->transform());
        // A hidden finger also holds Step back until FirstStep shows it.
        hand->SetActive(false);
    }
    jump = RequiredChild<engine::GameObject>(owner, "jump");
    if (jump == nullptr) {
        return;
    }
    jump->SetActive(false);
    if (auto* label = RequiredChild<engine::Text>(owner, "jump/Text")) {
        if (const std::string* skip = LanguageText(SkipLabelText)) {
            // A language text of "Skip" gives "Skip >> ".
            label->text = fmt::format("{0} >> ", *skip);
        }
    }
    if (auto* button = RequiredChild<engine::Button>(owner, "jump")) {
        // The listener holds a reference to the mask and not to this object, which the mask owns;
        // once the mask has gone, a click does nothing.
        const engine::Ref<Guide> mask(&owner);
        button->onClick.AddListener([mask] {
            if (mask && mask->guideConfig) {
                mask->guideConfig->GuideEnd();
            }
        });
    }
}

void GuideConfig::MeasureScreen(const engine::Canvas* canvas) {
    const auto* scaler = canvas != nullptr ? canvas->rootCanvas().GetComponent<engine::CanvasScaler>() : nullptr;
    // Without a usable reference size both factors stay 1, which also avoids a division by zero.
    if (scaler == nullptr || scaler->referenceResolution.x <= 0.0f || scaler->referenceResolution.y <= 0.0f) {
        return;
    }
    // A screen 1080 wide over a reference of 720 gives 1.5, so Step places a dialog with posx 100
    // at 150.
    offsetx = static_cast<float>(engine::Screen::width()) / scaler->referenceResolution.x;
    offsety = static_cast<float>(engine::Screen::height()) / scaler->referenceResolution.y;
}

void GuideConfig::Start() {
    if (guide == nullptr) {
        return;
    }
    guide->FillScreen();
    guide->StartCoroutine(FirstStep());
}

engine::Routine GuideConfig::FirstStep() {
    co_await engine::WaitForSeconds{FirstStepDelay};
    if (finger != nullptr && !finger->gameObject().activeSelf()) {
        // Has to come before Step, which returns at once while the finger is hidden.
        finger->gameObject().SetActive(true);
    }
    Step();
}

void GuideConfig::Step() {
    if (ended_ || finger == nullptr || !finger->gameObject().activeSelf()) {
        return;
    }
    // Raised before the lookup, so the first call takes step 1 and the table's numbering starts
    // there.
    index += 1;
    const auto row = guideDic.find(index);
    if (row == guideDic.end()) {
        engine::Debug::LogWarning(std::string("Qam_Cat.GuideConfig: \"") + StepTable + "\" has no step " +
                                  std::to_string(index) + "; the tutorial ends");
        GuideEnd();
        return;
    }
    // When the text is missing, the label keeps the previous step's line.
    if (const std::string* line = LanguageText(row->second.desc); line != nullptr && text != nullptr) {
        text->text = *line;
    }
    if (dialogBg != nullptr) {
        dialogBg->SetAnchoredPosition(engine::Vector2{offsetx * static_cast<float>(row->second.posx),
                                                      offsety * static_cast<float>(row->second.posy)});
    }
    const StepLook* look = LookOf(index);
    // A row without a look still shows its text and moves the dialog, then ends the tutorial.
    if (look == nullptr) {
        GuideEnd();
        return;
    }
    const auto& manager = Qam_GameManager::_instance;
    engine::Image* focus =
        manager != nullptr && manager->mainPanelCtr != nullptr ? look->target(*manager->mainPanelCtr) : nullptr;
    if (focus == nullptr || guide == nullptr) {
        engine::Debug::LogWarning("Qam_Cat.GuideConfig: step " + std::to_string(index) +
                                  " has nothing to highlight; the tutorial ends");
        GuideEnd();
        return;
    }
    target = focus;
    guide->FocusOn(*focus, look->shape);
    // Reported once the control is found, so a step that could not be shown sends no event.
    UMengEvents::Events(look->event);
    FingerTween(*focus);
    timer = 0.0f;
}

void GuideConfig::FingerTween(engine::Image& focus) {
    if (finger == nullptr) {
        return;
    }
    // Rewinding puts the finger back to its scale from before the pulse; it must come before the
    // kill, which would leave the scale wherever the pulse had got to. The position is set
    // afterwards, because a rewind can move the finger too.
    engine::DORewindAll(*finger);
    engine::DOKillAll(*finger);
    const engine::Vector3 at = focus.transform().position();
    if (index != 2) {
        finger->SetPosition(at);
        // The -1 repeats the pulse without end; the next step's kill stops it.
        Tool::instance().ScaleLoopWarn(*finger, FingerPulseScale, FingerPulseSeconds, -1);
        return;
    }
    // A drag hint: from one unit to the right of the ball back onto it, and again.
    finger->SetPosition(at + engine::Vector3{WorldUnit(guide != nullptr ? guide->Canvas.Get() : nullptr), 0, 0});
    engine::DOMoveX(*finger, at.x, FingerSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void GuideConfig::Tick(float deltaTime) {
    // Counts from the mask's first frame, so the skip button also appears when no step could be
    // taken. Step sets the timer back to 0 but does not hide a button already shown.
    timer += deltaTime;
    if (timer > time && jump != nullptr && !jump->activeSelf()) {
        jump->SetActive(true);
    }
}

void GuideConfig::GuideEnd() {
    if (ended_) {
        return;
    }
    // Set before anything else, so that a second call from the button or a step neither reports
    // nor destroys again, and Step does nothing from here on.
    ended_ = true;
    // Sent at every end of the tutorial, whether skipped or played through.
    UMengEvents::Events(EventTypeId::jumpGuide);
    Qam_DataManager::Instance()->GameData().SetIsGuide(true);
    if (gameObject != nullptr) {
        // The object carries the mask that owns this GuideConfig, so no member is used after this
        // call.
        engine::World::Current().Destroy(*gameObject);
    }
    engine::World::Current().resources().UnloadUnusedAssets();
}

} // namespace zereziv::Qam_Cat
