/*
 * Runs a stored event binding and converts it to and from JSON. Invoke resolves the target, then
 * sets its active state, drives its tweens or finds a method by name through the component
 * registry and calls it with or without text. Read validates the fields and returns an error
 * string, or nullopt on success. Write emits the target and just the keys of the chosen action, so
 * that Read takes the same branch again.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/ui/UiFieldCodecs.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TweenAnimation.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Read and Write both go through this table, so a new TweenAction needs an entry here: without one
// Write leaves out the "tween" key and Read rejects the name.
constexpr std::array<std::pair<PersistentCall::TweenAction, std::string_view>, 4> kTweenActions{{
    {PersistentCall::TweenAction::PlayForward, "PlayForward"},
    {PersistentCall::TweenAction::PlayBackwards, "PlayBackwards"},
    {PersistentCall::TweenAction::Restart, "Restart"},
    {PersistentCall::TweenAction::Rewind, "Rewind"},
}};

const ComponentTypeInfo* TypeOf(const Component& component) {
    return ComponentRegistry::Global().Of(component);
}

// Returns the first component, in the object's order, whose type has the method, and sets the
// method output only then. An empty component name matches any registered type, and components
// unknown to the registry are skipped. The search goes by name alone: whether the method takes
// text is tested later by Invoke, so a first match of the wrong form is not passed over for a
// later component.
Component* FindReceiver(GameObject& target, const PersistentCall& call, const MethodInfo*& method) {
    for (const auto& component : target.components()) {
        const ComponentTypeInfo* type = TypeOf(*component);
        if (type == nullptr || (!call.component.empty() && type->name != call.component)) {
            continue;
        }
        if (const MethodInfo* found = type->FindMethod(call.method)) {
            method = found;
            return component.get();
        }
    }
    return nullptr;
}

void RunTweens(GameObject& target, PersistentCall::TweenAction action) {
    // Each TweenAnimation on the object itself gets the action; an object with none is left alone
    // without an error line.
    for (TweenAnimation* animation : target.GetComponents<TweenAnimation>()) {
        switch (action) {
        case PersistentCall::TweenAction::PlayForward:
            animation->PlayForward();
            break;
        case PersistentCall::TweenAction::PlayBackwards:
            animation->PlayBackwards();
            break;
        case PersistentCall::TweenAction::Restart:
            animation->Restart();
            break;
        case PersistentCall::TweenAction::Rewind:
            animation->Rewind();
            break;
        }
    }
}

} // namespace

void PersistentCall::Invoke() const {
    GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    switch (action) {
    case Action::SetActive:
        object->SetActive(active);
        return;
    case Action::Tween:
        RunTweens(*object, tween);
        return;
    case Action::Method:
        break;
    }
    const MethodInfo* info = nullptr;
    Component* receiver = FindReceiver(*object, *this, info);
    // The receiver is tested first because info is still null when nothing was found. The presence
    // of the argument picks the form: an empty string still counts as an argument and needs call1,
    // while no argument needs call0. A method registered only in the other form ends in the error
    // below.
    if (receiver != nullptr && argument && info->call1) {
        info->call1(*receiver, *argument);
    } else if (receiver != nullptr && !argument && info->call0) {
        info->call0(*receiver);
    } else {
        // For component "Door", method "Open" and an argument on an object called Gate, the line
        // ends in: no method Door.Open(text) on 'Gate'.
        Debug::LogError("Persistent call: no method " +
                        (component.empty() ? std::string() : component + ".") + method +
                        (argument ? "(text)" : "()") + " on '" + object->name() + "'");
    }
}

std::optional<std::string> FieldCodec<PersistentCall>::Read(const nlohmann::json& j, PersistentCall& out,
                                                            FieldReadContext& ctx) {
    if (!j.is_object() || !j.contains("target")) {
        return "expected {\"target\": {\"ref\": path}, ...}";
    }
    // Filled aside and moved to out at the end, so a failed read leaves out as it was.
    PersistentCall call;
    if (auto error = FieldCodec<Ref<GameObject>>::Read(j["target"], call.target, ctx)) {
        return "target: " + *error;
    }
    // The keys have an order of precedence: "setActive", then "tween", then "method". When several
    // are present the first one found decides and the others are ignored, not reported.
    if (auto setActive = j.find("setActive"); setActive != j.end()) {
        if (!setActive->is_boolean()) {
            return "\"setActive\" must be a bool";
        }
        call.action = PersistentCall::Action::SetActive;
        call.active = setActive->get<bool>();
    } else if (auto tween = j.find("tween"); tween != j.end()) {
        call.action = PersistentCall::Action::Tween;
        bool known = false;
        for (const auto& [value, name] : kTweenActions) {
            // The type test has to come first, since get<std::string>() throws on a value that is
            // not a string.
            if (tween->is_string() && tween->get<std::string>() == name) {
                call.tween = value;
                known = true;
            }
        }
        if (!known) {
            return "\"tween\" must be PlayForward, PlayBackwards, Restart or Rewind";
        }
    } else {
        auto method = j.find("method");
        if (method == j.end() || !method->is_string()) {
            return "expected \"method\", \"setActive\" or \"tween\"";
        }
        call.method = method->get<std::string>();
        if (auto it = j.find("component"); it != j.end()) {
            if (!it->is_string()) {
                return "\"component\" must be a string";
            }
            call.component = it->get<std::string>();
        }
        if (auto it = j.find("argument"); it != j.end()) {
            if (!it->is_string()) {
                return "\"argument\" must be a string";
            }
            call.argument = it->get<std::string>();
        }
    }
    out = std::move(call);
    return std::nullopt;
}

nlohmann::json FieldCodec<PersistentCall>::Write(const PersistentCall& call, FieldWriteContext& ctx) {
    nlohmann::json j{{"target", FieldCodec<Ref<GameObject>>::Write(call.target, ctx)}};
    switch (call.action) {
    case PersistentCall::Action::SetActive:
        j["setActive"] = call.active;
        break;
    case PersistentCall::Action::Tween:
        for (const auto& [value, name] : kTweenActions) {
            if (value == call.tween) {
                j["tween"] = std::string(name);
            }
        }
        break;
    case PersistentCall::Action::Method:
        j["method"] = call.method;
        // An empty name is left out, which reads back as "any component".
        if (!call.component.empty()) {
            j["component"] = call.component;
        }
        // Written even when the text is empty, because its presence decides which form of the
        // method Invoke calls.
        if (call.argument) {
            j["argument"] = *call.argument;
        }
        break;
    }
    return j;
}

} // namespace engine
