/*
 * Feeds mutated golden replies to the JSON reader of their own record type and checks how each
 * reading ends. RunShard draws a golden's index, and that index also selects the reader.
 */
#include "tests/fuzz/FuzzRun.h"
#include "tests/net/messages/GoldenReplies.h"

#include "engine/io/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zereziv::fuzz {
namespace {

// The game's reading of a reply (engine::json::FromJson, as PassedReply does): a value, which writes and
// reads back the same, or a failure that says why.
template <class Reply> Ending ReadReply(const std::string& text) {
    const auto reply = engine::json::FromJson<Reply>(text);
    if (!reply) {
        return {false, reply.Error().empty() ? "a failure without its reason" : ""};
    }
    const std::string written = engine::json::ToJson(reply.Value());
    // The second writing is compared with the first, not with the input, whose spacing may differ
    // from what ToJson writes.
    const auto again = engine::json::FromJson<Reply>(written);
    if (!again || engine::json::ToJson(again.Value()) != written) {
        return {true, "the value read does not read back: " + Printable(written)};
    }
    return {true, ""};
}

class ReplyFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(ReplyFuzzTest, EveryReplyRecordEndsInAValueOrAFailureOnMutatedReplies) {
    std::vector<Golden> goldens;
    std::vector<Ending (*)(const std::string&)> readers;
    // Filling both lists in one call keeps each reader at its golden's index.
    auto add = [&]<class Reply>(const char* record, std::string_view text) {
        goldens.push_back({record, std::string(text)});
        readers.push_back(&ReadReply<Reply>);
    };
    testing::ForEachGoldenReply(add);
    // Reply can't be deduced from the arguments, so the call names it.
    add.operator()<BackMsg::Login>("Login", testing::kAccount);
    // Shard 2 seeds its mutator with 16001 * 4 + 2 = 64006, so its inputs repeat on every run.
    RunShard(
        "replies", 16001, GetParam(), goldens, [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t index, const std::string& text) { return readers[index](text); });
}

INSTANTIATE_TEST_SUITE_P(Shards, ReplyFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
