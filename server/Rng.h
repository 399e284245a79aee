#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace zereziv::server {

// The seeded source of gameplay randomness (draws, prizes), so that a run can be repeated from its seed.
// Safe to share between request threads.
class Rng {
public:
    explicit Rng(std::uint64_t seed);

    std::uint64_t Seed() const;
    // Starts the sequence of that seed again.
    void Reseed(std::uint64_t seed);
    // Uniform in [lowest, highest], the same sequence for the same seed on every platform.
    std::int64_t Between(std::int64_t lowest, std::int64_t highest);

private:
    std::uint64_t seed_;
    mutable std::mutex mutex_;
    std::mt19937_64 engine_;
};

} // namespace zereziv::server
