/*
 * Draws bytes from OpenSSL and shapes them into hexadecimal tokens, 64-bit words and evenly spread
 * integers; a failed draw throws, so no caller gets the zeroed buffer as a result.
 */
#include "server/SecureRandom.h"

#include "server/Sha256.h"

#include <openssl/rand.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace zereziv::server {

namespace {

void Fill(std::uint8_t* bytes, int count) {
    if (RAND_bytes(bytes, count) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
}

} // namespace

std::string SecureRandom::Token() {
    std::array<std::uint8_t, 16> bytes{};
    Fill(bytes.data(), static_cast<int>(bytes.size()));
    return Sha256::Hex(bytes.data(), bytes.size());
}

std::uint64_t SecureRandom::Word() {
    std::array<std::uint8_t, 8> bytes{};
    Fill(bytes.data(), static_cast<int>(bytes.size()));
    std::uint64_t word = 0;
    for (auto byte : bytes) {
        word = (word << 8) | byte;
    }
    return word;
}

std::int64_t SecureRandom::Between(std::int64_t lowest, std::int64_t highest) {
    if (highest < lowest) {
        throw std::invalid_argument("empty range");
    }
    // Unsigned arithmetic avoids signed overflow for distant bounds. The full 64-bit range wraps
    // to 0, which would make the modulo below divide by zero.
    const auto span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest) + 1;
    if (span == 0) {
        return static_cast<std::int64_t>(Word());
    }
    // Rejection keeps every value equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    // For 1 to 6 the span is 6 and the limit 2^64 - 4: the top four words are drawn again.
    std::uint64_t word = Word();
    while (word >= limit) {
        word = Word();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + word % span);
}

} // namespace zereziv::server
