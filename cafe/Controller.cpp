/*
 * Owns the cafe's view and model and passes messages between the registered handlers. Awake
 * prepares the empty bus and then builds both, Start runs their second step, and OnDestroy takes
 * everything down. Handlers are held as plain pointers that the bus does not own, so each must be
 * unregistered before it dies or live until OnDestroy.
 */
#include "cafe/Controller.h"

#include "cafe/ICommand.h"
#include "cafe/Model.h"
#include "cafe/Notifier.h"
#include "cafe/View.h"
#include "core/PlayerManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/runtime/Application.h"

#include <algorithm>

namespace zereziv::cafe {

namespace {

// The reference scaling that matches the screen height fully.
constexpr float MatchHeight = 1.0f;

} // namespace

Controller::Controller() = default;
// Defined here, where View and Model are complete types, because the unique_ptr members need that
// to delete them.
Controller::~Controller() = default;

void Controller::Declare(engine::ComponentType<Controller>& type) {
    type.Field("IsPad", &Controller::IsPad).Field("mainCamera", &Controller::mainCamera);
}

// The instance and the empty bus come first because both constructors receive this controller.
// While the view is being built the model does not exist yet, so model() must not be used there.
void Controller::Awake() {
    instance = this;
    commandDic_.clear();
    view_ = std::make_unique<View>(*this, transform());
    model_ = std::make_unique<Model>(*this);
}

void Controller::Start() {
    view_->Start();
    model_->Start();
    ApplyTabletRule();
}

void Controller::OnDestroy() {
    // The lists are emptied before the model and view go, so no message sent during their
    // destruction can reach a freed handler.
    commandDic_.clear();
    model_.reset();
    view_.reset();
}

void Controller::ApplyTabletRule() {
    if (PlayerManager::IsTabletScreen(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi())) {
        // The rule only switches the flag on; a true value set in the scene stays even on a screen
        // that is no tablet.
        IsPad = true;
    }
    if (!IsPad) {
        return;
    }
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = MatchHeight;
    } else {
        engine::Debug::LogWarning("Controller: the cafe root has no canvas scaler for the tablet layout");
    }
}

engine::Camera* Controller::cafeCamera() const {
    return mainCamera.Get();
}

// Adds a canvas group if the root has none, then switches off input for the whole cafe below it.
void Controller::StopTaps() {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = false;
    group->interactable = false;
}

void Controller::RegisterCommand(Command cmd, ICommand& command) {
    auto& handlers = commandDic_[cmd];
    // Repeats are looked for within this one command, so a handler may be listed under several
    // commands.
    if (std::find(handlers.begin(), handlers.end(), &command) != handlers.end()) {
        engine::Debug::LogError(std::string("Repeat Register : ") + engine::EnumToString(cmd) +
                                "\nObject :" + command.HandlerName());
        return;
    }
    handlers.push_back(&command);
}

void Controller::UnregisterCommands(const ICommand& command) {
    for (auto& [cmd, handlers] : commandDic_) {
        std::erase(handlers, &command);
    }
}

void Controller::ExcuteCommand(const Notifier& notifier) {
    const auto found = commandDic_.find(notifier.cmd);
    if (found == commandDic_.end()) {
        return;
    }
    // By index, reading the length again each time: a handler may register more handlers.
    const auto& handlers = found->second;
    // A handler may also register for a new command meanwhile: std::map does not move its entries,
    // so the reference to this list stays valid.
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        handlers[i]->Excute(notifier);
    }
}

const std::vector<ICommand*>& Controller::Handlers(Command cmd) const {
    // One shared empty list lets the function return a reference without adding an entry for the
    // command.
    static const std::vector<ICommand*> none;
    const auto found = commandDic_.find(cmd);
    return found == commandDic_.end() ? none : found->second;
}

} // namespace zereziv::cafe
