/*
 * Converts the day's summary record to JSON and back. Reading goes through the `engine` getters
 * with a default for each member, and both lists pass through one shared helper that turns array
 * items into entries. Writing uses the same keys, so a key changed on one side alone would quietly
 * read back as its default.
 */
#include "game/day/day_summary_data.h"

#include "engine/io/json_util.h"

namespace game {

namespace {

// The objects of an array member; anything else in it is skipped.
template <class Entry, class Read>
std::vector<Entry> entries(const nlohmann::json& j, const char* key, Read read) {
    // Order is kept. An object with missing fields still becomes an entry with defaults, while an
    // item such as a bare 5 is dropped.
    std::vector<Entry> out;
    for (const nlohmann::json& item : engine::get_array(j, key))
        if (item.is_object()) out.push_back(read(item));
    return out;
}

}  // namespace

DaySummaryData DaySummaryData::from_json(const nlohmann::json& j) {
    DaySummaryData d;
    d.day = engine::get_int(j, "day", 1);
    // Needs `d.day` read first: {"day": 7} alone gives `next_day` 8, and an empty object gives 1
    // and 2.
    d.next_day = engine::get_int(j, "next_day", d.day + 1);
    d.season = engine::get_string(j, "season");
    d.gold_earned = engine::get_int64(j, "gold_earned", 0);
    d.orders_served = engine::get_int(j, "orders_served", 0);
    d.relationships =
        entries<RelationshipChange>(j, "relationships", [](const nlohmann::json& item) {
            return RelationshipChange{engine::get_string(item, "name"),
                                      engine::get_int(item, "delta", 0)};
        });
    d.storybook_added = engine::get_int(j, "storybook_added", 0);
    d.garden = entries<GardenLine>(j, "garden", [](const nlohmann::json& item) {
        return GardenLine{engine::get_string(item, "name"),
                          engine::get_int(item, "days_remaining", 0),
                          engine::get_bool(item, "ready", false)};
    });
    return d;
}

nlohmann::json DaySummaryData::to_json() const {
    // Started as an array so that a day without changes is written as [] and not as null.
    nlohmann::json bonds = nlohmann::json::array();
    for (const RelationshipChange& r : relationships)
        bonds.push_back({{"name", r.name}, {"delta", r.delta}});
    nlohmann::json plots = nlohmann::json::array();
    for (const GardenLine& g : garden)
        plots.push_back(
            {{"name", g.name}, {"days_remaining", g.days_remaining}, {"ready", g.ready}});
    return {{"day", day},
            {"next_day", next_day},
            {"season", season},
            {"gold_earned", gold_earned},
            {"orders_served", orders_served},
            {"relationships", std::move(bonds)},
            {"storybook_added", storybook_added},
            {"garden", std::move(plots)}};
}

}  // namespace game
