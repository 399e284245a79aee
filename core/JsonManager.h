#pragma once

#include "core/Listeners.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv {

// The dress-up scene's table loader and keeper of the local room saves. Before its first frame it reads
// every configuration table into the data store, one after another, builds the room and suit cells,
// reads room save 1 and then broadcasts `DataLoaded`.
class JsonManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<JsonManager> instance;

    // The folder of the room saves: the persistent data folder followed by "/BodyJsonSave".
    std::string jsonSavePath;
    // Room save 1 as read at the end of the table load.
    std::vector<RoomJsonObject> RoomDefualt;

    static std::string JsonSavePath();

    void Awake() override;
    void Start() override;

    // The records of room save id; false, with list empty, when the folder or the file is missing or
    // the file does not read.
    bool ReadRoomItemJson(int id, std::vector<RoomJsonObject>& list);
    // The default room shipped in the resources ("RoomSaveInit").
    std::vector<RoomJsonObject> DefualtRoom();
    // Writes list as room save 1.
    void WriteDefualtRoom(const std::vector<RoomJsonObject>& list);
    // Lays out a room in the room scene.
    engine::Routine UpdateDefualt(std::vector<RoomJsonObject> list);

    // A suit, or an outfit item, became the player's.
    void WriteTaoJson(const std::shared_ptr<SuitJsonObject>& taojsonItem);
    void WriteBodyBuyItem(const std::shared_ptr<BodyJsonObject>& bodyjsonItem);
    // The suits of the login reply's list, ids joined by '#': the suits found, in list order; no list at
    // all for the empty text. Pieces that are not decimal numbers or not suit ids are skipped.
    std::optional<std::vector<std::shared_ptr<SuitJsonObject>>> ConvertSuitObject(std::string_view str);

    // After the login: puts the doll into the first suit.
    void Init();

private:
    engine::Routine LoadTables();
    // Step 10 of the load, which runs without waiting after the room table.
    void BuildCellsAndSaves();
    void WriteRoomFile(int id, const std::vector<RoomJsonObject>& list);
    std::string RoomFile(int id) const;
    // Presses the first cell of the suit grid, when the scene has one.
    void PressFirstSuitCell(std::string_view when);

    std::shared_ptr<engine::ResourceRequest<engine::TextAsset>> pending_;
    Listeners listeners_;
};

} // namespace zereziv
