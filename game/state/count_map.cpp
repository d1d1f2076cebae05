/*
 * Keeps the counts in a plain vector searched from the front, so insertion order survives and a
 * lookup takes time in proportion to the size. New ids enter through set(), which keeps each id
 * unique. Equality compares the entries in order.
 */
#include "game/state/count_map.h"

#include "engine/io/json_util.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

int clamp_to_int(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Ordered JSON hands over its members in their stored order, while plain JSON sorts them by key,
// so the two overloads can give differently ordered maps.
template <class J>
CountMap read_counts(const J& j) {
    CountMap counts;
    if (!j.is_object()) return counts;
    for (const auto& [key, value] : j.items()) {
        if (const auto v = engine::as_int64(value)) counts.set(key, clamp_to_int(*v));
    }
    return counts;
}

}  // namespace

CountMap::CountMap(std::initializer_list<Entry> entries) {
    for (const auto& [id, count] : entries) set(id, count);
}

const CountMap::Entry* CountMap::find(std::string_view id) const {
    for (const auto& e : entries_) {
        if (e.first == id) return &e;
    }
    return nullptr;
}

CountMap::Entry* CountMap::find(std::string_view id) {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

int CountMap::get(std::string_view id) const {
    const Entry* e = find(id);
    return e ? e->second : 0;
}

// A count of 0 is stored like any other, so contains() stays true until erase().
void CountMap::set(std::string_view id, int count) {
    if (Entry* e = find(id)) {
        e->second = count;
        return;
    }
    entries_.emplace_back(std::string(id), count);
}

// The sum is taken in long long, so adding 1 to 2147483647 stays there instead of overflowing. An
// unknown id starts from 0.
void CountMap::add(std::string_view id, int amount) {
    set(id, clamp_to_int(static_cast<long long>(get(id)) + amount));
}

void CountMap::erase(std::string_view id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.first == id; });
}

CountMap CountMap::from_json(const nlohmann::ordered_json& j) { return read_counts(j); }
CountMap CountMap::from_json(const nlohmann::json& j) { return read_counts(j); }

nlohmann::ordered_json CountMap::to_json() const {
    // Starting from an object makes an empty map write {} rather than null.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [id, count] : entries_) j[id] = count;
    return j;
}

}  // namespace game
