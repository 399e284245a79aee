/*
 * Shows short-lived feedback over the merge scene: text tips, icon fly-ins and a counting coin
 * label. Awake publishes the canvas through _instance, which the static tip call needs, and loads
 * the template that NewTip copies. A tip runs from ShowTips through PlayTopHide, whose last step
 * deactivates it and so frees it for the next message. The fly-ins share one helper that runs the
 * caller's action even when nothing can fly. The energy and new-day checks read the shared game
 * data.
 */
#include "merge/core/Qam_FrontCanvas.h"

#include "core/RequiredChild.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "engine/time/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "merge/core/CollectCoin.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zereziv {

namespace {

// One kind of fly-in: its template under "Prefabs/", the icons' sprite, whether they spin, and the
// front canvas's points it flies between.
struct FlyIn {
    const char* templatePath;
    const char* sprite;
    bool isRotate;
    const char* from;
    const char* to;
};

constexpr const char* SpawnPoint = "MainPanel/Spawn";
constexpr FlyIn CoinFlyIn{"Effects/currencyAnim", "UI/Static/2021", true, SpawnPoint, "MainPanel/Coin/Image"};
constexpr FlyIn DiamondFlyIn{"Effects/currencyAnim", "UI/Static/diamond", false, SpawnPoint,
                             "MainPanel/Diamond/Image"};
constexpr FlyIn EnergyFlyIn{"Effects/energyAnim", "UI/Static/2021", false, SpawnPoint,
                            "MainPanel/Power/Image"};
constexpr const char* Points[] = {SpawnPoint, "MainPanel/Coin/Image", "MainPanel/Diamond/Image",
                                  "MainPanel/Power/Image"};

// The wheel's prize pop-up and prize tip live on this canvas.
constexpr const char* WheelPieces[] = {"Panel/TurnRewardPanel", "other/TurnRewardTipItem"};

Qam_GameData& Data() {
    return Qam_DataManager::Instance()->GameData();
}

// Null when the tip has no child "Text" or that child has no text component; callers test for it.
engine::Text* TipText(engine::GameObject& tip) {
    engine::Transform* text = tip.transform().Find("Text");
    return text != nullptr ? text->gameObject().GetComponent<engine::Text>() : nullptr;
}

// The amount's short display read as a number: its digits and point only.
double DisplayedNumber(const std::string& shown) {
    std::string number;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(number),
                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; });
    return engine::TryParseDouble(number).value_or(0.0);
}

// The unit mark of the short display: what follows the point once the digits are gone.
std::string DisplayedUnit(const std::string& shown) {
    std::string rest;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(rest),
                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; });
    // An amount below 1000 is shown without a point and so has no unit. With a point, "12.34" and
    // its mark leave the point and the mark here, and the mark is returned.
    const auto point = rest.find('.');
    return point == std::string::npos ? std::string() : rest.substr(point + 1);
}

void Fly(Qam_FrontCanvas& canvas, const FlyIn& flyIn, std::function<void()> action) {
    auto* from = OptionalChild<engine::GameObject>(canvas, flyIn.from);
    auto* to = OptionalChild<engine::GameObject>(canvas, flyIn.to);
    const auto source = Qam_AssetManager::Instance()->LoadTemplate(flyIn.templatePath);
    // A missing end point or template leaves effect null, and then player as well, so every
    // failure ends in the one branch below.
    engine::GameObject* effect = from != nullptr && to != nullptr && source
                                     ? engine::Instantiate(source.get(), &canvas.transform())
                                     : nullptr;
    auto* player = effect != nullptr ? effect->GetComponent<zereziv::CollectCoin>() : nullptr;
    if (player == nullptr) {
        if (effect != nullptr) {
            engine::Debug::LogError(std::string("Qam_FrontCanvas: the fly-in \"") + flyIn.templatePath +
                                    "\" has no CollectCoin on its root");
            // The copy is already on the canvas, and without its player nothing would move it or
            // take it away.
            canvas.world().Destroy(*effect);
        }
        // Whatever the fly-in pays is paid all the same.
        if (action) {
            action();
        }
        return;
    }
    player->PlayCoin(from->transform(), to->transform(), std::move(action), flyIn.sprite, flyIn.isRotate);
}

} // namespace

void Qam_FrontCanvas::Awake() {
    _instance = this;
    TipsObj = Qam_AssetManager::Instance()->LoadTemplate(TipsPath);
    NewTip();
    MakeWheelPieces();
    // The points are looked up here at the start, and the results are not kept: Fly finds them
    // again by path for each fly-in.
    for (const char* point : Points) {
        RequiredChild<engine::GameObject>(*this, point);
    }
}

void Qam_FrontCanvas::OnDestroy() {
    list_Tip.clear();
    // A newer canvas may have put itself in _instance already; it must not be cleared by the old
    // one going away.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void Qam_FrontCanvas::MakeWheelPieces() {
    for (const char* path : WheelPieces) {
        if (const auto piece = Qam_AssetManager::Instance()->LoadTemplate(path)) {
            engine::Instantiate(piece.get(), &transform());
        }
    }
    NotBuiltYet(Unbuilt::LuckyWheel, "filling the wheel's prize pop-up and prize tip");
}

// Returns null when there is no template or no copy could be made. A copy that lacks its text or
// group is logged but still kept and returned, since ShowTips and PlayTopHide test for each part
// before using it.
engine::GameObject* Qam_FrontCanvas::NewTip() {
    if (!TipsObj) {
        return nullptr;
    }
    engine::GameObject* tip = engine::Instantiate(TipsObj.get(), &transform());
    if (tip == nullptr) {
        return nullptr;
    }
    if (TipText(*tip) == nullptr || tip->GetComponent<engine::CanvasGroup>() == nullptr) {
        engine::Debug::LogError(std::string("Qam_FrontCanvas: the tip \"") + TipsPath +
                                "\" lacks its group alpha or its child \"Text\"");
    }
    list_Tip.emplace_back(tip);
    return tip;
}

void Qam_FrontCanvas::ShowTips(const std::string& msg) {
    // Idle means alive and inactive; emptied references are passed over. When all tips are still
    // showing a new one is made, so the list grows to the largest number shown at once.
    const auto idle =
        std::find_if(list_Tip.begin(), list_Tip.end(),
                     [](const engine::Ref<engine::GameObject>& tip) { return tip && !tip->activeSelf(); });
    engine::GameObject* tip = nullptr;
    if (idle != list_Tip.end()) {
        tip = idle->Get();
        // A reused tip was left at TipEndY by its last rise and must go back down first; a new one
        // keeps the position of its template.
        tip->transform().SetLocalPosition({0.0f, TipStartY, 0.0f});
    } else {
        tip = NewTip();
    }
    if (tip == nullptr) {
        return;
    }
    tip->SetActive(true);
    if (auto* text = TipText(*tip)) {
        text->text = msg;
    }
    PlayTopHide(*tip, {});
}

void Qam_FrontCanvas::ShowLanguageTips(int number, std::string_view owner) {
    const auto& texts = Qam_DataManager::Instance()->LanguageDict;
    const auto text = texts.find(number);
    if (text == texts.end()) {
        engine::Debug::LogWarning(std::string(owner) + ": no language text " + std::to_string(number) +
                                  "; the tip is not shown");
        return;
    }
    // Without a live canvas the tip is dropped silently, so game data code can call this from
    // anywhere.
    if (_instance) {
        _instance->ShowTips(text->second);
    }
}

void Qam_FrontCanvas::PlayTopHide(engine::GameObject& go, std::function<void()> action) {
    auto sequence = engine::DOSequence();
    sequence.Insert(0.0f, engine::DOLocalMoveY(go.transform(), TipEndY, TipRiseSeconds));
    // Without a group the object still rises and is still hidden at 1.5 s, only without fading.
    // The callback's time does not depend on the group, so the tip becomes idle either way.
    if (auto* group = go.GetComponent<engine::CanvasGroup>()) {
        sequence.Insert(0.0f, engine::DOFade(*group, 1.0f, TipRiseSeconds));
        sequence.Insert(TipFadeOutAfter, engine::DOFade(*group, 0.0f, TipFadeOutSeconds));
    }
    // The object may be destroyed before the callback runs, or by the action itself, so it is held
    // by a reference and tested after the action.
    const engine::Ref<engine::GameObject> tip(&go);
    sequence.InsertCallback(TipFadeOutAfter + TipFadeOutSeconds, [tip, action = std::move(action)] {
        if (action) {
            action();
        }
        if (tip) {
            tip->SetActive(false);
        }
    });
}

void Qam_FrontCanvas::CollectCoin(std::function<void()> action) {
    Fly(*this, CoinFlyIn, std::move(action));
}

void Qam_FrontCanvas::CollectDiamond(std::function<void()> action) {
    Fly(*this, DiamondFlyIn, std::move(action));
}

void Qam_FrontCanvas::CollectEnergy(std::function<void()> action) {
    Fly(*this, EnergyFlyIn, std::move(action));
}

// Pays the coins first and only then animates the label. With 1500 coins, freeCoinCount 250 and
// multi 2, the total becomes 2000 and the label runs from 1.50 to 2.00 behind the mark for
// thousands. The second parameter is not used.
void Qam_FrontCanvas::AddCoinAni(float duration, const engine::BigInteger& /*coinCountBigInter*/,
                                 const engine::BigInteger& freeCoinCount, engine::Text* label, int multi) {
    const engine::BigInteger old = Data().Coin();
    const std::string shown = Qam_Extension::GetString(old);
    const std::string unit = DisplayedUnit(shown);
    if (unit.empty()) {
        engine::Debug::Log("unit==0");
    }
    const engine::BigInteger added = old + freeCoinCount * engine::BigInteger(multi);
    const auto start = static_cast<float>(DisplayedNumber(shown));
    const auto end = static_cast<float>(DisplayedNumber(Qam_Extension::GetString(added)));
    // Stored before the label is looked at, so the coins are paid even when there is no label. The
    // old amount and its text were taken above, because this call replaces them.
    Data().SetCoin(added);
    if (label == nullptr) {
        return;
    }
    const engine::Ref<engine::Text> shownOn(label);
    // The tween runs on after this method returns, so its getter and setter share a counter on the
    // heap. The label is held by a reference and tested at each step, as it may go away during the
    // count.
    auto counted = std::make_shared<float>(start);
    engine::DOFloat(
        *this, [counted] { return *counted; },
        [counted, shownOn, unit](float value) {
            *counted = value;
            if (shownOn) {
                shownOn->text = engine::Format("{0:F2}", value) + unit;
            }
        },
        end, duration)
        .SetDelay(CoinCountDelay);
}

// The action is the caller's answer to having no energy; it does not run when true is returned. No
// energy is spent here.
bool Qam_FrontCanvas::Power(const std::function<void()>& action) {
    if (Data().Power() > 0) {
        return true;
    }
    if (action) {
        action();
    }
    return false;
}

bool Qam_FrontCanvas::GetIsNewDay() {
    return GetIsNewDay(Data().LoginDate(), engine::WallClock::Current()->Now());
}

bool Qam_FrontCanvas::GetIsNewDay(const engine::DateTime& t1, const engine::DateTime& t2) {
    // Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different
    // days, while 00:01 and 23:59 of one date are the same. The order of the two dates does not
    // matter.
    return t1.Year() != t2.Year() || t1.Month() != t2.Month() || t1.Day() != t2.Day();
}

} // namespace zereziv
