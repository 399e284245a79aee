/*
 * Moves the merge game between panels by pushing and popping a stack that lives in
 * Qam_DataManager, next to the map of registered panels. A panel has to pass through PanelInit
 * before EnterPanel can find it. Opening and closing drive the callbacks of the panels involved,
 * and the new or closed panel decides whether its neighbour below is told.
 */
#include "merge/core/PanelController.h"

#include "engine/core/Debug.h"
#include "merge/core/PanelBase.h"
#include "merge/core/Qam_DataManager.h"

#include <string>

namespace zereziv::Qam_Cat {

void PanelController::PanelInit(Qam_PanelType panelType, PanelBase* panelBase) {
    const std::string name = engine::EnumToString(panelType);
    if (panelBase == nullptr) {
        engine::Debug::LogError("Qam_Cat.PanelController: no panel given for " + name);
        return;
    }
    auto& registered = Qam_DataManager::Instance()->PanelDic()[panelType];
    // A stored handle whose panel is gone compares equal to null, so a new panel of the type can
    // take its place. Registering the same panel twice passes quietly.
    if (registered != nullptr && registered != panelBase) {
        engine::Debug::LogError("Qam_Cat.PanelController: a panel is already registered for " + name +
                                "; the first one is kept");
        return;
    }
    registered = panelBase;
}

void PanelController::EnterPanel(Qam_PanelType to) {
    const auto data = Qam_DataManager::Instance();
    auto& stack = data->PanelStack();
    PanelBase* top = stack.empty() ? nullptr : stack.back().Get();
    if (top != nullptr && top->MyType() == to) {
        return;
    }
    const auto found = data->PanelDic().find(to);
    PanelBase* next = found != data->PanelDic().end() ? found->second.Get() : nullptr;
    if (next == nullptr) {
        engine::Debug::LogError("Qam_Cat.PanelController: no panel registered for " +
                                engine::EnumToString(to));
        return;
    }
    if (next->OpenChangePre()) {
        if (top != nullptr) {
            curPanel = top;
            top->OP_OnPanelExitToNext();
        }
        // The covered panel gets two calls, first without and then with the new panel. With no
        // live top, curPanel may still refer to a panel covered earlier, which then gets this call
        // alone.
        if (curPanel != nullptr) {
            curPanel->OP_OnPanelExitToNext(*next);
        }
    }
    // Pushed before the panel shows, so that code run from its enter callback already finds it on
    // top.
    stack.emplace_back(next);
    next->ON_OnPanelEnterFromPre();
}

void PanelController::GotoPanel(Qam_PanelType to) {
    EnterPanel(to);
}

void PanelController::BackFuntion() {
    auto& stack = Qam_DataManager::Instance()->PanelStack();
    // The main panel stays: the merge game has no exit panel to ask for.
    if (stack.size() <= 1) {
        engine::Debug::Log("Qam_Cat.PanelController: nothing to close above the main panel");
        return;
    }
    // The entry leaves the stack before the callbacks run, so inside them IsOnTop answers for the
    // uncovered panel. An entry whose panel is gone is dropped without callbacks.
    PanelBase* closed = stack.back().Get();
    stack.pop_back();
    PanelBase* uncovered = stack.back().Get();
    if (closed == nullptr) {
        return;
    }
    closed->CC_OnPanelExitToPre();
    if (closed->CloseChangePre() && uncovered != nullptr) {
        uncovered->CP_OnPanelEnterFromNext();
        uncovered->CP_OnPanelEnterFromNext(*closed);
    }
}

void PanelController::BackFunction() {
    BackFuntion();
}

bool PanelController::IsOnTop(Qam_PanelType type) const {
    const auto& stack = Qam_DataManager::Instance()->PanelStack();
    return !stack.empty() && stack.back() != nullptr && stack.back()->MyType() == type;
}

} // namespace zereziv::Qam_Cat
