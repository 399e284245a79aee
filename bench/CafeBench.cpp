// One frame of the cat cafe, update plus software render at the 1080 x 1920 reference: the cafe entered from
// the hub against the local game server, all six tables in use, six customers seated at them with their order
// bubbles up and three more waiting at the gate.
#include "app/GameComponents.h"
#include "cafe/Bar.h"
#include "cafe/Controller.h"
#include "cafe/Model.h"
#include "cafe/Notifier.h"
#include "cafe/View.h"
#include "bench/PhoneFrame.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjector.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "server/TestControl.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunFrames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using zereziv::bench::Height;
using zereziv::bench::Width;
constexpr int Tables = 6;
constexpr int Waiting = 3;

using zereziv::cafe::Command;
using zereziv::cafe::Controller;
using zereziv::cafe::Notifier;

// Plays the game up to a full cafe in its constructor, so that Frame runs on the finished scene.
// The main steps wait until their effect shows before the next one starts, and one whose effect
// does not arrive throws.
class BusyCafe {
public:
    BusyCafe() {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
        auto options = zereziv::testing::GameSession::GameOptions();
        options.application.serverUrl = server_.BaseUrl();
        options.frameSeconds = 1.0f / 60.0f;
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        engine::testing::TestWorld& test = session_->test();
        test.world().LoadScene("Start");
        Expect(zereziv::testing::RunFramesUntil(
                   test, [] { return zereziv::testing::LoggedIn() && zereziv::HttpManager::instance->startPanel; }),
               "the game did not reach the hub");
        engine::Transform* button = zereziv::HttpManager::instance->startPanel->transform().Find("bg/barBtn");
        // A missing button and one without a screen point both end as nullopt, so the one check
        // below covers them.
        const auto point = button != nullptr ? engine::PointerInjector::ScreenPointOf(button->gameObject()) : std::nullopt;
        Expect(point.has_value(), "the hub has no cafe button");
        engine::PointerInjector pointer(test.runtime().input(), [&test] { test.Step(); });
        pointer.Tap(*point);
        // The order of the tests guards them: the controller must exist before its view is asked
        // for the bar, and the bar is used by reference further down.
        Expect(zereziv::testing::RunFramesUntil(test, [] {
                   return Controller::instance && Controller::instance->view().bar() != nullptr &&
                          !Controller::instance->model().customerIDs.empty();
               }),
               "the cafe did not fill");
        Controller& bus = Controller::instance.Value();
        zereziv::cafe::Bar& floor = *bus.view().bar();
        // The server seats customers only at tables in use: the other five are bought, with the facilities
        // whose stars the later tables ask for, and put in use.
        server_.control().SetPlayer(engine::PlayerPrefs::GetInt("pid"), "cafe_money", 100000);
        // The order matters: 401 and 202 come before table 1101, and 302 before table 1201, so
        // that the stars are there when the table is asked for.
        for (int id : {801, 901, 1001, 401, 202, 1101, 302, 1201}) {
            // Read before the request goes out, so that the wait sees this purchase's own rise:
            // with 3 counted so far it waits for the fourth.
            const std::size_t unlocks = server_.RequestCount("/restaurant/unlock");
            bus.ExcuteCommand(Notifier(Command::UnlockRequest, "0," + std::to_string(id)));
            Expect(zereziv::testing::RunFramesUntil(
                       test, [&] { return server_.RequestCount("/restaurant/unlock") > unlocks; }),
                   "a purchase went unanswered");
            test.Step(2);
        }
        // Starts at 1 because one table is in use already; tables 1 to 5 give the ids 801, 901,
        // 1001, 1101 and 1201, all bought above.
        for (int table = 1; table < Tables; ++table) {
            bus.ExcuteCommand(Notifier(Command::UseRequest, 701 + 100 * table));
        }
        Expect(zereziv::testing::RunFramesUntil(test, [&floor] {
                   return std::all_of(floor.seats.begin(), floor.seats.end(),
                                      [](const auto& seat) { return seat.table->gameObject().activeSelf(); });
               }),
               "the six tables are not in use");
        // Nine calls in all, six for the seats and three for the gate.
        for (int call = 0; call < Tables + Waiting; ++call) {
            bus.ExcuteCommand(Notifier(Command::Reception));
        }
        // At 1/60 s a frame this is 1200 frames, which pass before the orders are checked.
        test.StepSeconds(20.0);
        Expect(zereziv::testing::RunFramesUntil(test, [&floor] {
                   return std::all_of(floor.seats.begin(), floor.seats.end(),
                                      [](const auto& seat) { return seat.waitOrderFood; });
               }),
               "the six customers did not order");
        // An exact count keeps the measured scene the same from run to run; with fewer waiting,
        // the frame would have less to draw.
        Expect(floor.waitRole.size() == Waiting, "three customers should wait");
    }
    ~BusyCafe() { session_.reset(); }

    void Frame(engine::SoftwareRenderer& renderer) { zereziv::bench::UpdateAndRender(session_->test(), renderer); }

private:
    // Throws because a half-filled cafe would give a cheaper frame under the same benchmark name.
    static void Expect(bool holds, const char* what) {
        if (!holds) {
            throw std::runtime_error(what);
        }
    }

    // Declared before session_, so it is destroyed after it even when the constructor throws and
    // the destructor body does not run; the session is set up with this server's address.
    zereziv::testing::LocalGameServer server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
};

void CafeFrameWithSixSeatedAndThreeWaiting(benchmark::State& state) {
    // Set-up stays outside the timed loop, and the cafe is built again on every call of this
    // function.
    BusyCafe cafe;
    engine::SoftwareRenderer renderer(Width, Height);
    // The first frame decodes, uploads and scales the pictures; the frames measured are the ones after it.
    cafe.Frame(renderer);
    for (auto _ : state) {
        cafe.Frame(renderer);
    }
}
// The whole benchmark is repeated five times, and only summary figures such as mean, median and
// standard deviation are reported.
BENCHMARK(CafeFrameWithSixSeatedAndThreeWaiting)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
