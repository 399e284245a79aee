/*
 * Fills the shared DataManager from the game's tables and keeps the room save files. Awake makes
 * sure room save 1 is readable, then Start runs a coroutine that loads the tables one after
 * another, builds the room and suit cells, reads the save back and finally broadcasts DataLoaded.
 * Listeners of that event can therefore count on the load sequence having run. The first suit cell
 * is pressed both after the table load and on NetDataLoaded, since either may come when the cells
 * are not there yet.
 */
#include "core/JsonManager.h"

#include "core/Unbuilt.h"

#include "core/AssetsManager.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/GameLanguage.h"
#include "core/PlayerManager.h"
#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/files/Directory.h"
#include "engine/io/files/File.h"
#include "engine/io/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "net/messages/BackMsgCode.h"
#include "zereziv/records/Country.h"
#include "zereziv/records/Global.h"
#include "zereziv/records/GreenSign.h"
#include "zereziv/records/Language.h"
#include "zereziv/records/LikeReward.h"
#include "zereziv/records/LoadingTip.h"
#include "zereziv/records/Pay.h"
#include "zereziv/records/Sign.h"
#include "zereziv/records/SpecialSuit.h"
#include "zereziv/records/UnlockGrid.h"
#include "zereziv/records/ZerezivObj.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace zereziv {

namespace {

constexpr std::string_view kEnglish = "English";

// Lines and Array differ only in the format they hand to the reader, so each table must be opened
// with the one that fits its file.
TableReader Lines(std::string table) {
    return TableReader(engine::World::Current().resources(), std::move(table), TableReader::Format::Lines);
}

TableReader Array(std::string table) {
    return TableReader(engine::World::Current().resources(), std::move(table), TableReader::Format::Array);
}

template <class Row> using Entry = TableReader::Entry<Row>;

// A whole decimal number of 32 bits, or nothing.
std::optional<std::int32_t> DecimalNumber(std::string_view piece) {
    std::int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The whole piece has to be consumed: "12a" stops at the "a" and is refused, as are an empty
    // piece, a leading space and 3000000000, which overflows 32 bits. A minus sign is accepted.
    if (piece.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string JsonManager::JsonSavePath() {
    return engine::Application::persistentDataPath() + "/BodyJsonSave";
}

void JsonManager::Awake() {
    instance = this;
    // Has to be set before the read below, because RoomFile builds its path from it.
    jsonSavePath = JsonSavePath();
    std::vector<RoomJsonObject> saved;
    // The rows read here are dropped; only success matters. A missing or unreadable save 1 is
    // replaced by the default room, so the later read in BuildCellsAndSaves has a file to find.
    if (!ReadRoomItemJson(1, saved)) {
        WriteDefualtRoom(DefualtRoom());
    }
    listeners_.Add(EventType::NetDataLoaded, CallBack<>(this, &JsonManager::Init));
}

void JsonManager::Start() {
    StartCoroutine(LoadTables());
}

engine::Routine JsonManager::LoadTables() {
    const std::string language = GameLanguage::Choose();

    TableReader codes = Lines("code_" + language);
    // The running request is kept in a member, which each following load replaces once its own
    // turn comes.
    pending_ = codes.LoadAsync();
    co_await engine::WaitFor(pending_);
    // A language without its own table falls back to English. The second test avoids asking for
    // the English table twice, and the reader is replaced together with the request so that the
    // rows are read by the reader of the table they came from.
    if (!pending_->asset() && language != kEnglish) {
        codes = Lines("code_English");
        pending_ = codes.LoadAsync();
        co_await engine::WaitFor(pending_);
    }
    codes.Fill<BackMsg::Code>(pending_->asset(), [&](const Entry<BackMsg::Code>& row) {
        return codes.Add(DataManager::Instance()->codeStatusDic, row, row.value.Number, row.value.text);
    });

    TableReader texts = Lines("language_" + language);
    pending_ = texts.LoadAsync();
    co_await engine::WaitFor(pending_);
    if (!pending_->asset() && language != kEnglish) {
        texts = Lines("language_English");
        pending_ = texts.LoadAsync();
        co_await engine::WaitFor(pending_);
    }
    texts.Fill<Language>(pending_->asset(), [&](const Entry<Language>& row) {
        return texts.Add(DataManager::Instance()->languageDic, row, row.value.Number, row.value.text);
    });

    const TableReader countries = Lines("language");
    pending_ = countries.LoadAsync();
    co_await engine::WaitFor(pending_);
    countries.Fill<Country>(pending_->asset(), [&](const Entry<Country>& row) {
        return countries.Add(DataManager::Instance()->countryDic, row, row.value.country, row.value);
    });

    const TableReader globals = Lines("global");
    pending_ = globals.LoadAsync();
    co_await engine::WaitFor(pending_);
    globals.Fill<Global>(pending_->asset(), [&](const Entry<Global>& row) {
        return globals.Add(DataManager::Instance()->globalDic, row, row.value.key, row.value);
    });

    const TableReader pays = Lines("total_pay");
    pending_ = pays.LoadAsync();
    co_await engine::WaitFor(pending_);
    pays.Fill<Pay>(pending_->asset(), [](const Entry<Pay>& row) {
        // Pay rows go into a list, in table order and without a key, so repeated rows are all
        // kept.
        DataManager::Instance()->payList.push_back(row.value);
        return true;
    });

    const TableReader signs = Lines("sign_in");
    pending_ = signs.LoadAsync();
    co_await engine::WaitFor(pending_);
    signs.Fill<Sign>(pending_->asset(), [&](const Entry<Sign>& row) {
        return signs.Add(DataManager::Instance()->signDic, row, row.value.day, row.value);
    });

    const TableReader likeRewards = Lines("likedrewad");
    pending_ = likeRewards.LoadAsync();
    co_await engine::WaitFor(pending_);
    likeRewards.Fill<LikeReward>(pending_->asset(), [](const Entry<LikeReward>& row) {
        DataManager::Instance()->likeRewardList.push_back(row.value);
        return true;
    });

    const TableReader greenSigns = Lines("firstsign_in");
    pending_ = greenSigns.LoadAsync();
    co_await engine::WaitFor(pending_);
    greenSigns.Fill<GreenSign>(pending_->asset(), [&](const Entry<GreenSign>& row) {
        return greenSigns.Add(DataManager::Instance()->greenSignDic, row, row.value.day, row.value);
    });
    const TableReader tips = Lines("tips");
    // This table is loaded in one blocking call, without a co_await, and only the id of each row
    // is kept.
    tips.Fill<LoadingTip>(tips.Load(), [](const Entry<LoadingTip>& row) {
        DataManager::Instance()->tipsID.push_back(row.value.tipsID);
        return true;
    });

    const TableReader bodies = Lines("total_zereziv");
    pending_ = bodies.LoadAsync();
    co_await engine::WaitFor(pending_);
    bodies.Fill<BodyJsonObject>(pending_->asset(), [&](const Entry<BodyJsonObject>& row) {
        auto data = DataManager::Instance();
        auto body = std::make_shared<BodyJsonObject>(row.value);
        // A row the keyed table does not accept is left out of the type list too, which keeps the
        // two in step. Both hold the same shared object, so a change made through one is seen
        // through the other.
        if (!bodies.Add(data->BodyJson(), row, body->zerezivID, body)) {
            return false;
        }
        data->BodyTypeDic()[body->BigEquipTypeID].push_back(body);
        return true;
    });

    const TableReader rooms = Lines("total_room");
    pending_ = rooms.LoadAsync();
    co_await engine::WaitFor(pending_);
    // Keeps the accepted rows in table order, so that cells are made in that order and only after
    // the whole table has been read.
    std::vector<std::shared_ptr<RoomJsonObject>> roomRows;
    rooms.Fill<RoomJsonObject>(pending_->asset(), [&](const Entry<RoomJsonObject>& row) {
        auto room = std::make_shared<RoomJsonObject>(row.value);
        if (!rooms.Add(DataManager::Instance()->RoomJson(), row, room->zerezivId, room)) {
            return false;
        }
        roomRows.push_back(std::move(room));
        return true;
    });
    // Lets go of the last request before the cells are built.
    pending_.reset();
    for (const auto& room : roomRows) {
        AssetsManager::Instance()->CreateSmallItem(room, false);
    }
    // Comes before the broadcast so that the suits, grids and saved room are in place when
    // listeners run; one frame passes in between.
    BuildCellsAndSaves();
    co_await engine::NextFrame{};

    EventCenter::Broadcast(EventType::DataLoaded);
    engine::Debug::Log("JsonManager: DataLoaded broadcast");
}

// Loads its three tables with blocking calls, so everything here happens within a single step of
// LoadTables.
void JsonManager::BuildCellsAndSaves() {
    const TableReader suits = Array("total_suit");
    std::vector<std::shared_ptr<SuitJsonObject>> suitRows;
    suits.Fill<SuitJsonObject>(suits.Load(), [&](const Entry<SuitJsonObject>& row) {
        auto suit = std::make_shared<SuitJsonObject>(row.value);
        if (!suits.Add(DataManager::Instance()->TaoJson(), row, suit->packageId, suit)) {
            return false;
        }
        suitRows.push_back(std::move(suit));
        return true;
    });
    // The cells are made after all suits have been stored, so building one can look up any other
    // suit.
    for (const auto& suit : suitRows) {
        auto cell = AssetsManager::Instance()->CreateSmallItem(suit);
        // Only a cell that was built is shown in the shop.
        if (suit->iswish && cell) {
            DataManager::Instance()->AllShowSuit.emplace(suit->packageId, cell);
        }
    }
    // Has to follow the loop above, which makes the suit cells.
    PressFirstSuitCell("after the table load");

    const TableReader grids = Array("bag_unlock");
    grids.Fill<UnlockGrid>(grids.Load(), [](const Entry<UnlockGrid>& row) {
        // Role rows go to the body grids and every other type to the room grids.
        auto data = DataManager::Instance();
        (row.value.type == ZerezivObj::Role ? data->BodyGridList : data->RoomGridList).push_back(row.value);
        return true;
    });

    const TableReader specialSuits = Array("specialsuit");
    specialSuits.Fill<SpecialSuit>(specialSuits.Load(), [&](const Entry<SpecialSuit>& row) {
        return specialSuits.Add(DataManager::Instance()->SpecialsuitList, row, row.value.id, row.value);
    });

    // If the read fails the list is left empty, and the log below then reports 0 items.
    ReadRoomItemJson(1, RoomDefualt);
    engine::Debug::Log("JsonManager: room save 1 read: " + std::to_string(RoomDefualt.size()) + " items");
    StartCoroutine(UpdateDefualt(RoomDefualt));
}

std::string JsonManager::RoomFile(int id) const {
    // Id 2 gives "RoomSave2.json" inside the save folder.
    return jsonSavePath + "/RoomSave" + std::to_string(id) + ".json";
}

// Returns true only if the file was read and parsed, and leaves the list empty on every failure. A
// valid file with no items also gives an empty list but returns true, so callers must use the
// result to tell an empty room from a missing one.
bool JsonManager::ReadRoomItemJson(int id, std::vector<RoomJsonObject>& list) {
    list.clear();
    const std::string file = RoomFile(id);
    if (!engine::Directory::Exists(jsonSavePath) || !engine::File::Exists(file)) {
        return false;
    }
    const auto text = engine::File::ReadAllText(file);
    if (!text) {
        return false;
    }
    auto records = engine::json::FromJson<std::vector<RoomJsonObject>>(*text);
    if (!records) {
        // Only a file that exists but cannot be parsed is logged as an error; a missing save is
        // the normal state of a first start and stays silent.
        engine::Debug::LogError("JsonManager: room save " + std::to_string(id) + " does not read (" +
                                records.Error() + ")");
        return false;
    }
    list = std::move(records).Value();
    return true;
}

std::vector<RoomJsonObject> JsonManager::DefualtRoom() {
    std::vector<RoomJsonObject> room;
    const TableReader defaults = Array("RoomSaveInit");
    defaults.Fill<RoomJsonObject>(defaults.Load(), [&](const Entry<RoomJsonObject>& row) {
        room.push_back(row.value);
        return true;
    });
    return room;
}

void JsonManager::WriteDefualtRoom(const std::vector<RoomJsonObject>& list) {
    // The default room takes slot 1, the same slot that Awake checks and BuildCellsAndSaves reads.
    WriteRoomFile(1, list);
}

void JsonManager::WriteRoomFile(int id, const std::vector<RoomJsonObject>& list) {
    // The folder is created on first use; if that fails, nothing is written and the caller is not
    // told.
    if (!engine::Directory::Exists(jsonSavePath) && !engine::Directory::CreateDirectory(jsonSavePath)) {
        return;
    }
    // The file is replaced as a whole, so a save that is cut short leaves the previous room.
    engine::File::WriteAllText(RoomFile(id), engine::json::ToJson(list));
}

engine::Routine JsonManager::UpdateDefualt(std::vector<RoomJsonObject> /*list*/) {
    NotBuiltYet(Unbuilt::RoomItems, "placing the room's items");
    co_return;
}

void JsonManager::WriteTaoJson(const std::shared_ptr<SuitJsonObject>& taojsonItem) {
    // Adds to the list in memory only: no file is written, and a suit passed twice is listed
    // twice.
    DataManager::Instance()->AlreadyTao().push_back(taojsonItem);
}

void JsonManager::WriteBodyBuyItem(const std::shared_ptr<BodyJsonObject>& bodyjsonItem) {
    DataManager::Instance()->AlreadyBody().push_back(bodyjsonItem);
}

// Turns a list of suit ids separated by "#" into the loaded suits, in the order given and with
// repeats kept. Empty text gives no value at all, while text without a known id gives an empty
// list. Pieces that are not numbers and ids missing from the table are skipped, so it depends on
// the suit table having been loaded.
std::optional<std::vector<std::shared_ptr<SuitJsonObject>>>
JsonManager::ConvertSuitObject(std::string_view str) {
    if (str.empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<SuitJsonObject>> suits;
    auto& taoJson = DataManager::Instance()->TaoJson();
    std::size_t start = 0;
    // For "12##7" the pieces are "12", an empty one that is skipped, and "7". The last search
    // finds no "#", so end becomes the length 5 and start becomes 6, which ends the loop. Start
    // may equal the length after a trailing "#", where substr still gives a valid empty piece.
    while (start <= str.size()) {
        const std::size_t end = std::min(str.find('#', start), str.size());
        if (const auto id = DecimalNumber(str.substr(start, end - start))) {
            if (const auto found = taoJson.find(*id); found != taoJson.end()) {
                suits.push_back(found->second);
            }
        }
        start = end + 1;
    }
    return suits;
}

// Covers the case where the table load finished before the login data arrived; the press is made
// again then.
void JsonManager::Init() {
    PressFirstSuitCell("after the login");
}

void JsonManager::PressFirstSuitCell(std::string_view when) {
    engine::Transform* grid = nullptr;
    if (auto* player = PlayerManager::Instance.Get()) {
        grid = player->TaoTransform.Get();
    }
    // Without a player, a grid or a child there is nothing to press, so the call only logs; the
    // text in "when" serves that message alone.
    if (grid == nullptr || grid->childCount() == 0) {
        engine::Debug::Log("JsonManager: no suit cell to press " + std::string(when));
        return;
    }
    // Presses the button in code, and a first cell without one is passed over silently.
    if (auto* button = grid->GetChild(0).gameObject().GetComponent<engine::Button>()) {
        button->Press();
    }
}

} // namespace zereziv
