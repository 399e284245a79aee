/*
 * Builds a tween from the component's settings on the first PlayForward or Restart and then drives
 * that one preset. Build picks a property of the transform, graphic or canvas group by kind, pairs
 * it with the end value and hands both to a PresetTween. PlayBackwards, Rewind and Kill act only
 * on a preset that exists, so before the first play they do nothing. Ease and loop type can also
 * be set by name.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/tween/RotationMode.h"
#include "engine/time/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenProperties.h"

namespace engine {
namespace {

// One table serves both directions of the name conversion; matching is exact, so "yoyo" is not
// found.
constexpr std::pair<LoopType, const char*> kLoopTypes[] = {
    {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};

} // namespace

void TweenAnimation::SetEaseName(const std::string& name) {
    if (const auto parsed = EaseFromName(name)) {
        ease = *parsed;
    } else {
        // The earlier ease stays in place.
        Debug::LogError("TweenAnimation on '" + this->name() + "': no ease named '" + name + "'");
    }
}

std::string TweenAnimation::loopTypeName() const {
    for (const auto& [type, text] : kLoopTypes) {
        if (type == loopType) {
            return text;
        }
    }
    // Reached only by a value outside the table; the name matches the default loop type.
    return "Restart";
}

void TweenAnimation::SetLoopTypeName(const std::string& name) {
    for (const auto& [type, text] : kLoopTypes) {
        if (name == text) {
            loopType = type;
            return;
        }
    }
    Debug::LogError("TweenAnimation on '" + this->name() + "': no loop type named '" + name + "'");
}

bool TweenAnimation::Build() {
    // Built once: later changes to kind, endValue, duration and the other settings do not reach
    // the preset, which is kept after Kill too.
    if (preset_) {
        return true;
    }
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        // Nothing has been stored yet, so a later play tries again.
        Debug::LogError("TweenAnimation on '" + name() + "': no tween manager is running");
        return false;
    }
    std::optional<TweenProperty> property;
    PresetTweenSettings settings;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    auto* graphic = GetComponent<Graphic>();
    auto* group = GetComponent<CanvasGroup>();
    const Vector4 e = endValue;
    switch (kind) {
    case Kind::Move:
        property = UiTweenProperties::WorldPosition(transform());
        settings.end = TweenValue(e.x, e.y, e.z);
        break;
    case Kind::LocalMove:
        property = UiTweenProperties::LocalPosition(transform());
        settings.end = TweenValue(e.x, e.y, e.z);
        break;
    case Kind::Scale:
        property = UiTweenProperties::LocalScale(transform());
        settings.end = TweenValue(e.x, e.y, e.z);
        break;
    case Kind::LocalRotateZ:
        property = UiTweenProperties::LocalRotationZ(transform());
        settings.end = TweenValue(e.x);
        // Only this kind sets a resolver, so its end angle is worked out by RotationEnd.
        settings.resolver = RotationEnd(RotationMode::To);
        break;
    case Kind::AnchorPos:
    case Kind::SizeDelta:
        // Without a RectTransform the property stays empty, and the shared check after the switch
        // reports it.
        if (rect != nullptr) {
            property = kind == Kind::AnchorPos ? UiTweenProperties::AnchoredPosition(*rect)
                                               : UiTweenProperties::SizeDelta(*rect);
        }
        settings.end = TweenValue(e.x, e.y);
        break;
    case Kind::Fade:
    case Kind::Color:
        if (graphic != nullptr) {
            property =
                kind == Kind::Fade ? UiTweenProperties::Alpha(*graphic) : UiTweenProperties::Colour(*graphic);
        }
        // Fade takes its alpha from x, not w; Color takes x, y, z and w as red, green, blue and
        // alpha.
        settings.end = kind == Kind::Fade ? TweenValue(e.x) : TweenValue(e.x, e.y, e.z, e.w);
        break;
    case Kind::CanvasGroupFade:
        if (group != nullptr) {
            property = UiTweenProperties::GroupAlpha(*group);
        }
        settings.end = TweenValue(e.x);
        break;
    }
    if (!property) {
        Debug::LogError("TweenAnimation on '" + name() + "': the object has nothing of kind " +
                        EnumToString(kind) + " to tween");
        return false;
    }
    settings.duration = duration;
    settings.ease = ease;
    settings.delay = delay;
    settings.loops = loops;
    settings.loopType = loopType;
    settings.relative = relative;
    // The property and the settings are moved into the preset, so nothing below may read them.
    preset_ = std::make_unique<PresetTween>(*manager, std::move(*property), std::move(settings));
    return true;
}

void TweenAnimation::PlayForward() {
    if (Build()) {
        preset_->PlayForward();
    }
}

void TweenAnimation::PlayBackwards() {
    // No Build here: without a first play there are no start values to return to.
    if (preset_) {
        preset_->PlayBackwards();
    }
}

void TweenAnimation::Restart() {
    if (Build()) {
        preset_->Restart();
    }
}

void TweenAnimation::Rewind() {
    if (preset_) {
        preset_->Rewind();
    }
}

void TweenAnimation::Kill() {
    if (preset_) {
        preset_->Kill();
    }
}

bool TweenAnimation::IsPlaying() const {
    return preset_ && preset_->Handle().IsPlaying();
}

} // namespace engine
