#pragma once

#include "core/SingleTon.h"
#include "merge/core/Qam_GameData.h"

namespace zereziv {

// The merge game's data store; the dress-up game reaches it only to read the game data.
class Qam_DataManager : public SingleTon<Qam_DataManager> {
public:
    // The one game data object, made on the first read.
    Qam_GameData& GameData() { return gameData_; }

private:
    Qam_GameData gameData_;
};

} // namespace zereziv
