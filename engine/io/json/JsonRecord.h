#pragma once

#include <tuple>

namespace engine::json {

// One mapped field: its JSON key and the member it reads and writes.
template <class R, class M> struct Field {
    const char* name;
    M R::*member;
};

template <class R, class M> constexpr Field<R, M> MakeField(const char* name, M R::*member) {
    return {name, member};
}

// A type declared with ZZ_JSON_RECORD; its field list is found by argument-dependent lookup,
// so the declaration sits next to the type in the type's own namespace.
template <class T>
concept Record = requires(const T* tag) {
    ZzJsonFields(tag);
};

template <Record T> constexpr auto FieldsOf() {
    return ZzJsonFields(static_cast<const T*>(nullptr));
}

} // namespace engine::json

// Expands a field list of up to 342 names, one name per rescan.
#define ZZ_JSON_PARENS ()
#define ZZ_JSON_EXPAND(...) ZZ_JSON_EXPAND4(ZZ_JSON_EXPAND4(ZZ_JSON_EXPAND4(ZZ_JSON_EXPAND4(__VA_ARGS__))))
#define ZZ_JSON_EXPAND4(...) ZZ_JSON_EXPAND3(ZZ_JSON_EXPAND3(ZZ_JSON_EXPAND3(ZZ_JSON_EXPAND3(__VA_ARGS__))))
#define ZZ_JSON_EXPAND3(...) ZZ_JSON_EXPAND2(ZZ_JSON_EXPAND2(ZZ_JSON_EXPAND2(ZZ_JSON_EXPAND2(__VA_ARGS__))))
#define ZZ_JSON_EXPAND2(...) ZZ_JSON_EXPAND1(ZZ_JSON_EXPAND1(ZZ_JSON_EXPAND1(ZZ_JSON_EXPAND1(__VA_ARGS__))))
#define ZZ_JSON_EXPAND1(...) __VA_ARGS__
#define ZZ_JSON_FIELD_LIST(zzType, ...) __VA_OPT__(ZZ_JSON_EXPAND(ZZ_JSON_FIELD_STEP(zzType, __VA_ARGS__)))
#define ZZ_JSON_FIELD_STEP(zzType, zzField, ...)                                                             \
    ::engine::json::MakeField(#zzField, &zzType::zzField),                                                   \
        __VA_OPT__(ZZ_JSON_FIELD_AGAIN ZZ_JSON_PARENS(zzType, __VA_ARGS__))
#define ZZ_JSON_FIELD_AGAIN() ZZ_JSON_FIELD_STEP

// Declares a record mapped by field name: ZZ_JSON_RECORD(Login, pid, type, orderId)
// The JSON keys are the member names, written in the order listed (list them in declaration order).
// Place it at namespace scope in the namespace of the type; inherited members may be listed too.
#define ZZ_JSON_RECORD(zzType, ...)                                                                          \
    constexpr auto ZzJsonFields(const zzType*) {                                                             \
        return std::tuple{ZZ_JSON_FIELD_LIST(zzType, __VA_ARGS__)};                                          \
    }
