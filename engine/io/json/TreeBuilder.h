#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::json {

// Builds the parsed tree from the parser's events (nlohmann's SAX interface). The library's own builder
// adds each key to an object's vector of pairs with const keys, which a growing vector copies rather than
// moves, subtrees and all, so that its cost grows with the square of the nesting. Here an object's members
// are gathered first and put in at once, in order; a repeated key keeps its first place and takes its last
// value, as with the library's builder. Nesting deeper than the limit ends the parse.
class TreeBuilder {
public:
    using Tree = nlohmann::ordered_json;

    explicit TreeBuilder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Add(Tree(nullptr)); }
    bool boolean(bool value) { return Add(Tree(value)); }
    bool number_integer(std::int64_t value) { return Add(Tree(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(Tree(value)); }
    bool number_float(double value, const std::string&) { return Add(Tree(value)); }
    bool string(std::string& value) { return Add(Tree(std::move(value))); }
    bool binary(Tree::binary_t& value) { return Add(Tree::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object();
    bool start_array(std::size_t) { return Open(false); }
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

    Tree Take() { return std::move(root_); }
    // Empty while the parse goes well; else "malformed JSON: ...".
    const std::string& error() const { return error_; }

private:
    struct Level {
        bool object = false;
        Tree array;
        std::string key;
        std::vector<std::pair<std::string, Tree>> members;
    };

    bool Open(bool object);
    bool Add(Tree value);

    std::size_t maxDepth_;
    std::vector<Level> open_;
    Tree root_;
    std::string error_;
};

} // namespace engine::json
