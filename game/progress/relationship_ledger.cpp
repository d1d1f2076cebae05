/*
 * Holds each guest's exact score, reached thresholds, completed requests and counters in maps
 * keyed by guest id, and turns them into records and back. The queries look entries up without
 * creating them, so asking about an unknown guest changes nothing. Score and completed requests
 * meet in the active threshold, from which the cap follows. Storing a score applies no cap and
 * marks no milestone: the caller clamps before it stores and marks afterwards.
 */
#include "game/progress/relationship_ledger.h"

#include "engine/io/json_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// A stored number as a whole number (reals cut toward zero); none when it is no
// number or does not fit.
std::optional<int> whole(const Record& value) {
    const auto n = engine::as_int64(value);
    // The range test comes before the cast, which could otherwise change the value: with a 32-bit
    // int, 3000000000 gives none.
    if (!n || *n > std::numeric_limits<int>::max() || *n < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace

// The pointer leads into `character`, so it must not be kept past that record's life or a change
// to it. The first match wins when a threshold is listed twice.
const Record* milestone_record(const Record& character, int threshold) {
    const auto list = character.is_object() ? character.find("milestones") : character.end();
    if (list == character.end() || !list->is_array()) return nullptr;
    for (const Record& milestone : *list) {
        if (record_int(milestone, "threshold", -1) == threshold) return &milestone;
    }
    return nullptr;
}

double RelationshipLedger::score(std::string_view character_id) const {
    const auto it = scores_.find(character_id);
    return it != scores_.end() ? it->second : 0.0;
}

// Floors instead of casting directly, which matters below zero: 9.7 reads as 9, and -0.5 as -1
// where a plain cast would give 0.
int RelationshipLedger::points(std::string_view character_id) const {
    return static_cast<int>(std::floor(score(character_id)));
}

bool RelationshipLedger::has_score(std::string_view character_id) const {
    return scores_.contains(character_id);
}

void RelationshipLedger::set_score(std::string_view character_id, double score) {
    const auto it = scores_.find(character_id);
    if (it != scores_.end())
        it->second = score;
    else
        scores_.emplace(std::string(character_id), score);
}

// Milestones at or below `points` are passed over even when their request is open. With 12 points
// and 20 completed but 30 open, the result is 30; with 20 open it is 20.
std::optional<int> RelationshipLedger::active_threshold(std::string_view character_id,
                                                        int points) const {
    for (int threshold : MILESTONES) {
        if (points < threshold && !is_completed(character_id, threshold)) return threshold;
    }
    return std::nullopt;
}

// A guest at 0 with no request done is capped at 9; completing 10 moves the cap to 19.
int RelationshipLedger::cap(std::string_view character_id) const {
    const std::optional<int> active = active_threshold(character_id);
    return active ? *active - 1 : RELATIONSHIP_MAX;
}

bool RelationshipLedger::listed(const Thresholds& lists, std::string_view character_id,
                                int threshold) {
    const auto it = lists.find(character_id);
    return it != lists.end() &&
           std::find(it->second.begin(), it->second.end(), threshold) != it->second.end();
}

// Keeps each list free of duplicates and in the order the thresholds were added, which need not be
// ascending.
void RelationshipLedger::add_once(Thresholds& lists, std::string_view character_id, int threshold) {
    if (listed(lists, character_id, threshold)) return;
    auto it = lists.find(character_id);
    if (it == lists.end()) it = lists.emplace(std::string(character_id), std::vector<int>{}).first;
    it->second.push_back(threshold);
}

bool RelationshipLedger::is_reached(std::string_view character_id, int threshold) const {
    return listed(reached_, character_id, threshold);
}

void RelationshipLedger::mark_reached(std::string_view character_id, int threshold) {
    add_once(reached_, character_id, threshold);
}

// Since the list is unsorted, the largest value is searched for. The outer max keeps a negative
// threshold from a loaded list from lowering the result below 0.
int RelationshipLedger::highest_reached(std::string_view character_id) const {
    const auto it = reached_.find(character_id);
    if (it == reached_.end() || it->second.empty()) return 0;
    return std::max(0, *std::max_element(it->second.begin(), it->second.end()));
}

bool RelationshipLedger::is_completed(std::string_view character_id, int threshold) const {
    return listed(completed_, character_id, threshold);
}

void RelationshipLedger::complete(std::string_view character_id, int threshold) {
    add_once(completed_, character_id, threshold);
}

// Counters are keyed by the threshold's decimal text, so a loaded key such as "020" is not found
// for threshold 20.
int RelationshipLedger::counter(std::string_view character_id, int threshold) const {
    const auto guest = counters_.find(character_id);
    if (guest == counters_.end()) return 0;
    const auto it = guest->second.find(std::to_string(threshold));
    return it != guest->second.end() ? it->second : 0;
}

void RelationshipLedger::set_counter(std::string_view character_id, int threshold, int count) {
    auto guest = counters_.find(character_id);
    if (guest == counters_.end())
        guest = counters_.emplace(std::string(character_id), std::map<std::string, int>{}).first;
    guest->second[std::to_string(threshold)] = count;
}

// Only the one counter goes; a guest left without counters keeps an empty map and is saved as an
// empty object.
void RelationshipLedger::clear_counter(std::string_view character_id, int threshold) {
    const auto guest = counters_.find(character_id);
    if (guest != counters_.end()) guest->second.erase(std::to_string(threshold));
}

Record RelationshipLedger::save_points() const {
    Record out = Record::object();
    for (const auto& [id, score] : scores_) out[id] = score;
    return out;
}

Record RelationshipLedger::save_lists(const Thresholds& lists) {
    Record out = Record::object();
    for (const auto& [id, thresholds] : lists) out[id] = thresholds;
    return out;
}

Record RelationshipLedger::save_reached() const {
    return save_lists(reached_);
}

Record RelationshipLedger::save_completed() const {
    return save_lists(completed_);
}

Record RelationshipLedger::save_counters() const {
    Record out = Record::object();
    for (const auto& [id, counts] : counters_) {
        Record guest = Record::object();
        for (const auto& [threshold, count] : counts) guest[threshold] = count;
        out[id] = std::move(guest);
    }
    return out;
}

RelationshipLedger::Thresholds RelationshipLedger::load_lists(const Record& stored) {
    Thresholds out;
    if (!stored.is_object()) return out;
    for (const auto& [id, list] : stored.items()) {
        // The entry is created before the shape test, so a guest whose value is not an array still
        // gets an empty list.
        std::vector<int>& thresholds = out[id];
        if (!list.is_array()) continue;
        for (const Record& value : list) {
            const std::optional<int> threshold = whole(value);
            if (threshold &&
                std::find(thresholds.begin(), thresholds.end(), *threshold) == thresholds.end())
                thresholds.push_back(*threshold);
        }
    }
    return out;
}

// Replaces the whole state, dropping what was held before. Scores are taken as stored, without
// clamping to the cap or the maximum.
void RelationshipLedger::load(const Record& points, const Record& reached, const Record& completed,
                              const Record& counters) {
    scores_.clear();
    if (points.is_object()) {
        for (const auto& [id, value] : points.items()) {
            // A value that is no number leaves the guest without a score, so `has_score` stays
            // false rather than reporting a 0.
            if (const auto score = engine::as_double(value)) scores_[id] = *score;
        }
    }
    reached_ = load_lists(reached);
    completed_ = load_lists(completed);
    counters_.clear();
    // The counters are cleared above this return, so a part of the wrong shape leaves none behind
    // from the earlier state.
    if (!counters.is_object()) return;
    for (const auto& [id, counts] : counters.items()) {
        auto& guest = counters_[id];
        if (!counts.is_object()) continue;
        for (const auto& [threshold, value] : counts.items()) {
            if (const std::optional<int> count = whole(value)) guest[threshold] = *count;
        }
    }
}

}  // namespace game
