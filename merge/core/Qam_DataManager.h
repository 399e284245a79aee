#pragma once

#include "core/SingleTon.h"
#include "engine/scene/Object.h"
#include "merge/core/PanelBase.h"
#include "merge/core/Qam_GameData.h"
#include "merge/core/Qam_PanelType.h"
#include "merge/core/SceneObjectPools.h"

#include <map>
#include <string>
#include <vector>

namespace zereziv {

// The merge game's data store; the dress-up game reaches it only to read the game data.
class Qam_DataManager : public SingleTon<Qam_DataManager> {
public:
    // The one game data object, made on the first read.
    Qam_GameData& GameData() { return gameData_; }

    // The registered panels by type, and the open ones with the main panel at the bottom.
    std::map<Qam_PanelType, engine::Ref<Qam_Cat::PanelBase>>& PanelDic() { return panelDic_; }
    std::vector<engine::Ref<Qam_Cat::PanelBase>>& PanelStack() { return panelStack_; }

    // The unit mark of each power of 1000.
    std::map<int, std::string>& WeightTable() { return weightTable_; }

    // The scene's pool of reusable objects.
    SceneObjectPools& GamePool() { return gamePool_; }

private:
    Qam_GameData gameData_;
    std::map<Qam_PanelType, engine::Ref<Qam_Cat::PanelBase>> panelDic_;
    std::vector<engine::Ref<Qam_Cat::PanelBase>> panelStack_;
    std::map<int, std::string> weightTable_;
    SceneObjectPools gamePool_;
};

} // namespace zereziv
