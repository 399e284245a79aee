#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}
namespace engine::device {
class DeviceServices;
}

namespace zereziv {

// Plays a text script of player and device actions against the running game, one command a line:
//   tap PATH | drag PATH DX DY | key NAME | wait SECONDS | frames N | message OBJECT METHOD TEXT
//   device NAME ACTION | open PANEL | screenshot FILE | dump FILE | expect PATH TEXT
// "open" opens a panel of the dress-up game's stack by its type name, as a button of a screen would, for a
// panel whose screens are not built yet.
// Blank lines and lines starting with "#" are skipped. The pointer goes through the real event system.
class ScriptPlayer {
public:
    struct Hooks {
        std::function<void()> stepFrame;
        std::function<bool(const std::string& file)> screenshot;
        float frameSeconds = 1.0f / 60.0f;
    };

    ScriptPlayer(engine::Runtime& runtime, engine::device::DeviceServices& devices, Hooks hooks);

    // Runs every command; false, with one error line naming the line, at the first that fails.
    bool Run(const std::string& scriptText);

    // The object tree with names, active flags, rectangles and texts.
    static std::string Dump(engine::Runtime& runtime);

private:
    bool RunLine(const std::string& line);
    bool StepFrames(long long count);

    engine::Runtime& runtime_;
    engine::device::DeviceServices& devices_;
    Hooks hooks_;
    std::string failure_;
};

} // namespace zereziv
