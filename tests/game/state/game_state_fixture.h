#pragma once
// One GameState on its own: a test clock, a seeded Rng and stand-ins for the guest and
// relationship records it reads. Without content the catalogue starts empty; tests
// hand it a small one of their own.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "game/state/game_state.h"
#include "game/state/guest_records.h"
#include "game/state/relationship_facts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

struct FakeGuests : GuestRecords {
    const Record& get_character_data(std::string_view id) const override {
        return find(characters, id);
    }
    const Record& get_secret_menu_item(std::string_view id) const override {
        return find(secret_items, id);
    }
    static const Record& find(const std::map<std::string, Record, std::less<>>& records,
                              std::string_view id) {
        static const Record none = Record::object();
        const auto it = records.find(id);
        return it != records.end() ? it->second : none;
    }
    std::map<std::string, Record, std::less<>> characters;
    std::map<std::string, Record, std::less<>> secret_items;
};

struct FakeRelationships : RelationshipFacts {
    int get_points(std::string_view id) const override {
        const auto it = points.find(id);
        return it != points.end() ? it->second : 0;
    }
    const std::vector<std::string>& get_unlocked_secret_items() const override {
        return secret_items;
    }
    std::map<std::string, int, std::less<>> points;
    std::vector<std::string> secret_items;
};

class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameStateLinks links;
        links.guests = &guests_;
        links.relationships = &relationships_;
        state_.link(links);
        state_.start_service();
    }

    GameState& state() { return state_; }
    void use_catalogue(const Record& merged) { state_.catalogue().load_merged(merged); }

    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    FakeGuests guests_;
    FakeRelationships relationships_;
    GameState state_{clock_, rng_};
};

// A small café: two start drinks, a recipe that takes one ingredient twice, a food, a
// bundle, the onboarding gift pieces, bar bottles and the upgrades the rules read.
inline Record small_catalogue() {
    return Record::parse(R"({
        "ingredients": [
            {"id": "coffee_beans"}, {"id": "milk"}, {"id": "bread"},
            {"id": "rum", "category": "liquor"}, {"id": "gin", "category": "liquor"},
            {"id": "lime", "category": "mixer"}
        ],
        "drinks": [
            {"id": "latte", "ingredients": ["coffee_beans", "milk"], "available": "start"},
            {"id": "double_shot", "ingredients": ["coffee_beans", "coffee_beans"]},
            {"id": "milk_tea", "ingredients": ["milk"], "available": "start"}
        ],
        "food": [
            {"id": "toast", "type": "food", "ingredients": ["bread"]}
        ],
        "furniture": [
            {"id": "cafe_table"}, {"id": "pastry_display"},
            {"id": "reading_set", "bundle": ["armchair", "side_lamp", "footstool"]}
        ],
        "decorations": [{"id": "picnic_blanket"}],
        "upgrades": [
            {"id": "early_bird", "effect": "open_early", "hours": 1},
            {"id": "night_owl", "effect": "open_late", "hours": 1},
            {"id": "courier", "effect": "fast_delivery"}
        ]
    })");
}

}  // namespace game::test
