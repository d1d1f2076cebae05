#pragma once
// The record of one café day that the day-summary card shows: what the floor counted
// between the day's snapshot and its close.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One guest whose points moved during the day.
struct RelationshipChange {
    std::string name;
    int delta = 0;

    bool operator==(const RelationshipChange&) const = default;
};

// One planted plot.
struct GardenLine {
    std::string name;
    int days_remaining = 0;
    bool ready = false;

    bool operator==(const GardenLine&) const = default;
};

struct DaySummaryData {
    // The day that ends.
    int day = 1;
    int next_day = 2;
    std::string season;
    // Gold now less gold at the day's start: purchases count against it, so it may be
    // below 0.
    std::int64_t gold_earned = 0;
    int orders_served = 0;
    std::vector<RelationshipChange> relationships;
    int storybook_added = 0;
    std::vector<GardenLine> garden;

    bool operator==(const DaySummaryData&) const = default;

    // A missing or mistyped member reads as its default, and a missing `next_day` as
    // the day after `day`; never throws.
    static DaySummaryData from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

}  // namespace game
