/*
 * Wraps OpenSSL's one-shot digest and constant-time comparison, and turns bytes into hexadecimal
 * text.
 */
#include "server/Sha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace zereziv::server {

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    // A failed call or an unexpected length throws, so callers never get a digest that is partly
    // filled.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

std::string Sha256::Hex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first: 0xA7 becomes "a7".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

bool Sha256::Equal(const Digest& a, const Digest& b) {
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace zereziv::server
