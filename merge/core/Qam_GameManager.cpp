/*
 * Takes the merge scene from start to leave. Start runs one coroutine in a fixed order: tables,
 * sprites, panels, the Init broadcast, the first offline check and last the launch animation, with
 * each step building on those before it. The exit stamp is written when focus is lost, on quit and
 * on leaving, and the offline check decides from the time away whether its panel opens. Two flags
 * steer the rest: isFirst holds back the check on regained focus until start-up has made its own,
 * and leaving_ shuts out the back key, that check and a second leave.
 */
#include "merge/core/Qam_GameManager.h"

#include "bridges/ADS_Ironsources.h"
#include "bridges/AdsController.h"
#include "bridges/AdvertSettings.h"
#include "core/CloundLaunchAni.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/PackedStamp.h"
#include "engine/time/WallClock.h"
#include "engine/ui/CanvasScaler.h"
#include "merge/core/EventCenter.h"
#include "merge/core/Helper.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Qam_Const.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_MainPanelCtr.h"
#include "merge/core/Qam_PrefsData.h"
#include "merge/core/Qam_TableLoader.h"
#include "merge/core/Qam_TimeManager.h"
#include "merge/core/UMengEvents.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zereziv {
namespace {

// Gives null when the template does not load. Create then goes on to the next panel, so one that
// cannot be made does not stop the others.
engine::GameObject* MakeUnder(engine::Transform& parent, const std::string& path) {
    const auto source = Qam_AssetManager::Instance()->LoadTemplate(path);
    return source ? engine::Instantiate(source.get(), &parent) : nullptr;
}

} // namespace

const std::vector<const char*>& Qam_GameManager::PanelPaths() {
    static const std::vector<const char*> paths = {
        "Panel/StorePanel",    "Panel/GMPanel",          "Panel/NewCubeRawardPanel", "Panel/LvUpRawardPanel",
        "Panel/CompoundPanel", "Panel/AirDropPanel",     "Panel/SpeedDoublePanel",   "Panel/SigninPanel",
        "Panel/TurnPanel",     "Panel/TimePropPanel",    "Panel/TaskPanel",          "Panel/SetPanel",
        "Panel/SkinPanel",     "Panel/GetFreeCoinPanel", "Panel/HighAirDropPanel",   "Panel/EnergyPanel"};
    return paths;
}

void Qam_GameManager::Declare(engine::ComponentType<Qam_GameManager>& type) {
    type.Field("cloundLaunchAni", &Qam_GameManager::cloundLaunchAni)
        .Field("IsPad", &Qam_GameManager::IsPad)
        .Field("CanvasGroup", &Qam_GameManager::CanvasGroup);
}

bool Qam_GameManager::IsTablet(int width, int height, float dpi) {
    // Widened to double before multiplying, so large screens cannot overflow an int. A 2048 x 1536
    // screen has a diagonal of 2560: at 264 dpi that gives 2560 / 792 = 3.2, not a tablet; at 96
    // dpi, 2560 / 288 = 8.9, a tablet.
    const double diagonal =
        std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
    // Three times the density, as the game has always measured it; 0 gives an endless diagonal.
    const double threeDensities = 3.0 * static_cast<double>(dpi);
    // The density is tested first, so the division never sees 0.
    return threeDensities <= 0.0 || diagonal / threeDensities >= TabletInches;
}

void Qam_GameManager::Awake() {
    _instance = this;
    engine::Debug::Log(gameObject().name());
    if (IsTablet(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi())) {
        // Only ever switched on here: a value already set to true stands, whatever the screen
        // measures.
        IsPad = true;
    }
    if (IsPad) {
        for (const auto& scaler : CanvasGroup) {
            if (scaler != nullptr) {
                scaler->matchWidthOrHeight = 1.0f;
            }
        }
    }
    engine::Input::SetMultiTouchEnabled(false);
    // The search may find nothing too, which is why each later use tests for null.
    if (cloundLaunchAni == nullptr) {
        cloundLaunchAni = engine::FindObjectOfType<CloundLaunchAni>(world());
    }
    const AdvertSettings settings = AdvertSettings::Read();
    AdsController::Instance()->Init(std::make_shared<ADS_Ironsources>(
        settings.applicationKey, settings.networkApplicationId, "DefaultInterstitial", "DefaultBanner"));
}

void Qam_GameManager::Start() {
    StartCoroutine(StartUp());
}

engine::Routine Qam_GameManager::StartUp() {
    // The awaits let frames pass, so Update and focus events can arrive before the panels exist.
    co_await Qam_TableLoader::InitTable();
    co_await InitSprite();
    Create();
    // Sent after Create, so that panels which start listening when they are made can hear it.
    Qam_Cat::EventCenter::Broadcast(Qam_Cat::EventType::Init);
    Init();
    if (cloundLaunchAni != nullptr) {
        cloundLaunchAni->Open();
    }
}

engine::Routine Qam_GameManager::InitSprite() {
    Qam_AssetManager::Instance()->KeepAllSprites("UI");
    co_await engine::NextFrame{};
}

void Qam_GameManager::Create() {
    if (auto* main = MakeUnder(transform(), "Panel/MainPanel")) {
        mainPanelCtr = main->GetComponent<Qam_MainPanelCtr>();
    }
    for (const char* path : PanelPaths()) {
        MakeUnder(transform(), path);
    }
    Qam_DataManager::Instance()->GamePool().CreateObject("BlickEffect", "Effects/BlickEffect");
    // The flag is only read here: the guide and its event come back at each start until IsGuide is
    // stored as true.
    if (!Qam_DataManager::Instance()->GameData().IsGuide()) {
        UMengEvents::Events(EventTypeId::isGuide);
        MakeUnder(transform(), "Other/Guide");
    }
    // Has to exist before Init, whose check may open it at once.
    MakeUnder(transform(), "Panel/OfflinePanel");
}

void Qam_GameManager::Init() {
    OfflineCheck();
    isFirst = false;
}

void Qam_GameManager::OfflineCheck() {
    const int away = Qam_TimeManager::Instance()->GetOfflineTimeToInt(TimeType::Second);
    // Exactly 60 seconds away opens nothing; 61 does. A longer absence is cut at 28800 seconds,
    // eight hours, so 30000 is stored as 28800. ExitTime is set before the panel opens, so that
    // the panel finds it ready.
    if (away > ExitGameTime) {
        Qam_DataManager::Instance()->ExitTime = std::min(away, OfflineCap);
        Qam_Cat::PanelController::Instance()->GotoPanel(Qam_PanelType::Offline);
    }
}

void Qam_GameManager::Update() {
    if (leaving_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    // With the main panel alone this closes nothing and says so.
    Qam_Cat::PanelController::Instance()->BackFunction();
}

void Qam_GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SetExitTime();
    } else if (!isFirst && !leaving_) {
        OfflineCheck();
    }
}

void Qam_GameManager::OnApplicationQuit() {
    SetExitTime();
}

void Qam_GameManager::SetExitTime() const {
    const engine::WallClock& clock = *engine::WallClock::Current();
    Qam_PrefsData::Instance()->SetString(Qam_Const::Qam_LastTime,
                                         engine::PackedStampText(clock.Now(), clock.TimeZone()));
}

void Qam_GameManager::LoadScene(const std::string& name) {
    if (leaving_) {
        return;
    }
    // Set before anything else, so a second tap during the half second of waiting can neither load
    // twice nor stamp again.
    leaving_ = true;
    SetExitTime();
    if (cloundLaunchAni != nullptr) {
        cloundLaunchAni->Close();
    }
    // The manager may be gone when the timer ends; the load is then dropped.
    const engine::Ref<Qam_GameManager> self(this);
    _StartRoutine(LeaveSeconds, [self, name] {
        if (self) {
            self->world().LoadScene(name);
        }
    });
    // The leaving scene's destroy hooks still read its store; the next scene starts on fresh ones. The
    // advert controller and the dress-up game's managers stay.
    world().CallAfterNextTeardown([] {
        // Registered now but run by the teardown itself, not by the timer above.
        Qam_DataManager::SetInstance(nullptr);
        Qam_AssetManager::SetInstance(nullptr);
        Qam_PrefsData::SetInstance(nullptr);
        Qam_Cat::PanelController::SetInstance(nullptr);
    });
}

void Qam_GameManager::_StartRoutine(float timer, std::function<void()> action) {
    StartCoroutine(Qam_Cat::Helper::_StartRoutine(timer, std::move(action)));
}

} // namespace zereziv
