#pragma once

#include <cstdint>
#include <string>

namespace zereziv::server {

// Unpredictable values from the operating system's generator (OpenSSL RAND_bytes): session tokens,
// player ids and test keys. Never the seeded gameplay generator.
class SecureRandom {
public:
    // 128 bits as 32 lowercase hexadecimal characters.
    static std::string Token();
    // Uniform in [lowest, highest].
    static std::int64_t Between(std::int64_t lowest, std::int64_t highest);
    static std::uint64_t Word();
};

} // namespace zereziv::server
