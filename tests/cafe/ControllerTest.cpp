/*
 * Checks the command bus on its own, without the cafe: the order in which handlers run, nested
 * commands, repeated and removed registrations, and the life of Controller::instance. Small
 * handlers write to one shared log, so a single comparison shows who ran and in which order. The
 * last test needs no bus; it checks how a Notifier's body reads as a number and as text.
 */
#include "cafe/Controller.h"
#include "cafe/ICommand.h"
#include "cafe/Notifier.h"

#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zereziv::cafe::Command;
using zereziv::cafe::Controller;
using zereziv::cafe::ICommand;
using zereziv::cafe::Notifier;

// A handler that writes "<name>:<command>" to a shared log, then runs its extra action.
class Probe final : public ICommand {
public:
    // The log is kept by reference and belongs to the fixture, so it outlives the probes made
    // inside a test.
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void Excute(const Notifier& notifier) override {
        log_.push_back(name_ + ":" + engine::EnumToString(notifier.cmd));
        // The action runs after the probe's own line is written, so commands it sends appear in
        // the log below that line.
        if (action) {
            action(notifier);
        }
    }
    std::string HandlerName() const override { return name_; }

    std::function<void(const Notifier&)> action;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class ControllerTest : public ::testing::Test {
protected:
    Controller& MakeController() { return engine::GameObject::Create("Bar").AddComponent<Controller>(); }

    engine::testing::TestWorld test_;
    std::vector<std::string> log_;
};

TEST_F(ControllerTest, HandlersRunInRegistrationOrderAndARepeatIsRefusedWithItsLine) {
    Controller& bus = MakeController();
    Probe menu("MenuPanel", log_);
    Probe market("MarketPanel", log_);
    bus.RegisterCommand(Command::UpdateStar, menu);
    bus.RegisterCommand(Command::UpdateStar, market);
    // The second registration of menu is refused: it leaves a log line, and menu still runs once,
    // in its first place.
    bus.RegisterCommand(Command::UpdateStar, menu);
    EXPECT_EQ(test_.CountLog("Repeat Register : UpdateStar\nObject :MenuPanel"), 1u);

    bus.ExcuteCommand(Notifier(Command::UpdateStar, 7));
    // Income has no handler; executing it must do nothing and add nothing to the log.
    bus.ExcuteCommand(Notifier(Command::Income));
    EXPECT_EQ(log_, (std::vector<std::string>{"MenuPanel:UpdateStar", "MarketPanel:UpdateStar"}));
    EXPECT_EQ(bus.Handlers(Command::Income).size(), 0u);
}

TEST_F(ControllerTest, ANestedCommandRunsToItsEndBeforeTheNextHandlerAndALateRegistrationRunsToo) {
    Controller& bus = MakeController();
    Probe model("Model", log_);
    Probe bar("Bar", log_);
    Probe income("IncomePanel", log_);
    Probe late("Late", log_);
    model.action = [&](const Notifier& notifier) {
        if (notifier.cmd == Command::IncomeRequest) {
            bus.ExcuteCommand(Notifier(Command::IncomeFinish));
            // Registered while IncomeRequest is still being handed out. The bus has to cope with a
            // list that grows during its walk, and Late runs last in the same round.
            bus.RegisterCommand(Command::IncomeRequest, late);
        }
    };
    bus.RegisterCommand(Command::IncomeRequest, model);
    bus.RegisterCommand(Command::IncomeRequest, bar);
    bus.RegisterCommand(Command::IncomeFinish, bar);
    bus.RegisterCommand(Command::IncomeFinish, income);

    bus.ExcuteCommand(Notifier(Command::IncomeRequest));
    // Model logs first, then its action sends IncomeFinish, which runs through Bar and
    // IncomePanel. Only after that does the outer round go on with Bar and the newly added Late.
    EXPECT_EQ(log_, (std::vector<std::string>{"Model:IncomeRequest", "Bar:IncomeFinish", "IncomePanel:IncomeFinish",
                                              "Bar:IncomeRequest", "Late:IncomeRequest"}));
}

TEST_F(ControllerTest, AnUnregisteredHandlerIsCalledNoMore) {
    Controller& bus = MakeController();
    Probe gone("Gone", log_);
    Probe stays("Stays", log_);
    bus.RegisterCommand(Command::Use, gone);
    bus.RegisterCommand(Command::Unlock, gone);
    bus.RegisterCommand(Command::Use, stays);
    // One call removes the handler from both commands it was registered for; Stays keeps its place
    // under Use.
    bus.UnregisterCommands(gone);
    bus.ExcuteCommand(Notifier(Command::Use, 3));
    bus.ExcuteCommand(Notifier(Command::Unlock, std::string("0,3")));
    EXPECT_EQ(log_, (std::vector<std::string>{"Stays:Use"}));
}

TEST_F(ControllerTest, TheInstanceIsTheLiveControllerAndEmptyOnceItHasGone) {
    // Cleared first, so that the next check shows that making the controller sets the instance,
    // and not that an earlier value was left behind.
    Controller::instance = nullptr;
    Controller& bus = MakeController();
    EXPECT_EQ(Controller::instance.Get(), &bus);
    test_.world().Destroy(bus.gameObject());
    // The object is gone after the step, so bus must not be used from here on; the check reads
    // just the static instance.
    test_.Step();
    EXPECT_EQ(Controller::instance, nullptr);
}

TEST(NotifierTest, AWholeNumberBodyReadsTheSameAsANumberOrAsItsText) {
    // Number and text are separate answers. "0,3" is text but not a whole number, and an empty
    // text is still a text, unlike a missing body. 40000000000 does not fit in 32 bits, so the
    // number has to be kept as a long long. A body of another kind, here 2.5, answers neither.
    const struct {
        const char* name;
        Notifier notifier;
        std::optional<long long> number;
        std::optional<std::string> text;
    } cases[] = {
        {"int", Notifier(Command::GetIncome, 1), 1, "1"},
        {"long", Notifier(Command::UseRequest, 40000000000LL), 40000000000LL, "40000000000"},
        {"text", Notifier(Command::OrderFoodRequest, std::string("9")), 9, "9"},
        {"negative text", Notifier(Command::UpdateStar, std::string("-4")), -4, "-4"},
        {"text of a pair", Notifier(Command::Unlock, std::string("0,3")), std::nullopt, "0,3"},
        {"empty text", Notifier(Command::UpdateStar, std::string()), std::nullopt, ""},
        {"no body", Notifier(Command::Relogin), std::nullopt, std::nullopt},
        {"another kind", Notifier(Command::Init, 2.5), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.notifier.BodyNumber(), c.number) << c.name;
        EXPECT_EQ(c.notifier.BodyText(), c.text) << c.name;
    }
}

} // namespace
