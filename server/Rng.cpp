/*
 * Draws repeatable random integers from one seeded engine, with a mutex guarding the seed and the
 * engine together.
 */
#include "server/Rng.h"

#include <limits>
#include <stdexcept>

namespace zereziv::server {

Rng::Rng(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::uint64_t Rng::Seed() const {
    std::lock_guard lock(mutex_);
    return seed_;
}

void Rng::Reseed(std::uint64_t seed) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    engine_.seed(seed);
}

std::int64_t Rng::Between(std::int64_t lowest, std::int64_t highest) {
    if (highest < lowest) {
        throw std::invalid_argument("empty range");
    }
    // Unsigned arithmetic keeps wide ranges from overflowing: [-2, 3] gives 6, and the full 64-bit
    // range wraps to 0, where any word will do.
    const auto span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest) + 1;
    std::lock_guard lock(mutex_);
    if (span == 0) {
        return static_cast<std::int64_t>(engine_());
    }
    // The standard distributions differ between libraries; plain rejection does not.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t word = engine_();
    // limit is a multiple of span; words from there up are redrawn, as they would favour the low
    // remainders.
    while (word >= limit) {
        word = engine_();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + word % span);
}

} // namespace zereziv::server
