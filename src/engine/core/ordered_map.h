/*
 * Pairs a linked list, which holds the entries in order, with a hash index from each key to its
 * list node. Lookups go through the index and walks through the list, so every insertion or
 * removal must change both. List nodes stay put while others come and go; pointers to values and
 * the iterators in the index rely on that until their entry is removed.
 */
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map that is walked in the order of insertion. A replaced key keeps its place, and values never move in memory.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    // For a key given twice, the first place and the last value count.
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }
    // Entries are added one by one, because a copied index would still point into the other map's
    // list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking `other` by value serves both copy and move. Swapped list iterators stay valid and
    // follow their nodes.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// The key's value, made from `args` when there is none.
    template <class... Args>
    Value& Emplace(const Key& key, Args&&... args) {
        // An existing value wins, and `args` go unused.
        if (Value* found = Find(key)) return *found;
        // Builds the value inside its node, so `Emplace` itself needs no copy or move of it.
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        return index.emplace(key, --entries.end()).first->second->second;
    }
    Value& operator[](const Key& key) { return Emplace(key); }
    Value& Set(const Key& key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        return Emplace(key, std::move(value));
    }

    /// Null when the key is missing.
    Value* Find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    /// Throws when the key is missing.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    bool contains(const Key& key) const { return index.contains(key); }

    bool erase(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        // Copied out first, since erasing from the index destroys the iterator stored there.
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }
    void clear() {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Like `back`, needs a map that is not empty.
    const Entry& front() const { return entries.front(); }
    const Entry& back() const { return entries.back(); }

private:
    std::list<Entry> entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index;
};

}  // namespace engine
