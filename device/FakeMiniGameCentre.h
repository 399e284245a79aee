#pragma once

#include "device/FakeAndroidBridge.h"
#include "device/Journal.h"

#include <optional>

namespace engine::device {

// The mini-game centre's class "com.quillplay.Quillplay": static "getInstance"() answers one
// centre object, which takes "init"(activity), "quillplayCenter"(activity, text) and
// "jumpMiniGame"(activity, id). The calls are journaled by the bridge; there is no centre to open.
class FakeMiniGameCentre {
public:
    static constexpr const char* ClassName = "com.quillplay.Quillplay";

    void Register(FakeAndroidBridge& bridge);

private:
    std::optional<JavaObject> instance_;
};

} // namespace engine::device
