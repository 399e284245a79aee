// The merge game: one frame with a full board, update plus software render at the 1080 x 1920 reference; and
// the board's income step with coins near 10^150, beside the same arithmetic and decimal print in bare GMP.
#include "app/GameComponents.h"
#include "bench/PhoneFrame.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/BigInteger.h"
#include "merge/core/Qam_Const.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_Item.h"
#include "merge/core/Qam_ItemManger.h"
#include "tests/support/GameSession.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_ItemManger;

// Every cell open (player level 17), a ball in each, energy spent so that its countdown runs.
constexpr int PlayerLevel = 17;
constexpr int Boxes = 4;
const std::string NearTenTo150 = "9" + std::string(149, '7');

class FullBoard {
public:
    FullBoard() {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
        auto options = zereziv::testing::GameSession::GameOptions();
        options.frameSeconds = 1.0f / 60.0f;
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        for (int cell = 0; cell < Qam_ItemManger::Cells; ++cell) {
            engine::PlayerPrefs::SetInt("Qam_BallLv" + std::to_string(cell), 18 + cell);
        }
        engine::PlayerPrefs::SetInt("Qam_LV", PlayerLevel);
        engine::PlayerPrefs::SetInt("Qam_CubeMaxLv", 30);
        engine::PlayerPrefs::SetInt("isGuide", 1);
        engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_Power, 3);
        engine::PlayerPrefs::SetString(zereziv::Qam_Const::Qam_Coin, NearTenTo150);
        engine::testing::TestWorld& test = session_->test();
        test.world().LoadScene("Qam");
        for (int frame = 0; frame < 600; ++frame) {
            test.Step();
            if (zereziv::Qam_GameManager::_instance != nullptr && !zereziv::Qam_GameManager::_instance->isFirst) {
                break;
            }
        }
        Expect(Qam_ItemManger::_instance != nullptr, "the merge board did not start");
        Qam_ItemManger& board = Board();
        Expect(board.ActiveList.size() == Qam_ItemManger::Cells, "the board is not full");
        // High boxes that wait for a tap: each keeps its endless wobble.
        for (int cell = 0; cell < Boxes; ++cell) {
            Expect(board.ActiveList[static_cast<std::size_t>(cell)]->SetInsSurpriseHigh(board.surprise3, false),
                   "a box was not placed");
        }
        // Past the boxes' drop-in; the income pop-ups rise on their own cycles from here on.
        test.StepSeconds(2.0);
    }
    ~FullBoard() { session_.reset(); }

    static Qam_ItemManger& Board() { return *Qam_ItemManger::_instance; }

    void Frame(engine::SoftwareRenderer& renderer) {
        // A tip every second keeps one rising at all times.
        if (++frames_ % 60 == 0 && zereziv::Qam_FrontCanvas::_instance != nullptr) {
            zereziv::Qam_FrontCanvas::_instance->ShowTips("+1 level");
        }
        zereziv::bench::UpdateAndRender(session_->test(), renderer);
    }

private:
    static void Expect(bool holds, const char* what) {
        if (!holds) {
            throw std::runtime_error(what);
        }
    }

    std::unique_ptr<zereziv::testing::GameSession> session_;
    int frames_ = 0;
};

void MergeFrameWithAFullBoard(benchmark::State& state) {
    FullBoard board;
    engine::SoftwareRenderer renderer(zereziv::bench::Width, zereziv::bench::Height);
    // The first frame decodes, uploads and scales the pictures; the frames measured are the ones after it.
    board.Frame(renderer);
    for (auto _ : state) {
        board.Frame(renderer);
    }
}
BENCHMARK(MergeFrameWithAFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One income step of the full board: twelve incomes summed with the bought factors (and their text for the
// per-second counter), three seconds of it added to the coins, their short text and the stored decimal.
void MergeIncomeStepNearTenTo150(benchmark::State& state) {
    FullBoard board;
    Qam_ItemManger& manager = FullBoard::Board();
    for (auto _ : state) {
        manager.AutoAddCoin();
    }
    benchmark::DoNotOptimize(Qam_DataManager::Instance()->GameData().Coin());
}
BENCHMARK(MergeIncomeStepNearTenTo150)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The same arithmetic in bare GMP: twelve incomes summed and scaled by a percentage, three seconds of it
// added to the coins, and both amounts printed in decimal.
void BareGmpIncomeStepNearTenTo150(benchmark::State& state) {
    mpz_class coins(NearTenTo150);
    mpz_class incomes[Qam_ItemManger::Cells];
    for (int cell = 0; cell < Qam_ItemManger::Cells; ++cell) {
        incomes[cell] = mpz_class("1" + std::string(static_cast<std::size_t>(18 + cell), '3'));
    }
    for (auto _ : state) {
        mpz_class sum;
        for (const auto& income : incomes) {
            sum += income;
        }
        sum = sum * 100 / 100;
        coins += sum * 3;
        std::string counter = sum.get_str();
        std::string stored = coins.get_str();
        benchmark::DoNotOptimize(counter);
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BareGmpIncomeStepNearTenTo150)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
