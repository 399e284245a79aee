/*
 * Decides on entry whether the tutorial still runs, connects the make button and finds the images
 * the tutorial points at. Awake settles the guide flag first, because Start and each press of the
 * button read it. The other targets are looked up on first request and kept, and the tutorial ball
 * is moved onto its cell in the same step.
 */
#include "merge/core/Qam_MainPanelCtr.h"

#include "core/RequiredChild.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "merge/core/Guide.h"
#include "merge/core/GuideConfig.h"
#include "merge/core/Qam_Const.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_PrefsData.h"

namespace zereziv {

void Qam_MainPanelCtr::Awake() {
    // The tutorial runs on the first entry only: a player who left it unfinished does not see it again.
    auto& data = Qam_DataManager::Instance()->GameData();
    if (!data.IsGuide()) {
        const auto prefs = Qam_PrefsData::Instance();
        // Must be read before the 1 is stored, or the first visit would look like a repeat. The
        // first visit reads 0 and keeps the tutorial; the next reads 1 and marks it as done.
        const int played = prefs->GetInt(Qam_Const::havePlayed, 0);
        prefs->SetInt(Qam_Const::havePlayed, 1);
        if (played != 0) {
            data.SetIsGuide(true);
        }
    }
    if (auto* make = RequiredChild<engine::Button>(*this, "UI/DownButtonList/MakeButton")) {
        guideImage1 = make->GetComponent<engine::Image>();
        // Guards against a click that comes after this controller is destroyed.
        const engine::Ref<Qam_MainPanelCtr> self(this);
        make->onClick.AddListener([self] {
            if (self) {
                self->OnClickMakeButton();
            }
        });
    }
    NotBuiltYet(Unbuilt::MergeMakeButton, "wiring the feature buttons and the flying cat");
}

void Qam_MainPanelCtr::Start() {
    // The first ball of a tutorial visit is bought at once; the tutorial is not showing yet, so its step
    // is not taken.
    if (!Qam_DataManager::Instance()->GameData().IsGuide()) {
        OnClickMakeButton();
    }
}

void Qam_MainPanelCtr::OnClickMakeButton() {
    if (!Qam_DataManager::Instance()->GameData().IsGuide()) {
        // The guide is searched for on each press, since it may appear after this controller; with
        // no guide or no configuration the step is skipped.
        if (auto* guide = engine::FindObjectOfType<Qam_Cat::Guide>(world()); guide != nullptr && guide->guideConfig) {
            guide->guideConfig->Step();
        }
    }
    NotBuiltYet(Unbuilt::MergeMakeButton, "buying the next ball and choosing the one after");
}

engine::Image* Qam_MainPanelCtr::GuideImage2() {
    if (guideImage2_ == nullptr) {
        guideImage2_ = RequiredChild<engine::Image>(*this, "UI/GuideBall/Ball");
        // The ball is placed only when it is looked up, so it does not follow a board that moves
        // afterwards. A failed lookup is tried again on the next call.
        if (guideImage2_ != nullptr) {
            PlaceOnSecondCell(*guideImage2_);
        }
    }
    return guideImage2_.Get();
}

engine::Image* Qam_MainPanelCtr::Set() {
    if (set_ == nullptr) {
        set_ = RequiredChild<engine::Image>(*this, "UI/DownButtonList/SkinButton");
    }
    return set_.Get();
}

void Qam_MainPanelCtr::PlaceOnSecondCell(engine::Image& ball) const {
    engine::Transform* grid = transform().Find("QamSpace/GridLV1");
    // Index 1 is the second child, so the count is checked first. The clone suffix is the name
    // that instantiating the cell template gives, and renaming the template breaks this search.
    engine::Transform* cell = grid != nullptr && grid->childCount() > 1 ? grid->GetChild(1).Find("Cell(Clone)") : nullptr;
    if (cell == nullptr) {
        engine::Debug::LogWarning("Qam_MainPanelCtr: no second board cell at \"QamSpace/GridLV1\"; the tutorial "
                                  "ball stays where the template puts it");
        return;
    }
    // Copies the world position, because the ball and the cell have different parents.
    ball.transform().SetPosition(cell->position());
}

} // namespace zereziv
