/*
 * Feeds mutated room saves to JsonManager's reader and checks that each ends in rows that survive
 * being written and read again, or in an empty list with exactly one more error logged. The
 * starting texts are the save the manager writes itself and the shipped default room. One world
 * and one manager serve all inputs of a shard, so each input overwrites the same slot file and
 * errors are judged by the change in their count.
 */
#include "tests/fuzz/FuzzRun.h"

#include "core/JsonManager.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/io/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

// The slot the inputs are written to; slot 1 stays as the manager made it.
constexpr int kSlot = 2;

class RoomSaveFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(RoomSaveFuzzTest, TheRoomSaveReaderEndsInARoomOrAReportedFailureOnMutatedSaves) {
    zereziv::testing::DropManagers();
    {
        engine::testing::TestWorld test(zereziv::testing::GameSession::GameOptions());
        auto& manager = test.world().CreateObject("JsonManager").AddComponent<JsonManager>();
        const auto saved = engine::File::ReadAllText(manager.jsonSavePath + "/RoomSave1.json");
        ASSERT_TRUE(saved) << "the manager writes room save 1 from the default room";
        const auto shipped = engine::File::ReadAllText(std::string(ZZ_RESOURCES_DIR) + "/RoomSaveInit.txt");
        ASSERT_TRUE(shipped);
        const std::vector<Golden> goldens = {{"room save 1", *saved}, {"the default room", *shipped}};
        const std::string file = manager.jsonSavePath + "/RoomSave" + std::to_string(kSlot) + ".json";
        RunShard(
            "room saves", 16004, GetParam(), goldens,
            [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
            [&](std::size_t, const std::string& text) -> Ending {
                // The stream is a temporary, so the file is flushed and closed when this statement
                // ends, before the reader opens it. Binary mode keeps newlines in the mutated text
                // as they are.
                std::ofstream(file, std::ios::binary) << text;
                // Starts with three rows so that a failed read which leaves its output untouched
                // is caught: the list must be empty afterwards.
                std::vector<RoomJsonObject> room(3);
                const std::size_t errors = engine::Debug::Count(engine::LogLevel::Error);
                if (!manager.ReadRoomItemJson(kSlot, room)) {
                    const bool told = engine::Debug::Count(engine::LogLevel::Error) == errors + 1;
                    return {false, !room.empty() ? "a failed read keeps items"
                                   : !told       ? "a failed read without one error line"
                                                 : ""};
                }
                // The result is compared with its own second writing, not with the input, because
                // a mutated text may hold the same rows in another layout.
                const std::string written = engine::json::ToJson(room);
                const auto again = engine::json::FromJson<std::vector<RoomJsonObject>>(written);
                if (!again || engine::json::ToJson(again.Value()) != written) {
                    return {true, "the room read does not write back: " + Printable(written)};
                }
                return {true, ""};
            });
        engine::Debug::ClearJournal();
    }
    zereziv::testing::DropManagers();
}

INSTANTIATE_TEST_SUITE_P(Shards, RoomSaveFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
