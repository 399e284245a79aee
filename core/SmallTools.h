#pragma once

#include "core/CallBack.h"
#include "device/AndroidBridge.h"
#include "device/JavaValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace zereziv {

// Small services every feature uses, on the shared persistent object: the reply-code check with the
// relogin, the floating toast, flags, the maker's Android tools, small tweens, the click sparkle and the
// time the player spent away in the app store.
class SmallTools : public engine::MonoBehaviour {
public:
    enum class Channel { GooglePlay = 0, AppStore = 1 };
    enum class SceneType { Start = 0, Bar = 1 };
    using AppBackDelegate = std::function<void(float ExitTime)>;

    static constexpr const char* TipTemplate = "Prefabs/tip";
    static constexpr float ToastRise = 250.0f;
    static constexpr float ToastRiseSeconds = 1.5f;
    static constexpr float ToastFadeAfter = 1.0f;
    static constexpr float ToastFadeSeconds = 0.5f;

    static constexpr const char* ClickTemplate = "Effect/clickPtc";
    static constexpr int ReloginCode = 100;
    static constexpr float ReloginWait = 10.0f;
    static constexpr const char* FallbackFlag = "uk";
    // The settings file that names the maker's Android tool class under ToolClassKey.
    static constexpr const char* DeviceSettingsFile = "Settings/device";
    static constexpr const char* ToolClassKey = "toolClass";

    static inline engine::Ref<SmallTools> _instance;

    // Never written by the game: the build is a Google Play build.
    Channel channel = Channel::GooglePlay;
    // Real time since start when the app last lost focus, and the time away measured on the last return.
    float beforeTime = 0.0f;
    float exitTime = 0.0f;
    // Called once with the time away on the next return from the app store.
    AppBackDelegate backDelegate;
    bool toAppStore = false;
    // Nothing sets it yet: its return rule is not built.
    bool toFBStore = false;

    // The toast holder made by InsTips: its fader, its rectangle and its text.
    engine::Ref<engine::CanvasGroup> tipCG;
    engine::Ref<engine::RectTransform> tipRect;
    engine::Ref<engine::Text> tip;

    // The click sparkle made by InsClickPtc: its root, its two rings and its stars.
    engine::Ref<engine::Transform> clickPtc;
    engine::Ref<engine::Image> clickEff_1;
    engine::Ref<engine::Image> clickEff_2;
    std::vector<engine::Ref<engine::Image>> clickStars;
    SceneType sceneType = SceneType::Start;
    engine::Ref<engine::Camera> mainCamera;

    // The Android side the tool calls go to. Binding again forgets the tool object.
    static void BindAndroid(engine::device::AndroidBridge& bridge);
    static void UnbindAndroid();

    // The check every reply handler runs first: true for 0; 100 asks for a new token; any other code is
    // shown as a toast (with the code table's text when it has one).
    static bool RequestStatus(int code);
    // Asks the server for a new token with the stored player id; the login handles the reply.
    static void Relogin();
    // The flag sprite name for a country name, flag name or area code; "uk" when none matches.
    static std::string Flag(const std::string& country);
    // The device's country code from the maker's tool class; empty when the device cannot tell.
    static std::string GetGPSCountry();
    // Each image fades in from alpha 0 and back, without end, at its own pace.
    static void FlashTween(const std::vector<engine::Ref<engine::Image>>& imgs);
    // Stops the tweens of each image where they are.
    static void KillTween(const std::vector<engine::Ref<engine::Image>>& imgs);
    static void OpenURL(const std::string& url);
    // Waits time seconds, then calls callBack when there is one; run it with StartCoroutine.
    static engine::Routine Wait(float time, std::optional<CallBack<>> callBack);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Makes the toast holder under parent; each scene that shows toasts makes its own.
    void InsTips(engine::Transform& parent);
    // Shows msg rising and fading; a new toast restarts the one in progress. time is not used.
    void ShowToast(const std::string& msg, int time);
    // Shares a picture file with a title and a link through the maker's tool class.
    void ShareSprite(const std::string& filePath, const std::string& title, const std::string& shareURL);
    // Makes the click sparkle under parent, parked off screen until the next touch.
    void InsClickPtc(engine::Transform& parent);

private:
    static void ShowText(const std::string& msg);
    // The tool call's answer; nothing (after one log line) when the device refused it.
    static std::optional<engine::device::JavaValue> CallTool(const std::string& method,
                                                             const engine::device::JavaArgs& args);
    static std::optional<std::string> ToolClassName();

    engine::Routine Toast(std::string msg);
    engine::Routine Sparkle();
    bool PointerWentDown() const;

    static inline engine::device::AndroidBridge* android_ = nullptr;
    // The maker's tool object, made on first use.
    static inline std::optional<engine::device::JavaObject> androidJavaObject;

    engine::RoutineHandle toast_;
    engine::RoutineHandle sparkle_;
};

} // namespace zereziv
