#pragma once
// Item id to count, kept in the order the ids first came in: the pantry and the
// seed pouch list their goods in that order.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class CountMap {
public:
    using Entry = std::pair<std::string, int>;

    CountMap() = default;
    CountMap(std::initializer_list<Entry> entries);

    // 0 when the id has no key.
    int get(std::string_view id) const;
    bool contains(std::string_view id) const { return find(id) != nullptr; }
    // Creates the key at the end when it is new.
    void set(std::string_view id, int count);
    void add(std::string_view id, int amount);
    void erase(std::string_view id);
    void clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }

    bool operator==(const CountMap&) const = default;

    // Members that are not numbers are dropped; reals are cut to whole numbers.
    static CountMap from_json(const nlohmann::ordered_json& j);
    static CountMap from_json(const nlohmann::json& j);
    nlohmann::ordered_json to_json() const;

private:
    const Entry* find(std::string_view id) const;
    Entry* find(std::string_view id);

    std::vector<Entry> entries_;
};

}  // namespace game
