#pragma once

#include "core/PanelType.h"
#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace zereziv {

class AwardPanel;
class Login;
struct BodyJsonObject;

// The hub of the dress-up scene, kept in HttpManager::startPanel. For now it holds what the login and
// the panel builder reach through it; its screen and its own behaviour are not built yet, so each of its
// operations only says so. It lives in this header alone, so that the server link that reaches it needs
// no library of the features yet.
class StartPanel : public engine::MonoBehaviour {
public:
    // The account panel.
    engine::Ref<Login> login;
    // The shared pop-ups made from their templates by the login (the subscription offer by the panel
    // builder).
    engine::Ref<engine::GameObject> bbsPanel;
    engine::Ref<engine::GameObject> emailPanel;
    engine::Ref<engine::GameObject> subscriptionPanel;
    engine::Ref<engine::GameObject> signinPanel;
    engine::Ref<engine::GameObject> greenSignPanel;
    engine::Ref<engine::GameObject> likePanel;
    engine::Ref<engine::GameObject> turnTable;
    // The award pop-up.
    engine::Ref<AwardPanel> awardPanel;
    engine::Ref<engine::GameObject> wishPanel;
    engine::Ref<engine::GameObject> orderPanel;
    engine::Ref<engine::GameObject> firstRecharge;
    // The red dots of mail, daily sign-in and tasks.
    engine::Ref<engine::GameObject> emailRed;
    engine::Ref<engine::GameObject> signRed;
    engine::Ref<engine::GameObject> orderRed;
    engine::Ref<engine::GameObject> wishButton;
    // The timed-order button.
    engine::Ref<engine::GameObject> listBtn;
    // What the side cat's tip bubble opens.
    PanelType CatTip = PanelType::Signin;

    void UpdateHead(const std::shared_ptr<engine::Sprite>& /*sprite*/) { NotAvailable("UpdateHead"); }
    void ChangeStartPlayer(const std::vector<std::shared_ptr<BodyJsonObject>>& /*bodyJsonObjects*/) {
        NotAvailable("ChangeStartPlayer");
    }
    void CatPut() { NotAvailable("CatPut"); }
    void ShowTip(bool /*show*/, const std::shared_ptr<engine::Sprite>& /*sprite*/) {
        NotAvailable("ShowTip");
    }
    void ListBtnTween() { NotAvailable("ListBtnTween"); }

private:
    static void NotAvailable(const char* method) {
        engine::Debug::Log(std::string("StartPanel.") + method + ": not available yet");
    }
};

} // namespace zereziv
