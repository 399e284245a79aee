/*
 * Joins static helpers, callable from anywhere, with on-screen effects that need a live component.
 * Awake stores that component in _instance, and the static ShowText reaches the toast through it,
 * so a reply code goes from RequestStatus either to Relogin or by ShowText and ShowToast to the
 * Toast routine. InsTips must have made the toast holder and InsClickPtc the sparkle before those
 * effects can appear. GetGPSCountry and ShareSprite both go through CallTool, which needs
 * BindAndroid first. Toast and Sparkle each keep one routine handle, so a new run stops the one
 * before it.
 */
#include "core/SmallTools.h"

#include "core/DataManager.h"
#include "core/EventType.h"
#include "device/JavaCallException.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/text/TextTools.h"
#include "engine/time/tween/Ease.h"
#include "engine/time/tween/LoopType.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "net/HttpManager.h"
#include "net/messages/SendMsgAccount.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <system_error>

namespace zereziv {
namespace {

constexpr float StarRiseSeconds = 1.2f;
constexpr float RingGrowSeconds = 1.0f;
constexpr float RingFadeAfter = 0.7f;
constexpr float RingFadeSeconds = 0.3f;
constexpr float StarFadeAfter = 0.15f;
constexpr float StarFadeSeconds = 0.15f;

// The player id as the relogin sends it: a missing or garbled one goes as 0, so the server answers with
// an error code instead of the game stopping here.
std::int32_t ReloginPid(const std::optional<std::string>& pid) {
    if (!pid) {
        engine::Debug::LogWarning("SmallTools.Relogin: no player id yet; asking with 0");
        return 0;
    }
    std::int32_t value = 0;
    const char* end = pid->data() + pid->size();
    // The whole text must be the number: "12a" parses as 12 but stops at the "a", and
    // "99999999999" overflows 32 bits, so both go as 0. Leading spaces and a plus sign are refused
    // too.
    const auto [stop, error] = std::from_chars(pid->data(), end, value);
    if (pid->empty() || error != std::errc() || stop != end) {
        engine::Debug::LogWarning("SmallTools.Relogin: the player id is not a decimal number; asking with 0");
        return 0;
    }
    return value;
}

engine::Image* ImageOf(engine::Transform* node) {
    return node != nullptr ? node->gameObject().GetComponent<engine::Image>() : nullptr;
}

} // namespace

void SmallTools::BindAndroid(engine::device::AndroidBridge& bridge) {
    // Only the address is kept, so the bridge must stay alive until UnbindAndroid or the next
    // bind.
    android_ = &bridge;
    androidJavaObject.reset();
}

void SmallTools::UnbindAndroid() {
    android_ = nullptr;
    androidJavaObject.reset();
}

bool SmallTools::RequestStatus(int code) {
    if (code == 0) {
        return true;
    }
    // Tested before the table, so this code leads to a relogin and no toast of its own even if the
    // table has a text for it.
    if (code == ReloginCode) {
        Relogin();
        return false;
    }
    const auto& codes = DataManager::Instance()->codeStatusDic;
    if (const auto found = codes.find(code); found != codes.end()) {
        // The toast below does not depend on the server link, so the text is still shown when
        // there is no HttpManager.
        if (auto* http = HttpManager::instance.Get()) {
            http->ShowMsg(found->second);
        }
        ShowText(found->second);
        return false;
    }
    ShowText("Error Code : " + std::to_string(code));
    return false;
}

void SmallTools::Relogin() {
    auto* http = HttpManager::instance.Get();
    if (http == nullptr) {
        engine::Debug::LogWarning("SmallTools.Relogin: no server link to ask for a new token");
        return;
    }
    SendMsg::Relogin post;
    post.pid = ReloginPid(http->pid);
    http->Send(EventType::Relogin, post, false, false);
    // Set after Send, so that this wait replaces a value Send may have left in the timer.
    http->requestTimer = ReloginWait;
}

std::string SmallTools::Flag(const std::string& country) {
    const auto& countries = DataManager::Instance()->countryDic;
    if (const Country* row = countries.TryGet(country)) {
        return row->Nationalflag;
    }
    const std::string lower = engine::ToLowerInvariant(country);
    // Reached when the name is no key of the table. Only the flag name is compared in lower case:
    // "UK" finds a row whose flag is "uk", while an area code must match letter for letter. The
    // first matching row wins.
    for (const auto& [name, row] : countries) {
        if (row.Nationalflag == lower || row.area == country) {
            return row.Nationalflag;
        }
    }
    return FallbackFlag;
}

std::string SmallTools::GetGPSCountry() {
    const auto answer = CallTool("getPhoneGPSCountry", {});
    // CallTool has already logged why there is no answer, so nothing more is logged here.
    if (!answer) {
        return "";
    }
    if (const auto* text = std::get_if<std::string>(&*answer)) {
        return *text;
    }
    engine::Debug::LogWarning("SmallTools.GetGPSCountry: the tool class answered no text");
    return "";
}

void SmallTools::FlashTween(const std::vector<engine::Ref<engine::Image>>& imgs) {
    for (const auto& ref : imgs) {
        auto* image = ref.Get();
        if (image == nullptr) {
            continue;
        }
        // The fade runs from the current alpha to 1, so alpha must be 0 first. With -1 loops the
        // tween does not end by itself; KillTween stops it. An image that draws 0.8 s is back at
        // alpha 0 after 1.6 s, and the differing draws let the images drift out of step.
        image->color.a = 0.0f;
        engine::DOFade(*image, 1.0f, engine::Random::Range(0.8f, 1.2f))
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void SmallTools::KillTween(const std::vector<engine::Ref<engine::Image>>& imgs) {
    for (const auto& ref : imgs) {
        if (auto* image = ref.Get()) {
            engine::DOKillAll(*image);
        }
    }
}

void SmallTools::OpenURL(const std::string& url) {
    engine::Application::OpenURL(url);
}

// The callback is taken by value because the routine's frame must own it across the wait; the
// caller's copy may be gone by then.
engine::Routine SmallTools::Wait(float time, std::optional<CallBack<>> callBack) {
    co_await engine::WaitForSeconds{time};
    if (callBack) {
        (*callBack)();
    }
}

void SmallTools::Awake() {
    // The last component to wake takes the slot, and static calls use that one from then on.
    _instance = this;
}

void SmallTools::Update() {
    if (!clickPtc || !PointerWentDown()) {
        return;
    }
    // Without the stop, the earlier run would wake from its wait and fade the images the new run
    // has just reset.
    if (sparkle_) {
        StopCoroutine(sparkle_);
    }
    sparkle_ = StartCoroutine(Sparkle());
}

void SmallTools::OnApplicationFocus(bool hasFocus) {
    const float now = static_cast<float>(world().clock().realtimeSinceStartup());
    if (hasFocus && toAppStore) {
        // Focus lost at 40.0 s and regained at 52.5 s gives 12.5.
        exitTime = now - beforeTime;
        if (backDelegate) {
            // Cleared before the call, so a handler may set the next one.
            const AppBackDelegate handler = std::move(backDelegate);
            // A moved-from std::function may still hold something, so it is emptied explicitly;
            // otherwise the next return could call the handler again.
            backDelegate = nullptr;
            handler(exitTime);
        }
    } else if (hasFocus && toFBStore) {
        exitTime = now - beforeTime;
    } else {
        beforeTime = now;
    }
}

void SmallTools::InsTips(engine::Transform& parent) {
    engine::GameObject* holder = engine::Instantiate(std::string_view(TipTemplate), &parent);
    if (holder == nullptr) {
        return;
    }
    tipCG = holder->GetComponent<engine::CanvasGroup>();
    // Gives null when the template's root has a plain transform, which the check below reports.
    tipRect = dynamic_cast<engine::RectTransform*>(&holder->transform());
    engine::Transform* text = holder->transform().Find("Text");
    tip = text != nullptr ? text->gameObject().GetComponent<engine::Text>() : nullptr;
    // The references that were found stay set after the error. Toast makes the same check and
    // refuses to run, so a faulty template costs log lines and no crash there.
    if (!tipCG || !tipRect || !tip) {
        engine::Debug::LogError(
            "SmallTools: the template Prefabs/tip needs a canvas group, a rectangle and a "
            "child \"Text\" with a text");
    }
}

void SmallTools::ShowToast(const std::string& msg, int /*time*/) {
    // The old run's fade is still pending. With toasts at 0 s and 0.6 s, it would start fading the
    // second one at 1.0 s, only 0.4 s after it appeared.
    if (toast_) {
        StopCoroutine(toast_);
    }
    toast_ = StartCoroutine(Toast(msg));
}

void SmallTools::ShareSprite(const std::string& filePath, const std::string& title,
                             const std::string& shareURL) {
    // The answer is dropped, so a failed share shows up only in CallTool's log line.
    CallTool("shareImage", {filePath, title, shareURL});
}

void SmallTools::InsClickPtc(engine::Transform& parent) {
    engine::GameObject* sparkle = engine::Instantiate(std::string_view(ClickTemplate), &parent);
    if (sparkle == nullptr) {
        return;
    }
    // Stopped before the references change, since a waiting run would otherwise go on with the new
    // rings and stars.
    if (sparkle_) {
        StopCoroutine(sparkle_);
    }
    engine::Transform& root = sparkle->transform();
    clickPtc = &root;
    clickEff_1 = ImageOf(root.Find("img_1"));
    clickEff_2 = ImageOf(root.Find("img_2"));
    clickStars.clear();
    // Stars are taken by position, from the third child on, and children without an image are
    // skipped. The two rings must therefore be children 0 and 1, or a ring found by name would
    // also be handled as a star.
    for (std::size_t i = 2; i < root.childCount(); ++i) {
        if (auto* star = ImageOf(&root.GetChild(i))) {
            clickStars.emplace_back(star);
        }
    }
    if (!clickEff_1 || !clickEff_2) {
        engine::Debug::LogError("SmallTools: the template Effect/clickPtc needs the children \"img_1\" and "
                                "\"img_2\" with images");
    }
    const auto offScreen = static_cast<float>(engine::Screen::height());
    root.SetPosition(engine::Vector3(offScreen, offScreen, 0.0f));
    // The scene the sparkle is made for: an additive load keeps the old scene active for a while.
    const std::string& scene = parent.gameObject().scene().name();
    // Any other scene name leaves sceneType as it was.
    if (scene == "Start") {
        sceneType = SceneType::Start;
    } else if (scene == "Bar") {
        sceneType = SceneType::Bar;
    }
    mainCamera = engine::Camera::main();
}

void SmallTools::ShowText(const std::string& msg) {
    // Static callers can get here before Awake has run; the message then goes to the log instead
    // of being lost.
    if (auto* tools = _instance.Get()) {
        tools->ShowToast(msg, 0);
    } else {
        engine::Debug::LogWarning("SmallTools: no toast to show \"" + msg + "\"");
    }
}

std::optional<engine::device::JavaValue> SmallTools::CallTool(const std::string& method,
                                                              const engine::device::JavaArgs& args) {
    if (android_ == nullptr) {
        engine::Debug::LogWarning("SmallTools: no Android side for the tool call \"" + method + "\"");
        return std::nullopt;
    }
    try {
        // The object is kept for later calls. If the class name is missing or NewObject throws,
        // the member stays empty and the next call tries again from the settings file.
        if (!androidJavaObject) {
            const auto className = ToolClassName();
            if (!className) {
                return std::nullopt;
            }
            androidJavaObject = android_->NewObject(*className);
        }
        return android_->Call(*androidJavaObject, method, args);
    } catch (const engine::device::JavaCallException& refused) {
        engine::Debug::LogWarning("SmallTools: the tool call \"" + method + "\" failed: " + refused.what());
        return std::nullopt;
    }
}

std::optional<std::string> SmallTools::ToolClassName() {
    const auto file = engine::World::Current().resources().Load<engine::TextAsset>(DeviceSettingsFile);
    if (file) {
        // With exceptions turned off, malformed text yields a discarded value that is no object,
        // so it ends in the same error as a missing key. The contains test must come before the
        // lookup, because reading an absent key of a const document is undefined.
        const auto document = nlohmann::json::parse(file->text(), nullptr, false);
        if (document.is_object() && document.contains(ToolClassKey) && document[ToolClassKey].is_string() &&
            !document[ToolClassKey].get<std::string>().empty()) {
            return document[ToolClassKey].get<std::string>();
        }
    }
    engine::Debug::LogError(std::string(DeviceSettingsFile) + ": expected {\"" + ToolClassKey +
                            "\": \"<the maker's Android tool class>\"}");
    return std::nullopt;
}

engine::Routine SmallTools::Toast(std::string msg) {
    if (!tipCG || !tipRect || !tip) {
        engine::Debug::LogWarning("SmallTools: no toast holder to show \"" + msg + "\"");
        co_return;
    }
    // Stopping a routine does not stop the tweens it started, so those of an earlier toast are
    // rewound first. The text, position and alpha are set afterwards, so they override whatever
    // the rewind restored.
    engine::DORewindAll(*tipCG);
    engine::DORewindAll(*tipRect);
    tip->text = msg;
    tipRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    tipCG->SetAlpha(1.0f);
    engine::DOAnchorPos(*tipRect, engine::Vector2(0.0f, ToastRise), ToastRiseSeconds)
        .SetEase(engine::Ease::OutQuad);
    // The fade starts at 1.0 s and takes 0.5 s, so it ends together with the 1.5 s rise.
    co_await engine::WaitForSeconds{ToastFadeAfter};
    // Checked again because the holder may have gone with its scene during the wait.
    if (tipCG) {
        engine::DOFade(*tipCG, 0.0f, ToastFadeSeconds);
    }
}

engine::Routine SmallTools::Sparkle() {
    auto* root = clickPtc.Get();
    if (root == nullptr) {
        co_return;
    }
    // Tweens left from the last click are rewound before new start values are set, as in Toast.
    for (auto* ring : {clickEff_1.Get(), clickEff_2.Get()}) {
        if (ring != nullptr) {
            engine::DORewindAll(*ring);
            engine::DORewindAll(ring->transform());
        }
    }
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // The Bar scene needs a world point, with z set to 0 to keep the sparkle on that plane
    // whatever depth the camera gives. Otherwise the pointer's screen position is used directly.
    if (sceneType == SceneType::Bar) {
        const auto* camera = mainCamera.Get();
        if (camera == nullptr) {
            engine::Debug::LogWarning("SmallTools: no main camera to place the click sparkle");
            co_return;
        }
        engine::Vector3 point = camera->ScreenToWorldPoint(pointer);
        point.z = 0.0f;
        root->SetPosition(point);
    } else {
        root->SetPosition(pointer);
    }
    for (const auto& ref : clickStars) {
        auto* star = ref.Get();
        if (star == nullptr) {
            continue;
        }
        engine::Transform& node = star->transform();
        engine::DORewindAll(*star);
        engine::DORewindAll(node);
        node.SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        star->color = engine::Color::white();
        const float size = engine::Random::Range(0.3f, 1.0f);
        node.SetLocalScale(engine::Vector3(size, size, 1.0f));
        const auto turn = static_cast<float>(engine::Random::Range(0, 360));
        const auto reach = static_cast<float>(engine::Random::Range(150, 250));
        // The node's up direction is turned about z and stretched to the reach. For an unrotated
        // star, a turn of 90 and a reach of 200 give (-200, 0, 0), which is a local position
        // around the sparkle's root.
        const engine::Vector3 end = engine::Quaternion::Euler(0.0f, 0.0f, turn) * node.up() * reach;
        engine::DOLocalMove(node, end, StarRiseSeconds);
    }
    // This ring starts at half size and half opacity, the other from nothing at full opacity, so
    // they differ in size until both are full after 1 s.
    if (auto* ring = clickEff_1.Get()) {
        ring->transform().SetPosition(root->position());
        ring->transform().SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.0f));
        ring->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        engine::DOScale(ring->transform(), 1.0f, RingGrowSeconds);
    }
    if (auto* ring = clickEff_2.Get()) {
        ring->transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        ring->color = engine::Color::white();
        engine::DOScale(ring->transform(), 1.0f, RingGrowSeconds);
    }
    co_await engine::WaitForSeconds{RingFadeAfter};
    // The references are read afresh after each wait, since an image may have been destroyed
    // meanwhile.
    for (auto* ring : {clickEff_1.Get(), clickEff_2.Get()}) {
        if (ring != nullptr) {
            engine::DOFade(*ring, 0.0f, RingFadeSeconds);
        }
    }
    co_await engine::WaitForSeconds{StarFadeAfter};
    for (const auto& ref : clickStars) {
        if (auto* star = ref.Get()) {
            engine::DOFade(*star, 0.0f, StarFadeSeconds);
        }
    }
}

bool SmallTools::PointerWentDown() const {
    if (engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    // The count is tested first so that touch 0 exists when it is read. Only that touch is looked
    // at, so a second finger does not count here.
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

} // namespace zereziv
