/*
 * Keeps the order of open panels and runs their transition hooks. Its state lives in the data
 * store: PanelInit fills the dictionary of panels by type, and SetRoot, EnterPanel and BackFuntion
 * work on the stack. A panel must be registered, and the hub pushed by SetRoot, before EnterPanel
 * can open it. The three stack methods first drop panels that no longer exist, so the top they
 * read is live.
 */
#include "core/PanelController.h"

#include "core/DataManager.h"
#include "core/EventContent.h"
#include "core/FireBasemgr.h"
#include "core/KorvuSdk.h"
#include "core/PanelBase.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"

#include <memory>

namespace zereziv {
namespace {

// A panel of a scene that is gone leaves the stack before anything reads it.
void DropDeadPanels(std::vector<engine::Ref<PanelBase>>& stack) {
    std::erase_if(stack, [](const engine::Ref<PanelBase>& panel) { return panel == nullptr; });
}

} // namespace

void PanelController::PanelInit(PanelType panelType, PanelBase* panelBase) {
    const std::string name = engine::EnumToString(panelType);
    if (panelBase == nullptr) {
        engine::Debug::LogError("PanelController: no panel given for " + name);
        return;
    }
    const auto data = SingleTon<DataManager>::Instance();
    // The lookup creates an empty entry for a new type, which the assignment at the end fills.
    auto& registered = data->PanelDic()[panelType];
    // A panel of a scene that is gone no longer holds its type.
    if (registered != nullptr && registered != panelBase) {
        engine::Debug::LogError("PanelController: a panel is already registered for " + name +
                                "; the first one is kept");
        return;
    }
    registered = panelBase;
}

void PanelController::SetRoot(PanelBase& hub) {
    auto& stack = SingleTon<DataManager>::Instance()->PanelStack();
    DropDeadPanels(stack);
    stack.emplace_back(&hub);
}

bool PanelController::EnterPanel(PanelType to) {
    const std::string name = engine::EnumToString(to);
    const auto data = SingleTon<DataManager>::Instance();
    auto& stack = data->PanelStack();
    DropDeadPanels(stack);
    if (stack.empty()) {
        engine::Debug::LogError("PanelController: cannot open " + name + ": the panel stack is empty");
        return false;
    }
    PanelBase& top = stack.back().Value();
    // Asking for the panel already on top counts as success but runs no hook and sends no event.
    if (top.MyType() == to) {
        return true;
    }
    const auto found = data->PanelDic().find(to);
    PanelBase* next = found != data->PanelDic().end() ? found->second.Get() : nullptr;
    if (next == nullptr) {
        if (const auto owner = UnbuiltOwnerOfPanel(to)) {
            NotBuiltYet(*owner, "opening " + name);
        } else {
            engine::Debug::LogError("PanelController: no panel registered for " + name);
        }
        return false;
    }
    // The covered panel hears of the change before the new one is pushed and shown, first through
    // the plain hook and then through the one that receives the new panel.
    if (next->OpenChangePre()) {
        curPanel = &top;
        top.OP_OnPanelExitToNext();
        curPanel->OP_OnPanelExitToNext(*next);
    }
    // Pushed before its enter hook runs, so a hook that opens another panel finds this one on top.
    stack.emplace_back(next);
    next->ON_OnPanelEnterFromPre();
    const std::string eventName = EventContent::OpenPanel + name;
    KorvuSdk::onEvent(eventName, std::nullopt);
    SingleTon<FireBasemgr>::Instance()->FirebaseEvnet(eventName);
    return true;
}

void PanelController::GotoPanel(PanelType to) {
    EnterPanel(to);
}

void PanelController::BackFuntion() {
    const auto data = SingleTon<DataManager>::Instance();
    auto& stack = data->PanelStack();
    DropDeadPanels(stack);
    if (stack.empty()) {
        engine::Debug::LogError("PanelController: nothing to close: the panel stack is empty");
        return;
    }
    // The hub is never popped. With the hub alone, Exit is pushed and the size becomes 2; the next
    // close then pops Exit and leaves the hub.
    if (stack.size() == 1) {
        EnterPanel(PanelType::Exit);
        return;
    }
    PanelBase& closed = stack.back().Value();
    // Popped before the hooks run, so a panel opened from a hook goes on top of the uncovered one.
    // The closed panel hides first, then the uncovered one is told.
    stack.pop_back();
    PanelBase& uncovered = stack.back().Value();
    closed.CC_OnPanelExitToPre();
    if (closed.CloseChangePre()) {
        uncovered.CP_OnPanelEnterFromNext();
        uncovered.CP_OnPanelEnterFromNext(closed);
    }
}

void PanelController::BackFunction() {
    BackFuntion();
}

} // namespace zereziv
