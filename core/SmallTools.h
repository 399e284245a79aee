#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace zereziv {

// Small services every feature uses, on the shared persistent object: for now the floating toast.
class SmallTools : public engine::MonoBehaviour {
public:
    static constexpr const char* TipTemplate = "Prefabs/tip";
    static constexpr float ToastRise = 250.0f;
    static constexpr float ToastRiseSeconds = 1.5f;
    static constexpr float ToastFadeAfter = 1.0f;
    static constexpr float ToastFadeSeconds = 0.5f;

    static inline engine::Ref<SmallTools> _instance;

    // The toast holder made by InsTips: its fader, its rectangle and its text.
    engine::Ref<engine::CanvasGroup> tipCG;
    engine::Ref<engine::RectTransform> tipRect;
    engine::Ref<engine::Text> tip;

    void Awake() override;

    // Makes the toast holder under parent; each scene that shows toasts makes its own.
    void InsTips(engine::Transform& parent);
    // Shows msg rising and fading; a new toast restarts the one in progress. time is not used.
    void ShowToast(const std::string& msg, int time);

private:
    engine::Routine Toast(std::string msg);

    engine::RoutineHandle toast_;
};

} // namespace zereziv
