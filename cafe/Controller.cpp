#include "cafe/Controller.h"

#include "cafe/ICommand.h"
#include "cafe/Notifier.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace zereziv::cafe {

void Controller::Declare(engine::ComponentType<Controller>&) {}

void Controller::Awake() {
    instance = this;
    commandDic_.clear();
}

void Controller::RegisterCommand(Command cmd, ICommand& command) {
    auto& handlers = commandDic_[cmd];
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
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        handlers[i]->Excute(notifier);
    }
}

const std::vector<ICommand*>& Controller::Handlers(Command cmd) const {
    static const std::vector<ICommand*> none;
    const auto found = commandDic_.find(cmd);
    return found == commandDic_.end() ? none : found->second;
}

} // namespace zereziv::cafe
