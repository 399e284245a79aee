#pragma once

#include "cafe/Bar.h"
#include "cafe/Controller.h"
#include "cafe/ICommand.h"
#include "cafe/Model.h"
#include "cafe/Notifier.h"
#include "cafe/View.h"
#include "device/DeviceServices.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "tests/features/HubFixture.h"

#include <string>
#include <vector>

namespace cafetest {

using zereziv::cafe::Bar;
using zereziv::cafe::Command;
using zereziv::cafe::Controller;
using zereziv::cafe::Notifier;

// A handler that writes down every command it was registered for, with the body's text form when it has one.
class BusProbe final : public zereziv::cafe::ICommand {
public:
    void Excute(const Notifier& notifier) override {
        std::string line = engine::EnumToString(notifier.cmd);
        if (const auto text = notifier.BodyText()) {
            line += " " + *text;
        }
        seen.push_back(line);
    }
    std::string HandlerName() const override { return "BusProbe"; }

    bool Saw(const std::string& line) const { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    std::size_t CountOf(Command cmd) const {
        const std::string name = engine::EnumToString(cmd);
        return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [&](const std::string& line) {
            return line == name || line.starts_with(name + " ");
        }));
    }

    std::vector<std::string> seen;
};

// The cafe entered from the hub of a logged-in game, against a local game server on loopback.
class CafeFixture : public hubtest::HubFixture {
public:
    // The hub's cafe button, until the cafe has its state and its idle income; the probe hears the listed
    // commands from the controller's first frame on.
    Controller& Enter(std::vector<Command> heard = {}, const std::function<void()>& atTheHub = {},
                      const hubtest::WorldSettings& settings = {0.05f}) {
        Boot(settings);
        if (atTheHub) {
            atTheHub();
        }
        EXPECT_TRUE(Tap("bg/barBtn"));
        EXPECT_TRUE(RunUntil([] { return Controller::instance != nullptr; }));
        Controller& bus = Controller::instance.Value();
        heard.push_back(Command::IncomeFinish);
        for (Command cmd : heard) {
            bus.RegisterCommand(cmd, probe);
        }
        EXPECT_TRUE(RunUntil([this] {
            return !Loaded("Start") && probe.CountOf(Command::IncomeFinish) > 0;
        }));
        return bus;
    }

    bool Loaded(const std::string& scene) { return world().GetSceneByName(scene) != nullptr; }
    Bar& Floor() { return *Controller::instance.Value().view().bar(); }
    zereziv::cafe::Model& CafeModel() { return Controller::instance.Value().model(); }
    void Post(const Notifier& notifier) { Controller::instance.Value().ExcuteCommand(notifier); }
    std::int32_t Pid() const { return engine::PlayerPrefs::GetInt("pid"); }

    // The name of the sprite an image shows, or "" without one.
    static std::string SpriteOf(const engine::Image* image) {
        return image != nullptr && image->sprite ? image->sprite->name() : "";
    }
    static bool Shown(const engine::Image* image) { return image != nullptr && image->gameObject().activeSelf(); }
    static engine::Vector2 Anchored(const engine::GameObject& object) {
        return dynamic_cast<const engine::RectTransform&>(object.transform()).anchoredPosition();
    }

    // The text of the toast now showing.
    static std::string Toast() {
        auto* tools = zereziv::SmallTools::_instance.Get();
        return tools != nullptr && tools->tip ? tools->tip->text : "";
    }

    // The log lines that hold text.
    static std::size_t LinesWith(const std::string& text) {
        std::size_t n = 0;
        for (const auto& entry : engine::Debug::Journal()) {
            n += entry.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    size_t ErrorsAndWarnings() { return test().ErrorCount() + test().WarningCount(); }

    // A tap on an object through the pointer and the event system.
    bool TapOn(const engine::GameObject& object) {
        const auto point = engine::PointerInjector::ScreenPointOf(object);
        if (!point) {
            return false;
        }
        pointer().Tap(*point);
        return true;
    }
    // Game time moves on by seconds, then frames run until the server's replies of that time are in.
    bool StepThen(double seconds, const std::function<bool()>& done) {
        test().StepSeconds(seconds);
        return RunUntil(done);
    }
    // Buys a facility with coins the server grants first, and puts it in use, both through the bus.
    void BuyAndUse(std::int32_t id) {
        server().control().SetPlayer(Pid(), "cafe_money", 100000);
        const std::size_t uses = probe.CountOf(Command::Use);
        Post(Notifier(Command::UnlockRequest, "0," + std::to_string(id)));
        ASSERT_TRUE(RunUntil([&] { return probe.Saw("Unlock 0," + std::to_string(id)); })) << id;
        Post(Notifier(Command::UseRequest, id));
        ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::Use) > uses; })) << id;
    }
    // The language text of the chosen language.
    static std::string Language(int number) { return zereziv::DataManager::Instance()->languageDic.at(number); }

    BusProbe probe;
};

} // namespace cafetest
