/*
 * Turns a RequestError event into a dialog whose button restarts the dress-up scene. Creation
 * binds the labels, the button and the listener, so errors can arrive before the first frame. Init
 * then sets the texts and opens the dialog through the panel stack, or directly when that stack is
 * empty.
 */
#include "net/LostPanel.h"

#include "core/CallBack.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventContent.h"
#include "core/EventType.h"
#include "core/FireBasemgr.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Login.h"

namespace zereziv {
namespace {} // namespace

void LostPanel::OnPanelCreated() {
    des = RequiredChild<engine::Text>(*this, "des");
    btn_text = RequiredChild<engine::Text>(*this, "btn/Text");
    SetLanguageText(btn_text.Get(), ButtonText, "LostPanel");
    if (auto* button = RequiredChild<engine::Button>(*this, "btn")) {
        button->onClick.AddListener(*this, &LostPanel::OnButton);
    }
    listeners_.Add(EventType::RequestError, CallBack<std::string>(this, &LostPanel::Init));
}

void LostPanel::Start() {
    PanelBase::Start();
    // An error may have opened the dialog before this first frame; hiding it regardless would
    // close it again.
    if (!opened_) {
        gameObject().SetActive(false);
    }
}

void LostPanel::Init(const std::string& error) {
    SetLanguageText(btn_text.Get(), RetryText, "LostPanel");
    SetLanguageText(des.Get(), MessageText, "LostPanel");
    if (DataManager::Instance()->PanelStack().empty()) {
        // Without the hub at the bottom the stack opens nothing; the way back must still be offered.
        if (!opened_ || !gameObject().activeSelf()) {
            // opened_ stays true after a close, so the active state is what lets a later error
            // open the dialog again.
            engine::Debug::Log("LostPanel: no hub on the panel stack; the dialog opens on its own");
            ON_OnPanelEnterFromPre();
        }
    } else {
        PanelController::Instance()->EnterPanel(PanelType::Lost);
    }
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::RequestError + error);
}

void LostPanel::ON_OnPanelEnterFromPre() {
    opened_ = true;
    Mask(true);
    transform().SetAsLastSibling();
    // The small scale is set before activation, so the dialog does not appear at full size first;
    // it then grows from 0.7 to 1 in 0.15 seconds.
    transform().SetLocalScale(engine::Vector3(OpenScale, OpenScale, 1.0f));
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
    engine::DOScale(transform(), 1.0f, OpenSeconds);
}

void LostPanel::CC_OnPanelExitToPre() {
    Mask(false);
    gameObject().SetActive(false);
}

void LostPanel::OnButton() {
    // Passing true drops the data store too; this comes before the restart so that the new scene
    // starts from fresh managers.
    Login::ClearInstance(true);
    PlayerManager::OpenAppStore();
    // The store page does not bring the data back: the dress-up scene starts again and logs in anew.
    Login::RestartScene(Login::DressUpScene);
}

} // namespace zereziv
