#pragma once

#include "core/SingleTon.h"
#include "engine/text/BigInteger.h"

#include <string>
#include <string_view>

namespace zereziv {

// Typed access to the stored preferences of the merge game; big integers are kept as decimal text.
class Qam_PrefsData : public SingleTon<Qam_PrefsData> {
public:
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetBigInt(std::string_view key, const engine::BigInteger& value);
    // The stored text, else the default text, as a decimal big integer; a stored text that does not read
    // gives the default (one log line).
    engine::BigInteger GetBigInt(std::string_view key, std::string_view defaultValue) const;
    void Delete(std::string_view key);
};

} // namespace zereziv
