/*
 * Sorts C++ types at compile time into the field kinds that ReadValue and ToJsonValue branch on.
 * Containers and references are recognised by specialised traits, the other kinds by direct type
 * tests. A type that matches no branch ends at kUnmapped, which stops the compilation with a
 * message.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

// A field kept as parsed JSON and written back as it is.
template <class T>
concept JsonValue = std::same_as<T, nlohmann::ordered_json>;

// Fixed-size integers; character types have no number mapping.
template <class T>
concept Integer =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept Real = std::same_as<T, float> || std::same_as<T, double>;

// Mapped through the underlying type, so a number that no enumerator has is still read.
template <class T>
concept Enum = std::is_enum_v<T>;

template <class T> struct ListTraits : std::false_type {};
template <class E, class A> struct ListTraits<std::vector<E, A>> : std::true_type {};

template <class T>
concept List = ListTraits<T>::value;

// Only std::string keys match; a map with integer keys is unmapped. Comparator and allocator are
// free.
template <class T> struct StringMapTraits : std::false_type {};
template <class V, class C, class A>
struct StringMapTraits<std::map<std::string, V, C, A>> : std::true_type {};

template <class T>
concept StringMap = StringMapTraits<T>::value;

// References that may be null: written as null when empty, made afresh when read.
template <class T> struct NullableTraits {};
// Reading makes a new object instead of writing into the one held, so other owners of the old one
// see no change.
template <class E> struct NullableTraits<std::shared_ptr<E>> {
    using Element = E;
    static std::shared_ptr<E> Make(E&& value) { return std::make_shared<E>(std::move(value)); }
};
// Matches the default deleter only.
template <class E> struct NullableTraits<std::unique_ptr<E>> {
    using Element = E;
    static std::unique_ptr<E> Make(E&& value) { return std::make_unique<E>(std::move(value)); }
};
template <class E> struct NullableTraits<std::optional<E>> {
    using Element = E;
    static std::optional<E> Make(E&& value) { return std::optional<E>(std::move(value)); }
};

// The primary NullableTraits has no Element, so for other types this is simply false, not an
// error.
template <class T>
concept Nullable = requires {
    typename NullableTraits<T>::Element;
};

// The kind named in a mapping error: "int16", "uint8", "float".
template <class T> constexpr std::string_view KindName() {
    if constexpr (std::same_as<T, float>) {
        return "float";
    } else if constexpr (std::same_as<T, double>) {
        return "double";
    } else {
        static_assert(Integer<T>);
        constexpr std::string_view signedNames[] = {"int8", "int16", "int32", "int64"};
        constexpr std::string_view unsignedNames[] = {"uint8", "uint16", "uint32", "uint64"};
        // Chosen by size, not by spelling: short has 2 bytes, so index 1 gives "int16", and long
        // is named by its width on the platform.
        constexpr std::size_t index = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : sizeof(T) == 4 ? 2 : 3;
        return std::is_signed_v<T> ? signedNames[index] : unsignedNames[index];
    }
}

// Depends on T so that the static_assert using it fires only when that branch is instantiated.
template <class T> inline constexpr bool kUnmapped = false;

} // namespace engine::json
