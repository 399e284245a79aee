#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace resourcestest {

// Values listed more than once, each once, in order.
template <class T> std::vector<T> Repeated(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    std::vector<T> repeated;
    for (auto it = values.begin(); it != values.end();) {
        auto next = std::upper_bound(it, values.end(), *it);
        if (next - it > 1) {
            repeated.push_back(*it);
        }
        it = next;
    }
    return repeated;
}

// Keys of rows listed more than once. Tables kept as plain lists take repeated rows without a word.
template <class Row, class Key> std::vector<Key> Duplicates(const std::vector<Row>& rows, Key Row::*member) {
    std::vector<Key> keys;
    for (const auto& row : rows) {
        keys.push_back(row.*member);
    }
    return Repeated(std::move(keys));
}

} // namespace resourcestest
