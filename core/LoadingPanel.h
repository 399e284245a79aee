#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace zereziv {

class FrameAnim;

// The loading screen of the dress-up scene: its bar runs up to a stop and waits for the login data,
// then runs to its end and the screen removes itself, which lets the daily panels open.
class LoadingPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* CommonTemplate = "Prefabs/Common";
    static constexpr const char* ToastParent = "ZezevodOvivObject/Before";
    // The fill's x at which the bar waits for the login, and at which it ends after it.
    static constexpr float WaitStop = -30.0f;
    static constexpr float EndStop = -1.0f;
    // Pixels per frame added each frame once the login data has arrived.
    static constexpr float SpeedUp = 0.2f;

    // The bar's knob ("bg/thumb") and fill ("bg/mask/slider").
    engine::Ref<engine::RectTransform> thumb;
    engine::Ref<engine::RectTransform> slider;
    bool isLogin = false;
    // Bar speed in pixels per frame.
    float speed = 0.0f;
    // The eyes' frame animation ("eyes/Image").
    engine::Ref<FrameAnim> frameAnim;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The login data has arrived.
    void Init();
    // Shows a random loading tip.
    void ShowTipsHandler();

private:
    engine::Routine Opening();
    void MoveBar();

    engine::Ref<engine::Text> text_;
    Listeners listeners_;
};

} // namespace zereziv
