/*
 * Gives the guest tests a shared starting point: known data, a running set of services and a log
 * of comfort changes. SetUp installs the catalogue, loads the roster and then starts listening.
 * The helpers change decor or points through the same state and services the roster reads, so a
 * test can act and query at once.
 */
#pragma once
// A registry with a small roster of three batches: guests with likes, dislikes,
// favourite decor, rarities, a shy observer and the pond-gated pair.

#include "tests/game/boot/services_fixture.h"

#include "game/decor/decoration_system.h"
#include "game/guests/character_manager.h"

#include <string>
#include <tuple>
#include <vector>

namespace game::test {

// List order matters, as tests compare whole id lists. Clover and rue have no rarity and nim has
// an unknown one, so that the fallback weight gets exercised. Inline lets several test files
// include this header without clashing definitions.
inline Record small_roster() {
    return Record::parse(R"({
        "gift_probability_config": {"relationship_50_to_70": 0.25},
        "batches": [
            {"id": "first", "characters": [
                {"id": "mochi", "rarity": "very_common", "liked_characters": ["clover"],
                 "disliked_characters": ["bram"]},
                {"id": "clover", "liked_characters": ["mochi"],
                 "appearance_boost_items": ["flower_vase", "garden_arch"]},
                {"id": "bram", "rarity": "rare", "disliked_characters": ["clover"]},
                {"id": "duck", "rarity": "common"},
                {"id": "briar", "rarity": "very_rare", "observer_visits": 2}
            ]},
            {"id": "second", "characters": [
                {"id": "nim", "rarity": "shiny", "liked_characters": ["mochi", "clover", "rue"]},
                {"id": "rue"}
            ]},
            {"id": "third", "characters": [
                {"id": "swan", "rarity": "rare"},
                {"id": "soren", "rarity": "rare"}
            ]}
        ]
    })");
}

// Pieces the rules read: favourite decor, ambience pieces and the pond.
inline Record roster_catalogue() {
    return Record::parse(R"({
        "ingredients": [{"id": "milk"}],
        "decorations": [
            {"id": "flower_vase", "effect": "ambience"},
            {"id": "garden_arch"},
            {"id": "candle_trio", "effect": "ambience"},
            {"id": "bunting"}
        ],
        "furniture": [{"id": "pond"}]
    })");
}

class CharacterTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The catalogue goes in first because load_roster compares conversation gifts with the
        // known ingredients.
        use_catalogue(roster_catalogue());
        roster().load_roster(small_roster());
        roster().comfort_changed.connect([this](const std::string& id, double now, double before) {
            changes_.emplace_back(id, now, before);
        });
    }

    CharacterManager& roster() { return services().character_manager(); }

    // Places a piece and hands the roster the new list, as the decoration service does.
    void place(const std::string& item, const std::string& area = "main_room") {
        // The piece must be in the state before the call, since the roster is handed the complete
        // list and not just the addition.
        state().placed_decor.push_back(PlacedDecor{.item_id = item, .area = area});
        roster().recalculate_weights(state().placed_decor);
    }

    // Builds a new record from the ids given here and nothing else, so name every guest whose
    // points a test relies on.
    void set_points(const std::map<std::string, int>& points) {
        Record stored = Record::object();
        for (const auto& [id, value] : points) stored[id] = value;
        services().relationship_system().load_data(stored, Record::object());
    }

    // Holds id, new comfort and old comfort, in the order the signals arrive. It keeps growing
    // until a test clears it.
    std::vector<std::tuple<std::string, double, double>> changes_;
};

}  // namespace game::test
