#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CanvasScaler;
}

namespace zereziv {

class CloundLaunchAni;
class Qam_MainPanelCtr;

// The root of the merge scene: starts the advert back end, loads the tables and sprites, builds the panels
// in their order, opens the offline panel after time away, stores the exit stamp whenever the player
// leaves, closes the top panel on the back key, and leaves the scene.
class Qam_GameManager final : public engine::MonoBehaviour {
public:
    static constexpr int ExitGameTime = 60;
    static constexpr int OfflineCap = 28800;
    static constexpr float LeaveSeconds = 0.5f;
    static constexpr double TabletInches = 7.0;

    // The panels made after the main screen, in their order.
    static const std::vector<const char*>& PanelPaths();

    static void Declare(engine::ComponentType<Qam_GameManager>& type);

    // The manager of the running merge scene.
    static inline engine::Ref<Qam_GameManager> _instance;

    // The main screen's controller, from the main screen's instance.
    engine::Ref<Qam_MainPanelCtr> mainPanelCtr;
    bool isFirst = true;
    engine::Ref<CloundLaunchAni> cloundLaunchAni;
    bool IsPad = false;
    std::vector<engine::Ref<engine::CanvasScaler>> CanvasGroup;

    // A device counts as a tablet when its diagonal over three times its density is at least 7; a density
    // of 0 makes every device one.
    static bool IsTablet(int width, int height, float dpi);

    // Leaves the merge scene for the named one, 0.5 s of game time later.
    void LoadScene(const std::string& name);
    // From the call that leaves the scene, the board's timers and input stop.
    bool IsLeaving() const { return leaving_; }
    // Runs the action once after timer seconds of game time, on the manager.
    void _StartRoutine(float timer, std::function<void()> action);
    // Stores the exit stamp: now, in the packed form.
    void SetExitTime() const;
    // Builds the scene's panels.
    void Create();
    // The first offline check.
    void Init();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    engine::Routine StartUp();
    engine::Routine InitSprite();
    void OfflineCheck();

    // From the call that leaves the scene, its input and checks stop.
    bool leaving_ = false;
};

} // namespace zereziv
