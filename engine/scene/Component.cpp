/*
 * Gives components shortcuts to their game object and lets behaviours schedule delayed calls and
 * coroutines. Methods given by name are looked up in the component registry, and the resulting
 * work goes to the world's scheduler under the behaviour's instance ID. That ID is also what the
 * cancel, query and stop-all calls use to find the work again. Every shortcut goes through the
 * owning game object, so none may be used before the component is attached.
 */
#include "engine/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes before the lifecycle is told, so isActiveAndEnabled() already gives the new
    // answer during the notification.
    enabled_ = enabled;
    world().lifecycle().EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

namespace {

// Resolves the name when the call is scheduled, not when it fires, so an unknown method is
// reported at once. The result is then an empty function, which callers test before scheduling.
std::function<void()> NamedCall(Behaviour& self, const std::string& method) {
    const auto* type = ComponentRegistry::Global().Of(self);
    const auto* info = type != nullptr ? type->FindMethod(method) : nullptr;
    if (info == nullptr || !info->call0) {
        Debug::LogError("Trying to Invoke method: " + (type != nullptr ? type->name : TypeName<Behaviour>()) + "." +
                        method + " couldn't be called.");
        return {};
    }
    auto call = info->call0;
    // A Ref instead of a raw pointer: if the behaviour is destroyed before the delay ends, Get()
    // returns null and the call does nothing.
    Ref<Behaviour> ref(&self);
    return [ref, call] {
        if (auto* target = ref.Get()) {
            call(*target);
        }
    };
}

} // namespace

void Behaviour::Invoke(const std::string& method, float delay) {
    if (auto call = NamedCall(*this, method)) {
        world().scheduler().Invoke(GetInstanceID(), method, std::move(call), delay);
    }
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float period) {
    if (auto call = NamedCall(*this, method)) {
        // Differs from Invoke only in passing a period. CancelInvoke with the same name covers
        // both kinds, since they share the key.
        world().scheduler().Invoke(GetInstanceID(), method, std::move(call), delay, period);
    }
}

void Behaviour::CancelInvoke(const std::string& method) { world().scheduler().CancelInvoke(GetInstanceID(), method); }
void Behaviour::CancelInvoke() { world().scheduler().CancelInvoke(GetInstanceID()); }
bool Behaviour::IsInvoking(const std::string& method) const {
    return world().scheduler().IsInvoking(GetInstanceID(), method);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity matters: a disabled behaviour on an active object can still start
    // a routine.
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return world().scheduler().Start(GetInstanceID(), std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& method) {
    const auto* type = ComponentRegistry::Global().Of(*this);
    const auto* info = type != nullptr ? type->FindMethod(method) : nullptr;
    if (info == nullptr || !info->routine) {
        Debug::LogError("Coroutine '" + method + "' couldn't be started!");
        return {};
    }
    // Checked before info->routine is called, so no routine is created for an inactive object.
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return world().scheduler().Start(GetInstanceID(), info->routine(*this));
}

void Behaviour::StopCoroutine(const RoutineHandle& routine) { world().scheduler().Stop(routine); }
void Behaviour::StopAllCoroutines() { world().scheduler().StopAll(GetInstanceID()); }

void Behaviour::DrawLabel(std::string text, int fontSize, Color color) {
    world().AddLabel(Label{std::move(text), fontSize, color});
}

} // namespace engine
