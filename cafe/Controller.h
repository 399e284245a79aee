#pragma once

#include "cafe/Command.h"

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Camera;
}

namespace zereziv::cafe {

class ICommand;
class Model;
class Notifier;
class View;

// The cafe's command bus, on the root of scene "Bar": every floor object, panel and the model talk to
// each other only by handing a message to ExcuteCommand, which calls the handlers registered for its
// command one after another.
class Controller : public engine::MonoBehaviour {
public:
    // The live controller; empty outside the cafe scene and once the controller has gone, so a late
    // advert reward finds no controller rather than a freed one.
    static inline engine::Ref<Controller> instance;

    static void Declare(engine::ComponentType<Controller>& type);

    // Tablet layout: set in the scene, or by the tablet rule when the scene starts.
    bool IsPad = false;
    // The cafe's camera, whose audio listener goes when the cafe is left.
    engine::Ref<engine::Camera> mainCamera;

    Controller();
    ~Controller() override;

    // Makes the bus, then the view (which builds the floor and the panels) and the model.
    void Awake() override;
    // The view's start step, the model's, then the tablet rule.
    void Start() override;
    void OnDestroy() override;

    View& view() { return *view_; }
    Model& model() { return *model_; }
    engine::Camera* cafeCamera() const;
    // From the way out on, the cafe takes no taps.
    void StopTaps();

    // Appends a handler to the command's list. The very same handler listed already is not added again;
    // that is an error line "Repeat Register : <command>\nObject :<handler>".
    void RegisterCommand(Command cmd, ICommand& command);
    // Takes a handler off every list, for a handler that ends before the scene does.
    void UnregisterCommands(const ICommand& command);
    // Calls the command's handlers in registration order, synchronously; a handler registered during the
    // dispatch is called in it too. Nothing happens when no handler is registered.
    void ExcuteCommand(const Notifier& notifier);

    // The handlers of a command, in their order.
    const std::vector<ICommand*>& Handlers(Command cmd) const;

private:
    void ApplyTabletRule();

    std::map<Command, std::vector<ICommand*>> commandDic_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Model> model_;
};

} // namespace zereziv::cafe
