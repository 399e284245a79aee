/*
 * Reads a script line by line and acts it out on the running game, moving time forward through a
 * frame hook supplied by the owner. Run filters out blank lines and comments, RunLine picks the
 * command by its first word, and commands that need time go through StepFrames or the pointer
 * injector, which are both given that same hook. A failing command leaves its reason in failure_,
 * which Run joins with the line number into one log entry before it stops.
 */
#include "app/ScriptPlayer.h"

#include "app/DeviceControls.h"
#include "core/PanelController.h"
#include "core/PanelType.h"
#include "device/DeviceServices.h"
#include "engine/core/Debug.h"
#include "engine/input/KeyCode.h"
#include "engine/io/files/File.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Find.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextTools.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace zereziv {
namespace {

// The first `count` words of a line, and the rest of the line after them.
std::vector<std::string> Words(const std::string& line, std::size_t count, std::string& rest) {
    std::vector<std::string> words;
    std::size_t at = 0;
    // Each turn skips spaces and then takes one word; a line with fewer words than asked for ends
    // the loop early, so callers check the size. Words("drag bg/card 10 -5", 1, rest) returns
    // "drag" and leaves "bg/card 10 -5" in rest.
    while (words.size() < count) {
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        const std::size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? line.size() : end;
    }
    while (at < line.size() && line[at] == ' ') {
        ++at;
    }
    // Inner and trailing spaces stay in rest, which lets a tapped path or an expected text contain
    // them. At the end of the line, at equals the size, for which substr gives an empty string.
    rest = line.substr(at);
    return words;
}

// Writes the object first and then its children one level deeper, two spaces a level, so the order
// of lines follows the tree.
void DumpObject(std::ostringstream& out, const engine::GameObject& obj, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << obj.name();
    if (!obj.activeSelf()) {
        out << " [inactive]";
    }
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&obj.transform())) {
        const auto position = rect->anchoredPosition();
        const auto size = rect->sizeDelta();
        out << fmt::format(" rect({}, {}, {} x {})", position.x, position.y, size.x, size.y);
    }
    if (const auto* text = obj.GetComponent<engine::Text>()) {
        out << " text \"" << text->text << '"';
    }
    out << '\n';
    for (const engine::Transform* child : obj.transform().children()) {
        DumpObject(out, child->gameObject(), depth + 1);
    }
}

} // namespace

ScriptPlayer::ScriptPlayer(engine::Runtime& runtime, engine::device::DeviceServices& devices, Hooks hooks)
    : runtime_(runtime), devices_(devices), hooks_(std::move(hooks)) {}

std::string ScriptPlayer::Dump(engine::Runtime& runtime) {
    std::ostringstream out;
    for (engine::Scene* scene : runtime.world().scenesInFindOrder()) {
        if (scene->rootCount() == 0) {
            continue;
        }
        out << "scene " << scene->name() << '\n';
        for (const engine::GameObject* root : scene->roots()) {
            DumpObject(out, *root, 1);
        }
    }
    return out.str();
}

bool ScriptPlayer::Run(const std::string& scriptText) {
    const auto lines = engine::Split(scriptText, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Scripts with CRLF line ends keep a '\r' after the split, which would otherwise become
        // part of the last argument.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(' ') == std::string::npos || line[line.find_first_not_of(' ')] == '#') {
            continue;
        }
        failure_.clear();
        if (!RunLine(line)) {
            engine::Debug::LogError(fmt::format("script line {}: {}: {}", i + 1, line, failure_));
            return false;
        }
        // A quit asked for during a command ends the script as a success, and the remaining lines
        // are not played.
        if (runtime_.world().quitRequested()) {
            break;
        }
    }
    return true;
}

bool ScriptPlayer::StepFrames(long long count) {
    // The quit flag is read before each frame, so a long wait ends with the game; the result is
    // true even then, which lets commands return it directly.
    for (long long i = 0; i < count && !runtime_.world().quitRequested(); ++i) {
        hooks_.stepFrame();
    }
    return true;
}

bool ScriptPlayer::RunLine(const std::string& line) {
    std::string rest;
    const auto command = Words(line, 1, rest);
    // Run has already dropped blank lines, so there is a first word; front() on an empty list
    // would be undefined.
    const std::string& verb = command.front();
    engine::PointerInjector pointer(runtime_.input(), hooks_.stepFrame);
    std::string tail;

    if (verb == "tap") {
        if (!pointer.TapObject(rest)) {
            failure_ = "no object at '" + rest + "' that a camera shows";
            return false;
        }
        return true;
    }
    if (verb == "drag") {
        // The path is split at spaces here, unlike for tap, so a dragged object's path cannot
        // contain one. A fourth word lands in tail and is refused.
        const auto args = Words(rest, 3, tail);
        const auto dx = args.size() == 3 ? engine::TryParseFloat(args[1]) : std::nullopt;
        const auto dy = args.size() == 3 ? engine::TryParseFloat(args[2]) : std::nullopt;
        if (!dx || !dy || !tail.empty()) {
            failure_ = "expected: drag PATH DX DY";
            return false;
        }
        if (!pointer.DragObject(args[0], engine::Vector2{*dx, *dy}, 10)) {
            failure_ = "no object at '" + args[0] + "' that a camera shows";
            return false;
        }
        return true;
    }
    if (verb == "key") {
        auto key = engine::TryParseEnum<engine::KeyCode>(rest);
        if (!key) {
            failure_ = "unknown key '" + rest + "'";
            return false;
        }
        runtime_.input().PressKey(*key);
        return StepFrames(2);
    }
    if (verb == "wait") {
        auto seconds = engine::TryParseDouble(rest);
        if (!seconds || *seconds < 0.0) {
            failure_ = "expected: wait SECONDS";
            return false;
        }
        // Rounds up so that no part of the wait is cut off: at 1/60 s a frame, wait 0.5 runs 30
        // frames and wait 0.02, which is 1.2 frames, runs 2. The 1e-9 keeps a quotient a hair
        // above a whole number from costing an extra frame.
        return StepFrames(static_cast<long long>(std::ceil(*seconds / hooks_.frameSeconds - 1e-9)));
    }
    if (verb == "frames") {
        auto frames = engine::TryParseInt64(rest);
        if (!frames || *frames < 0) {
            failure_ = "expected: frames N";
            return false;
        }
        return StepFrames(*frames);
    }
    if (verb == "message") {
        const auto args = Words(rest, 2, tail);
        if (args.size() != 2) {
            failure_ = "expected: message OBJECT METHOD TEXT";
            return false;
        }
        runtime_.world().PostMessage(args[0], args[1], tail);
        return StepFrames(1);
    }
    if (verb == "open") {
        const auto panel = engine::TryParseEnum<PanelType>(rest);
        if (!panel) {
            failure_ = "unknown panel '" + rest + "'";
            return false;
        }
        PanelController::Instance()->GotoPanel(*panel);
        return StepFrames(1);
    }
    if (verb == "device") {
        const auto args = Words(rest, 2, tail);
        if (args.size() != 2 || !tail.empty()) {
            failure_ = "expected: device NAME ACTION";
            return false;
        }
        failure_ = RunDeviceControl(devices_, args[0], args[1]);
        // An error skips the frame; after a success one frame runs before the next line is played.
        return failure_.empty() && StepFrames(1);
    }
    if (verb == "screenshot") {
        if (rest.empty() || !hooks_.screenshot(rest)) {
            failure_ = "cannot write the screenshot to '" + rest + "'";
            return false;
        }
        return true;
    }
    if (verb == "dump") {
        if (rest.empty() || !engine::File::WriteAllText(rest, Dump(runtime_))) {
            failure_ = "cannot write the dump to '" + rest + "'";
            return false;
        }
        return true;
    }
    if (verb == "expect") {
        const auto args = Words(rest, 1, tail);
        if (args.empty()) {
            failure_ = "expected: expect PATH TEXT";
            return false;
        }
        const engine::GameObject* obj = engine::FindGlobal(runtime_.world(), args[0]);
        const auto* text = obj != nullptr ? obj->GetComponentInChildren<engine::Text>() : nullptr;
        if (text == nullptr) {
            failure_ = "no shown text at '" + args[0] + "'";
            return false;
        }
        // The comparison is exact, trailing spaces included, and a line without TEXT expects an
        // empty text.
        if (text->text != tail) {
            failure_ = "the text is \"" + text->text + "\", expected \"" + tail + "\"";
            return false;
        }
        return true;
    }
    failure_ = "unknown command '" + verb + "'";
    return false;
}

} // namespace zereziv
