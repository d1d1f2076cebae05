#pragma once
// A fresh registry per test: a temporary user folder, a test clock and a seeded Rng.
// Without content the catalogue starts empty; tests hand it a small one of their own.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/boot/service_root.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::test {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { start(nullptr); }

    void start(const engine::Content* content, FallbackFontHost* fonts = nullptr) {
        services_ = std::make_unique<ServiceRoot>(
            ServiceContext{clock_, rng_, content, engine::UserDir(user_dir_.path()), fonts});
        services_->start_all();
    }

    Services& services() { return *services_; }
    GameState& state() { return services_->game_state(); }
    void use_catalogue(const Record& merged) { state().catalogue().load_merged(merged); }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    std::unique_ptr<Services> services_;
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
