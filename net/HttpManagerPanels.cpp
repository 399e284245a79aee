/*
 * Builds the current scene's hub, account panel and subscription panel from templates and links
 * them. The hub comes first, because its parent also becomes the parent of the other two and it
 * keeps the references to them. Without the canvas nothing is built, while a single missing panel
 * is passed over.
 */
#include "net/HttpManager.h"

#include "core/Make.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "features/StartPanel.h"
#include "net/Login.h"

#include <string>

namespace zereziv {
namespace {

constexpr const char* CanvasPath = "ZezevodOvivObject/DefaultCanvas";
constexpr const char* HubTemplate = "Prefabs/StartPanel";
constexpr const char* AccountTemplate = "Prefabs/setPanel";
constexpr const char* SubscriptionTemplate = "Prefabs/subscriptionPanel";

} // namespace

void HttpManager::LoginStartPanel() {
    engine::Transform* canvas = Login::FindSceneNode(CanvasPath);
    if (canvas == nullptr) {
        engine::Debug::LogError(std::string("HttpManager: the scene has no \"") + CanvasPath +
                                "\" for its panels");
        return;
    }
    engine::GameObject* hub = Make(HubTemplate, canvas);
    // Overwritten on each call, also with null, so a failed build does not leave the previous
    // scene's hub in place.
    startPanel = hub != nullptr ? hub->GetComponent<StartPanel>() : nullptr;
    // Without the hub its neighbours go where it would be.
    engine::Transform* parent = startPanel ? startPanel->transform().parent() : canvas;

    engine::GameObject* account = Make(AccountTemplate, parent);
    Login* login = account != nullptr ? account->GetComponent<Login>() : nullptr;
    if (account != nullptr && login == nullptr) {
        engine::Debug::LogError(std::string("HttpManager: \"") + AccountTemplate + "\" carries no Login");
    }
    if (startPanel) {
        startPanel->login = login;
    }

    // Made even without a hub; only the reference to it is then left out.
    engine::GameObject* subscription = Make(SubscriptionTemplate, parent);
    if (subscription != nullptr && startPanel) {
        startPanel->subscriptionPanel = subscription;
    }
}

} // namespace zereziv
