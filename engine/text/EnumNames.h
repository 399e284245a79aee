#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E> struct EnumName {
    E value;
    std::string_view name;
};

} // namespace engine

// Declares the one name table of an enum; use it once, beside the enum and in
// the same namespace (argument-dependent lookup finds it there):
//   ZZ_ENUM_NAMES(AdsType, {AdsType::Reward, "Reward"}, {AdsType::Banner, "横幅"})
// Names are exact texts; a value may be left without a name.
#define ZZ_ENUM_NAMES(EnumType, ...)                                                                          \
    [[maybe_unused]] constexpr auto ZzEnumNameTable(EnumType) {                                               \
        return std::to_array<::engine::EnumName<EnumType>>({__VA_ARGS__});                                    \
    }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { ZzEnumNameTable(value); };

template <NamedEnum E> std::span<const EnumName<E>> EnumNames() {
    static constexpr auto table = ZzEnumNameTable(E{});
    return table;
}

// The member name of a value; none when the table does not name it.
template <NamedEnum E> std::optional<std::string_view> EnumNameOf(E value) {
    for (const EnumName<E>& entry : EnumNames<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

// The member name, or the decimal digits of a value without one.
template <NamedEnum E> std::string EnumToString(E value) {
    if (const auto name = EnumNameOf(value)) {
        return std::string(*name);
    }
    // Unary plus widens a char-sized underlying type to a number.
    return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

// The value whose name is exactly this text.
template <NamedEnum E> std::optional<E> TryParseEnum(std::string_view text) {
    for (const EnumName<E>& entry : EnumNames<E>()) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace engine
