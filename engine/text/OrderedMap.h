#pragma once

#include "engine/core/Exceptions.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// A dictionary that iterates in insertion order. Replacing a value keeps its
// key's place; a removed key that is added again goes to the end.
template <class Key, class Value, class Hash = std::hash<Key>> class OrderedMap {
public:
    using key_type = Key;
    using Entry = std::pair<const Key, Value>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& entry : entries) {
            Add(entry.first, entry.second);
        }
    }
    OrderedMap(const OrderedMap& other) : OrderedMap() {
        for (const Entry& entry : other.entries_) {
            Add(entry.first, entry.second);
        }
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // Moving a list keeps its iterators valid, so the index moves along.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    std::size_t Count() const { return entries_.size(); }
    bool ContainsKey(const Key& key) const { return index_.contains(key); }

    // Appends a new key; a key already present throws std::invalid_argument.
    void Add(Key key, Value value) {
        if (index_.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added" + KeyText(key));
        }
        Append(std::move(key), std::move(value));
    }

    // Replaces the value in place, or appends the key when it is new.
    void Set(Key key, Value value) {
        if (const auto found = index_.find(key); found != index_.end()) {
            found->second->second = std::move(value);
        } else {
            Append(std::move(key), std::move(value));
        }
    }

    // A missing key throws KeyNotFoundException.
    // Adds key with value unless the key is there already; true when it was added.
    bool TryAdd(Key key, Value value) {
        if (index_.contains(key)) {
            return false;
        }
        Append(std::move(key), std::move(value));
        return true;
    }

    Value& At(const Key& key) { return Found(key)->second; }
    const Value& At(const Key& key) const { return Found(key)->second; }

    Value* TryGet(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* TryGet(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    iterator Found(const Key& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            throw KeyNotFoundException("The given key was not present in the dictionary" + KeyText(key));
        }
        return found->second;
    }

    void Append(Key key, Value value) {
        entries_.emplace_back(std::move(key), std::move(value));
        const auto last = std::prev(entries_.end());
        index_.emplace(last->first, last);
    }

    static std::string KeyText(const Key& key) {
        if constexpr (std::convertible_to<const Key&, std::string_view>) {
            return ": " + std::string(std::string_view(key));
        } else if constexpr (std::integral<Key>) {
            return ": " + std::to_string(key);
        } else {
            return {};
        }
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, iterator, Hash> index_;
};

} // namespace engine
