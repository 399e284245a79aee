#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>

namespace engine {

// A binding authored on a widget event: a named method of a component on the target object (with an optional
// constant text argument), or a built-in action: set the target active or inactive, or play the target's
// preset tweens. In files:
//   {"target": {"ref": "path"}, "component": "TypeName", "method": "Name", "argument": "text"}
//   {"target": {"ref": "path"}, "setActive": false}
//   {"target": {"ref": "path"}, "tween": "PlayForward"}      (or "PlayBackwards", "Restart", "Rewind")
// Without "component" the method runs on the first component whose type registered it.
struct PersistentCall {
    enum class Action { Method, SetActive, Tween };
    enum class TweenAction { PlayForward, PlayBackwards, Restart, Rewind };

    Ref<GameObject> target;
    Action action = Action::Method;
    std::string component;
    std::string method;
    std::optional<std::string> argument;
    bool active = true;
    TweenAction tween = TweenAction::PlayForward;

    // A missing target does nothing; an unknown method gives an error line.
    void Invoke() const;
};

} // namespace engine
