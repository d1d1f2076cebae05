// The main room's edit-mode hooks: it refuses while guests are in, holds by the day's
// capped frame time, and sets fixtures and the rest into the avatar's floor diamond.

#include "game/cafe/main_room.h"

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "game/cafe/main_room_fixtures.h"
#include "game/cafe/room_edit_mode.h"
#include "game/day/day_loop.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* REFUSAL = "Wait until the café is empty before rearranging";

}  // namespace

std::string MainRoom::edit_refusal() const {
    if (!services()) return {};
    return services()->day_loop().get_active_character_ids().empty() ? std::string() : REFUSAL;
}

double MainRoom::hold_step(double dt) const {
    const double scale = tree() ? tree()->time_scale() : 1.0;
    return std::clamp(dt, 0.0, MAX_FRAME_SIM * std::max(1.0, scale));
}

engine::Vec2 MainRoom::floor_clamp(std::string_view item_id, engine::Vec2 point) const {
    const bool on_floor =
        !item_id.empty() && services()->game_state().get_item_field(item_id, "placement") != "wall";
    if (on_floor && floor_outline().size() >= 3) return CafeRoom::floor_clamp(item_id, point);
    return clamp_to_floor(point);
}

void MainRoom::dress_room() {
    fixtures_ = std::make_unique<MainRoomFixtures>(services()->game_state(), visuals());
    fixtures_->register_all(*this);
}

std::optional<std::string> MainRoom::fixture_near(engine::Vec2 point) const {
    return fixtures_->nearest_standing(point, OBJECT_CLICK_RADIUS);
}

bool MainRoom::fixture_standing(std::string_view key) const {
    return fixtures_->standing(key);
}

bool MainRoom::fixture_stored(std::string_view key) const {
    return fixtures_->stored(key);
}

void MainRoom::take_out_fixture(std::string_view key) {
    fixtures_->take_out(key);
}

// A fixture set down, stored or taken out changes where walkers go as well as the seats.
void MainRoom::set_fixture_down(std::string_view key, engine::Vec2 at, bool flipped) {
    fixtures_->set_down(key, at, flipped);
    rebuild();
}

bool MainRoom::store_fixture(std::string_view key) {
    if (!fixtures_->store(key)) return false;
    rebuild();
    return true;
}

bool MainRoom::recolour_fixture(std::string_view key, int variant) {
    return fixtures_->recolour(key, variant);
}

std::vector<EditTrayEntry> MainRoom::fixture_tray_entries() const {
    return fixtures_->tray_entries();
}

std::vector<FixtureGroup> MainRoom::get_placed_fixtures() const {
    return fixtures_ ? fixtures_->placed_groups() : std::vector<FixtureGroup>{};
}

std::vector<FixtureGroup> MainRoom::get_unplaced_fixtures() const {
    return fixtures_ ? fixtures_->unplaced_groups() : std::vector<FixtureGroup>{};
}

void MainRoom::carry_fixture_picture(const EditCarried& carried, bool on) {
    fixtures_->lift(carried.fixture, on);
    if (on) move_fixture_picture(carried);
}

void MainRoom::move_fixture_picture(const EditCarried& carried) {
    fixtures_->move(carried.fixture, carried.at, carried.flipped);
}

void MainRoom::leave_edit_mode() {
    for (CafeRoom* room : tree()->nodes_in_group<CafeRoom>(DECOR_GROUP))
        if (room->edit()) room->edit()->exit();
    GameState& state = services()->game_state();
    if (!state.edit_mode()) return;
    // No shown room holds it: nothing is carried to set down.
    state.set_edit_mode(false);
    services()->save_system().save();
}

std::optional<std::string> MainRoom::fixture_state(std::string_view key) const {
    if (!fixtures_ || (!fixtures_->standing(key) && !fixtures_->stored(key))) return std::nullopt;
    if (fixtures_->stored(key)) return "stored";
    const engine::Node2D* piece = fixtures_->node(key);
    const auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return whole(piece->position().x) + "," + whole(piece->position().y) +
           (piece->scale().x < 0.0f ? " mirrored" : "");
}

}  // namespace game
