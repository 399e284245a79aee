/*
 * Keeps the energy countdown and adds the points it earns to the saved game data, which holds the
 * count itself. Start settles the time away from two stored values, the stop time and the seconds
 * then left; Update then counts down second by second; losing focus or being destroyed stores both
 * values again. OnInit has to come before Start for its ceiling and period to count there, and the
 * period must not be 0, because Start divides by it.
 */
#include "merge/core/EnergyJudge.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/DateText.h"
#include "engine/text/Format.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "merge/core/Qam_DataManager.h"

#include <algorithm>
#include <string>

namespace zereziv {
namespace {

Qam_GameData& Data() {
    return Qam_DataManager::Instance()->GameData();
}

} // namespace

void EnergyJudge::OnInit(engine::Text& energyTxt, engine::Text& timeText, int maxEnergy, int recoverTime) {
    energyCountTxt = &energyTxt;
    timeCountTxt = &timeText;
    maxenergy = maxEnergy;
    recoverTimeLength = recoverTime;
}

void EnergyJudge::UpEnergyCount() {
    UpdateEnergyCount();
}

void EnergyJudge::UpdateEnergyCount() {
    if (energyCountTxt != nullptr) {
        energyCountTxt->text = std::to_string(Data().Power());
    }
}

bool EnergyJudge::GetIsHaveEnergy() const {
    return Data().Power() > 0;
}

bool EnergyJudge::IsFullEnergy() const {
    return Data().Power() >= maxenergy;
}

void EnergyJudge::FormatLongToTimeStr(int longTime) {
    // Minutes are not carried into hours: 905 gives "15:05" and 3600 gives "60:00".
    strTime = engine::Format("{0:D2}:{1:D2}", longTime / 60, longTime % 60);
}

int EnergyJudge::SecondsAway() {
    if (!engine::PlayerPrefs::HasKey(EndGameTimeKey)) {
        spanTime = engine::TimeSpan();
        return 0;
    }
    const engine::WallClock& clock = *engine::WallClock::Current();
    const std::string text = engine::PlayerPrefs::GetString(EndGameTimeKey);
    const auto stopped = engine::TryParseDateTime(text);
    if (!stopped) {
        engine::Debug::LogWarning("EnergyJudge: \"" + std::string(EndGameTimeKey) + "\" holds \"" + text +
                                  "\", not a date; no time away");
        spanTime = engine::TimeSpan();
        return 0;
    }
    // Between instants, so that a change of the clocks in between adds or takes no hour.
    spanTime = clock.UtcNow() - stopped->ToUniversalTime(clock.TimeZone());
    return std::max(0, spanTime.TotalSecondsAsInt32());
}

void EnergyJudge::Start() {
    const int away = SecondsAway();
    Qam_GameData& data = Data();
    // Points already above the ceiling skip this step; the min would otherwise cut them down to
    // it.
    if (data.Power() < maxenergy) {
        data.SetPower(std::min(maxenergy, data.Power() + away / recoverTimeLength));
    }
    if (data.Power() < maxenergy) {
        const int rest = away % recoverTimeLength;
        const int left = engine::PlayerPrefs::GetInt(ExitGameEnergyTimeKey, 0);
        // The part period left over is set against the stored countdown. With a period of 900 and
        // 300 s left, 2000 s away give 2 points and a rest of 200, so 100 s remain. After 2300 s
        // the rest is 500, which passes the 300: one more point, and 900 + 300 - 500 = 700 s
        // remain.
        if (rest < left) {
            surPlusTime = left - rest;
        } else {
            surPlusTime = recoverTimeLength + left - rest;
            data.SetPower(data.Power() + 1);
        }
    }
    if (data.Power() >= maxenergy) {
        SetCountdownVisible(false);
    }
    ShowCountdown();
    UpdateEnergyCount();
}

void EnergyJudge::Update() {
    if (IsFullEnergy()) {
        timer = 0.0f;
        // Held at a whole period while full, so the countdown starts from the full length once a
        // point is spent.
        surPlusTime = recoverTimeLength;
        if (timeCountTxt != nullptr) {
            timeCountTxt->text = strTime;
        }
        SetCountdownVisible(false);
        return;
    }
    ShowCountdown();
    SetCountdownVisible(true);
    timer += world().clock().deltaTime();
    if (timer < 1.0f) {
        return;
    }
    --surPlusTime;
    ShowCountdown();
    if (surPlusTime <= 0) {
        Data().SetPower(Data().Power() + 1);
        UpdateEnergyCount();
        surPlusTime = recoverTimeLength;
    }
    timer = 0.0f;
}

void EnergyJudge::OnDestroy() {
    StoreClock();
}

void EnergyJudge::OnApplicationFocus(bool hasFocus) {
    // A game ended by the system in the background never gets here again: keep the clock now.
    if (!hasFocus) {
        StoreClock();
    }
}

void EnergyJudge::StoreClock() const {
    // Start reads these two values as a pair, so they are written together.
    engine::PlayerPrefs::SetString(EndGameTimeKey,
                                   engine::DateTimeToText(engine::WallClock::Current()->Now()));
    engine::PlayerPrefs::SetInt(ExitGameEnergyTimeKey, surPlusTime);
}

void EnergyJudge::ShowCountdown() {
    FormatLongToTimeStr(surPlusTime);
    if (timeCountTxt != nullptr) {
        timeCountTxt->text = strTime;
    }
}

void EnergyJudge::SetCountdownVisible(bool visible) const {
    // Update calls this in every frame; SetActive runs just when the state differs.
    if (timeCountTxt != nullptr && timeCountTxt->gameObject().activeSelf() != visible) {
        timeCountTxt->gameObject().SetActive(visible);
    }
}

} // namespace zereziv
