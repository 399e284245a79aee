#pragma once

#include "engine/scene/Object.h"
#include "engine/text/TimeSpan.h"
#include "merge/core/MonoSingleton.h"

#include <string>

namespace engine {
class Text;
}

namespace zereziv {

// The merge game's energy clock: a point every recoverTimeLength seconds up to maxenergy, the points due
// for the time away added when it starts, and a minutes-and-seconds countdown to the next point.
class EnergyJudge final : public Qam_Cat::MonoSingleton<EnergyJudge> {
public:
    // When the clock last stopped (local time, invariant date text) and the seconds then left.
    static constexpr const char* EndGameTimeKey = "endGameTime";
    static constexpr const char* ExitGameEnergyTimeKey = "ExitGameEnergyTime";

    engine::Ref<engine::Text> energyCountTxt;
    engine::Ref<engine::Text> timeCountTxt;
    std::string strTime;
    engine::TimeSpan spanTime;
    int surPlusTime = 0;
    int recoverTimeLength = 900;
    int maxenergy = 10;
    float timer = 0.0f;

    // Binds the count and countdown texts and the clock's ceiling and period.
    void OnInit(engine::Text& energyTxt, engine::Text& timeText, int maxEnergy, int recoverTime);
    // Rewrites the count text with the points.
    void UpEnergyCount();
    void UpdateEnergyCount();
    bool GetIsHaveEnergy() const;
    bool IsFullEnergy() const;
    // strTime = "mm:ss" of the seconds.
    void FormatLongToTimeStr(int longTime);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // The seconds since the clock last stopped; 0 without a stamp, for one that does not read, and after
    // the clock was set back.
    int SecondsAway();
    void StoreClock() const;
    void ShowCountdown();
    void SetCountdownVisible(bool visible) const;
};

} // namespace zereziv
