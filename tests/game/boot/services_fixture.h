#pragma once
// A fresh registry per test: a temporary user folder, a test clock and a seeded Rng.
// Without content the catalogue starts empty; tests hand it a small one of their own.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "game/boot/service_root.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "tests/game/state/game_state_fixture.h"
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

}  // namespace game::test
