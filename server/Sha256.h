#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zereziv::server {

// SHA-256 through OpenSSL's EVP interface.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::string_view bytes);
    // Lowercase hexadecimal of any byte string.
    static std::string Hex(const std::uint8_t* bytes, std::size_t count);
    static std::string Hex(const Digest& digest) { return Hex(digest.data(), digest.size()); }
    // Compares two digests in time independent of where they differ.
    static bool Equal(const Digest& a, const Digest& b);
};

} // namespace zereziv::server
