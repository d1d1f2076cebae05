#pragma once
// The record the day summary card shows when the café closes.

#include <string>
#include <vector>

namespace game {

struct DaySummaryData {
    struct Change {
        std::string name;
        int delta = 0;
        bool operator==(const Change&) const = default;
    };
    struct Plot {
        std::string name;
        int days_remaining = 0;
        bool ready = false;
        bool operator==(const Plot&) const = default;
    };

    int day = 1;
    int next_day = 2;
    std::string season;
    // Gold now minus gold at the day's start: evening purchases count against it.
    long long gold_earned = 0;
    int orders_served = 0;
    // Guests whose points changed, in the order of the day's snapshot.
    std::vector<Change> relationships;
    int storybook_added = 0;
    std::vector<Plot> garden;
};

}  // namespace game
