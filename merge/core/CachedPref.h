#pragma once

#include "engine/text/BigInteger.h"
#include "merge/core/Qam_PrefsData.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace zereziv {

// One stored preference of the merge game with its default, read from the store once and then kept.
// Writes go to the cache and the store separately, so that each setter keeps its own order.
template <class T> class CachedPref {
public:
    CachedPref(const char* key, T defaultValue) : key_(key), default_(std::move(defaultValue)) {}

    const char* Key() const { return key_; }

    const T& Read() {
        if (!cache_) {
            cache_ = Load();
        }
        return *cache_;
    }
    void Keep(T value) { cache_ = std::move(value); }
    void Store(const T& value) const {
        const auto prefs = Qam_PrefsData::Instance();
        if constexpr (std::is_same_v<T, int>) {
            prefs->SetInt(key_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            prefs->SetFloat(key_, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            prefs->SetString(key_, value);
        } else {
            static_assert(std::is_same_v<T, engine::BigInteger>);
            prefs->SetBigInt(key_, value);
        }
    }

private:
    T Load() const {
        const auto prefs = Qam_PrefsData::Instance();
        if constexpr (std::is_same_v<T, int>) {
            return prefs->GetInt(key_, default_);
        } else if constexpr (std::is_same_v<T, float>) {
            return prefs->GetFloat(key_, default_);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return prefs->GetString(key_, default_);
        } else {
            return prefs->GetBigInt(key_, default_.ToString());
        }
    }

    const char* key_;
    T default_;
    std::optional<T> cache_;
};

} // namespace zereziv
