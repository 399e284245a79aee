#pragma once

#include "tests/fuzz/Mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::fuzz {

// Inputs per target group in every run, in shards that run as tests of their own, so that the groups'
// shards can run side by side.
inline constexpr int kInputsPerGroup = 100000;
inline constexpr int kShards = 4;
inline constexpr int kInputsPerShard = kInputsPerGroup / kShards;
// An input that takes longer than this has hung. The readers take well under a millisecond on a small
// input, but an edit that copies subtrees can make a scene of a megabyte, which the sanitizer build takes
// seconds to build on a busy machine; so the bound grows with the input's size.
inline constexpr double kHangSeconds = 5.0;
inline constexpr double kHangSecondsPerMebibyte = 20.0;

inline double HangSecondsFor(std::size_t inputBytes) {
    return kHangSeconds + kHangSecondsPerMebibyte * static_cast<double>(inputBytes) / (1024.0 * 1024.0);
}

// How a reader ended on one input: with a value, or with a failure it reported. fault names a broken
// promise of the reader (a failure without its reason, a value that does not write back); empty when
// there is none.
struct Ending {
    bool value = false;
    std::string fault;
};

// The input as a test message: its first bytes, the ones that are not printable ASCII as \xNN.
inline std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 400)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return text.size() > 400 ? shown + "... (" + std::to_string(text.size()) + " bytes)" : shown;
}

// One golden input of a target: what the game is given when nothing goes wrong.
struct Golden {
    std::string name;
    std::string text;
};

// Feeds a shard's inputs (kInputsPerShard unless told), each edit(mutator, golden text) of a golden picked at
// random, to read(golden index, text), and checks that every one ends with a value or a failure in time, that
// both endings occur, and that no reader breaks a promise. Prints the counts and the time taken.
template <class Edit, class Read>
void RunShard(const char* group, std::uint64_t seed, int shard, const std::vector<Golden>& goldens,
              Edit&& edit, Read&& read, int inputs = kInputsPerShard) {
    using Clock = std::chrono::steady_clock;
    Mutator mutator(seed * kShards + static_cast<std::uint64_t>(shard));
    int values = 0;
    int failures = 0;
    int faults = 0;
    double slowest = 0.0;
    const auto start = Clock::now();
    for (int n = 0; n < inputs; ++n) {
        const std::size_t index = mutator.Below(goldens.size());
        const std::string& name = goldens[index].name;
        const std::string text = edit(mutator, goldens[index].text);
        const auto before = Clock::now();
        const Ending ending = read(index, text);
        const double seconds = std::chrono::duration<double>(Clock::now() - before).count();
        slowest = std::max(slowest, seconds);
        (ending.value ? values : failures) += 1;
        if (!ending.fault.empty() && ++faults <= 5) {
            ADD_FAILURE() << group << " " << name << ": " << ending.fault << "\n  input: " << Printable(text);
        }
        if (seconds > HangSecondsFor(text.size())) {
            ADD_FAILURE() << group << " " << name << ": " << seconds << " s for one input\n  input: "
                          << Printable(text);
        }
    }
    const double total = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%s, shard %d of %d: %d mutated inputs, %d values, %d failures, %d faults; %.1f s, slowest input "
                "%.1f ms\n",
                group, shard + 1, kShards, inputs, values, failures, faults, total, slowest * 1000.0);
    EXPECT_EQ(faults, 0) << group;
    EXPECT_GT(values, inputs / 20) << group << ": the golden inputs and mild edits give values";
    EXPECT_GT(failures, inputs / 20) << group << ": broken inputs are refused";
}

} // namespace zereziv::fuzz
