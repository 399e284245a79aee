#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"

namespace zereziv {

// The question before clearing the doll. Yes and No both hide it; the clear itself is done by the component
// the Yes button also carries.
class ClearPanel : public engine::MonoBehaviour {
public:
    void Awake() override;

    // Writes the question and the two answers.
    void Init();

private:
    void Hide();

    Listeners listeners_;
};

} // namespace zereziv
