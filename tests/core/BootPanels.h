#pragma once

#include "core/DataManager.h"
#include "core/PanelBase.h"
#include "core/PanelController.h"
#include "core/PanelType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace boottest {

// A panel that only records its transitions. Every panel registers itself when created; the hub also puts
// itself at the bottom of the stack, as the real hub does.
class TestPanel : public zereziv::PanelBase {
public:
    TestPanel(zereziv::PanelType type, std::vector<std::string>& journal) : type_(type), journal_(journal) {}

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    zereziv::PanelType MyType() const override { return type_; }
    void OnPanelCreated() override {
        if (type_ == zereziv::PanelType::Start) {
            zereziv::PanelController::Instance()->SetRoot(*this);
        }
    }
    void ON_OnPanelEnterFromPre() override { journal_.push_back("open " + Name()); }
    void OP_OnPanelExitToNext() override { journal_.push_back("covered " + Name()); }
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override { journal_.push_back("uncovered " + Name()); }
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override { journal_.push_back("close " + Name()); }

    // A panel of that type on a new object.
    static TestPanel& Make(engine::World& world, zereziv::PanelType type, std::vector<std::string>& journal) {
        return world.CreateObject(engine::EnumToString(type)).AddComponent<TestPanel>(type, journal);
    }

private:
    std::string Name() const { return engine::EnumToString(type_); }

    zereziv::PanelType type_;
    std::vector<std::string>& journal_;
};

// The types on the panel stack, bottom first.
inline std::vector<zereziv::PanelType> StackTypes() {
    std::vector<zereziv::PanelType> types;
    for (const auto& panel : zereziv::DataManager::Instance()->PanelStack()) {
        types.push_back(panel->MyType());
    }
    return types;
}

} // namespace boottest
