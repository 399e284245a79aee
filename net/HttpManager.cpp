#include "net/HttpManager.h"

#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace zereziv {
namespace {
void SayNotAvailable() { engine::Debug::LogWarning("HttpManager: the server link is not available yet"); }
} // namespace

void HttpManager::Declare(engine::ComponentType<HttpManager>& type) {
    type.Field("IsDebug", &HttpManager::IsDebug);
}

void HttpManager::Awake() {
    if (instance && instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
    instance = this;
    gameObject().AddComponent<SmallTools>();
    LoginStartPanel();
}

void HttpManager::LoginStartPanel() { SayNotAvailable(); }

void HttpManager::RevertFunction() { SayNotAvailable(); }

} // namespace zereziv
