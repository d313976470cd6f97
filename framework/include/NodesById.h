// One port's description records by SDK id: one record per id, in ascending
// id order, held in a single array (a port's index is filled once at
// start-up and looked up or walked afterwards). Reads like the map it
// replaces: operator[], find, at, count, iteration over {id, record} pairs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "boardapi/types.h"

class NodesById {
public:
    using value_type = std::pair<int32_t, ParameterInfoNode*>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    // The record of `id`, entered (null) when there is none yet; entering
    // ids in ascending order appends.
    ParameterInfoNode*& operator[](int32_t id) {
        if (entries.empty() || entries.back().first < id) {
            return entries.emplace_back(id, nullptr).second;
        }
        const iterator at = lowerBound(id);
        if (at != entries.end() && at->first == id) return at->second;
        return entries.emplace(at, id, nullptr)->second;
    }
    iterator find(int32_t id) {
        const iterator at = lowerBound(id);
        return at != entries.end() && at->first == id ? at : entries.end();
    }
    const_iterator find(int32_t id) const {
        const auto at = std::lower_bound(entries.begin(), entries.end(), id, idBelow);
        return at != entries.end() && at->first == id ? at : entries.end();
    }
    // std::out_of_range when there is no record of `id`.
    ParameterInfoNode* at(int32_t id) const {
        const const_iterator found = find(id);
        if (found == entries.end()) throw std::out_of_range("no record of this id");
        return found->second;
    }
    size_t count(int32_t id) const { return find(id) != entries.end() ? 1 : 0; }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void reserve(size_t count) { entries.reserve(count); }
    void clear() { entries.clear(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    static bool idBelow(const value_type& entry, int32_t id) { return entry.first < id; }
    iterator lowerBound(int32_t id) {
        return std::lower_bound(entries.begin(), entries.end(), id, idBelow);
    }

    std::vector<value_type> entries;  // ascending ids, each once
};
