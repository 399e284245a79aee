#pragma once

#include <algorithm>
#include <vector>

namespace resourcestest {

// Keys listed more than once, each once. The game adds rows to its maps with a plain add, so a
// repeated key is an error of the table.
template <class Row, class Key> std::vector<Key> Duplicates(const std::vector<Row>& rows, Key Row::*member) {
    std::vector<Key> keys;
    for (const auto& row : rows) {
        keys.push_back(row.*member);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Key> repeated;
    for (auto it = keys.begin(); it != keys.end();) {
        auto next = std::upper_bound(it, keys.end(), *it);
        if (next - it > 1) {
            repeated.push_back(*it);
        }
        it = next;
    }
    return repeated;
}

} // namespace resourcestest
