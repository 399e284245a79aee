#pragma once

#include "engine/io/json/ParsedNumber.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// A parsed JSON text kept as flat lists rather than a tree of allocated values, for readers that map many
// small texts one after another (table rows): the lists keep their room from one parse to the next, so a
// row costs the parser's work and almost no allocation. Parsed by nlohmann's parser from its events (the
// SAX interface), with the same errors as its plain parse; a repeated key keeps its first place and takes
// its last value, as in the library's tree.
class FlatDocument {
public:
    class Node;

    // False with "malformed JSON: ..." when the text is not one JSON value. The nodes of an earlier
    // parse are no longer valid.
    bool Parse(std::string_view text, std::string& error);
    // The parsed value; only after a parse that went well.
    Node Root() const;

    // The parser's events.
    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string&);
    bool string(std::string& value);
    bool binary(nlohmann::ordered_json::binary_t&);
    bool start_object(std::size_t);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

private:
    enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

    // One value. A string's text is text_[first, first + count); a container's members or elements are
    // members_[first, first + count).
    struct Value {
        Kind kind = Kind::Null;
        bool boolean = false;
        ParsedNumber number;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Member {
        std::size_t keyFirst = 0;
        std::size_t keyCount = 0;
        std::size_t value = 0;
    };
    struct Open {
        std::size_t value = 0;
        std::size_t firstPending = 0;
    };

    // A new value, a member of the innermost open container.
    Value& Add(Kind kind);
    bool Close(bool object);
    // Folds a repeated key of the members pending from first into its first place, with the last value.
    void FoldRepeatedKeys(std::size_t first);
    std::string_view Text(std::size_t first, std::size_t count) const {
        return {text_.data() + first, count};
    }
    std::string_view KeyOf(const Member& member) const { return Text(member.keyFirst, member.keyCount); }

    std::vector<Value> values_;
    std::vector<Member> members_;
    std::vector<Member> pending_;
    std::vector<Open> open_;
    std::string text_;
    Member nextKey_;
    std::string error_;
};

// One value of a parsed document; the type questions are named as nlohmann's, so that one reader serves
// the tree and the flat document. Valid until the document parses again.
class FlatDocument::Node {
public:
    Node(const FlatDocument& document, std::size_t value) : document_(&document), value_(value) {}

    bool is_null() const { return Get().kind == Kind::Null; }
    bool is_boolean() const { return Get().kind == Kind::Boolean; }
    bool is_number() const { return Get().kind == Kind::Number; }
    bool is_string() const { return Get().kind == Kind::String; }
    bool is_array() const { return Get().kind == Kind::Array; }
    bool is_object() const { return Get().kind == Kind::Object; }

    bool Boolean() const { return Get().boolean; }
    // None when the value is not a number.
    ParsedNumber Number() const { return Get().number; }
    std::string_view String() const { return document_->Text(Get().first, Get().count); }

    // Elements of an array, members of an object.
    std::size_t size() const { return is_array() || is_object() ? Get().count : 0; }
    Node operator[](std::size_t index) const { return {*document_, MemberAt(index).value}; }
    std::string_view KeyAt(std::size_t index) const { return document_->KeyOf(MemberAt(index)); }

private:
    const Value& Get() const { return document_->values_[value_]; }
    const Member& MemberAt(std::size_t index) const { return document_->members_[Get().first + index]; }

    const FlatDocument* document_;
    std::size_t value_;
};

inline FlatDocument::Node FlatDocument::Root() const {
    return {*this, 0};
}

} // namespace engine::json
