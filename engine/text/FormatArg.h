#pragma once

#include "engine/text/BigInteger.h"
#include "engine/text/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

template <class T>
concept FormatIntegral = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

// One argument of a composite format, held by view: it lives only for the
// duration of the Format call that made it.
class FormatArg {
public:
    template <FormatIntegral T> FormatArg(T value) : value_(ToInteger(value)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}
    // A null pointer formats as empty text.
    FormatArg(const char* value) : value_(value == nullptr ? std::string_view() : std::string_view(value)) {}
    FormatArg(const BigInteger& value) : value_(&value) {}
    template <NamedEnum E>
    FormatArg(E value) : value_(Enum{ToInteger(static_cast<std::underlying_type_t<E>>(value)), EnumNameOf(value)}) {}

    // The argument's text under the format text of an item (after its ":").
    // Texts, characters and bools ignore it; enums take "G" or "D"; numbers
    // take the standard number formats. Throws FormatException otherwise.
    std::string ToText(std::string_view format) const;

private:
    struct Integer {
        bool negative;
        std::uint64_t magnitude;
    };
    struct Enum {
        Integer value;
        std::optional<std::string_view> name;
    };

    template <std::integral T> static Integer ToInteger(T value) {
        if constexpr (std::is_signed_v<T>) {
            const auto wide = static_cast<std::int64_t>(value);
            return {wide < 0, wide < 0 ? 0U - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide)};
        } else {
            return {false, static_cast<std::uint64_t>(value)};
        }
    }

    static std::string IntegerText(const Integer& value, std::string_view format);

    std::variant<Integer, bool, char, float, double, std::string_view, const BigInteger*, Enum> value_;
};

} // namespace engine
