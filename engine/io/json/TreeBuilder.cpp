/*
 * Turns the parser's events into a tree by means of a stack of unfinished containers. Opening a
 * container pushes a level, and each finished value goes to the level on top, or becomes the root
 * when the stack is empty. Closing pops the level and adds the finished container to its parent by
 * the same route.
 */
#include "engine/io/json/TreeBuilder.h"

#include <string_view>
#include <unordered_map>

namespace engine::json {

bool TreeBuilder::Open(bool object) {
    if (open_.size() >= maxDepth_) {
        error_ = "malformed JSON: nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    // The array slot starts as an empty array rather than null, so that "[]" still closes as an
    // array.
    open_.push_back({object, object ? Tree() : Tree::array(), {}, {}});
    return true;
}

bool TreeBuilder::Add(Tree value) {
    if (open_.empty()) {
        root_ = std::move(value);
    } else if (open_.back().object) {
        open_.back().members.emplace_back(std::move(open_.back().key), std::move(value));
    } else {
        open_.back().array.push_back(std::move(value));
    }
    return true;
}

bool TreeBuilder::end_object() {
    // The members are moved out before the pop destroys them, and the pop comes before Add, so
    // that the object lands in its parent and not in itself.
    auto members = std::move(open_.back().members);
    open_.pop_back();
    Tree object = Tree::object();
    // The vector under the map: its emplace_back adds without looking for the key again, member by member.
    auto& map = static_cast<Tree::object_t::Container&>(object.get_ref<Tree::object_t&>());
    // Reserved, so that the keys in the map stay where the index of places points.
    map.reserve(members.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (auto& [name, value] : members) {
        // With {"a":1,"b":2,"a":3} the third member finds place 0 and overwrites the value there,
        // giving a:3, b:2.
        if (const auto found = places.find(name); found != places.end()) {
            map[found->second].second = std::move(value);
            continue;
        }
        map.emplace_back(std::move(name), std::move(value));
        // The view is taken from the key in the map, since the name in members has just been moved
        // from.
        places.emplace(map.back().first, map.size() - 1);
    }
    return Add(std::move(object));
}

bool TreeBuilder::end_array() {
    Tree array = std::move(open_.back().array);
    open_.pop_back();
    return Add(std::move(array));
}

bool TreeBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    error_ = std::string("malformed JSON: ") + error.what();
    return false;
}

} // namespace engine::json
