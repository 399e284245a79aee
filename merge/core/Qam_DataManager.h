#pragma once

#include "core/SingleTon.h"
#include "engine/scene/Object.h"
#include "merge/core/PanelBase.h"
#include "merge/core/Qam_AchieveObject.h"
#include "merge/core/Qam_BallItemData.h"
#include "merge/core/Qam_BallObject.h"
#include "merge/core/Qam_GameData.h"
#include "merge/core/Qam_LVObject.h"
#include "merge/core/Qam_PanelType.h"
#include "merge/core/Qam_Privilege.h"
#include "merge/core/Qam_SigninObject.h"
#include "merge/core/Qam_TimePropObj.h"
#include "merge/core/Qam_TurnObejct.h"
#include "merge/core/SceneObjectPools.h"

#include <map>
#include <string>
#include <vector>

namespace zereziv {

// The merge game's store of what is not a stored preference: the tables, the language texts, the game
// data, the panels and the pool. It lives with the merge scene; the dress-up game reaches it only to read
// the game data.
class Qam_DataManager : public SingleTon<Qam_DataManager> {
public:
    // The tables by their keys, or in table order.
    std::map<int, Qam_LVObject> LvTable;
    std::map<int, Qam_BallObject> BallTable;
    std::map<int, std::string> LanguageDict;
    std::vector<Qam_Privilege> PrivilegeList;
    std::map<int, Qam_SigninObject> SigninDict;
    std::map<int, Qam_TurnObejct> TurnDict;
    std::map<int, Qam_TimePropObj> TimePropTable;
    std::vector<Qam_AchieveObject> AchieveTable;
    // Makes since the last free-upgrade offer.
    int compound = 0;
    // Seconds away handed to the offline panel.
    int ExitTime = 0;

    // The one game data object, made on the first read.
    Qam_GameData& GameData() { return gameData_; }

    // The board store of the 12 cells, made on the first read.
    Qam_BallItemData& BallDatas() { return ballDatas_; }

    // The registered panels by type, and the open ones with the main panel at the bottom.
    std::map<Qam_PanelType, engine::Ref<Qam_Cat::PanelBase>>& PanelDic() { return panelDic_; }
    std::vector<engine::Ref<Qam_Cat::PanelBase>>& PanelStack() { return panelStack_; }

    // The unit mark of each power of 1000.
    std::map<int, std::string>& WeightTable() { return weightTable_; }

    // The scene's pool of reusable objects.
    SceneObjectPools& GamePool() { return gamePool_; }

private:
    Qam_GameData gameData_;
    Qam_BallItemData ballDatas_;
    std::map<Qam_PanelType, engine::Ref<Qam_Cat::PanelBase>> panelDic_;
    std::vector<engine::Ref<Qam_Cat::PanelBase>> panelStack_;
    std::map<int, std::string> weightTable_;
    SceneObjectPools gamePool_;
};

} // namespace zereziv
