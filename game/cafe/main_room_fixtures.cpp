#include "game/cafe/main_room_fixtures.h"

#include "engine/core/node_2d.h"
#include "engine/render/sprite.h"
#include "game/cafe/room_edit_mode.h"
#include "game/state/game_state.h"
#include "game/world/decor_visual.h"

#include <algorithm>
#include <cmath>

namespace game {

struct MainRoomFixtures::Entry {
    const FixtureSpec* spec = nullptr;
    engine::Node2D* node = nullptr;
    engine::Node* parent = nullptr;
    // The piece while it is out of the room.
    std::unique_ptr<engine::Node> held;
    engine::Color tint;
};

struct MainRoomFixtures::WallEntry {
    const WallSpec* spec = nullptr;
    std::vector<engine::Sprite*> pictures;
};

MainRoomFixtures::MainRoomFixtures(GameState& state, DecorVisual& visuals)
    : state_(state), visuals_(visuals) {}

MainRoomFixtures::~MainRoomFixtures() = default;

void MainRoomFixtures::register_all(engine::Node& room) {
    for (const FixtureSpec& spec : MOVABLE) {
        auto* node = room.get_node_as<engine::Node2D>(spec.path);
        if (!node) continue;
        DecorVisual::shield_from_shadows(*node);
        auto entry = std::make_unique<Entry>();
        entry->spec = &spec;
        entry->node = node;
        entry->parent = node->get_parent();
        entry->tint = node->modulate();
        apply_picture(*node, spec.item_id, variant_of(spec.key));
        entries_.push_back(std::move(entry));
    }
    for (const auto& entry : entries_) {
        const auto saved = state_.furniture_layout.find(entry->spec->key);
        if (saved == state_.furniture_layout.end()) continue;
        move(entry->spec->key,
             {static_cast<float>(saved->second.x), static_cast<float>(saved->second.y)},
             saved->second.flipped);
    }
    for (const auto& entry : entries_) {
        const auto& stored_keys = state_.unplaced_fixtures;
        if (std::find(stored_keys.begin(), stored_keys.end(), entry->spec->key) !=
            stored_keys.end())
            entry->held = entry->parent->remove_child(entry->node);
    }
    for (const WallSpec& spec : WALL) {
        auto wall = std::make_unique<WallEntry>();
        wall->spec = &spec;
        for (const char* path : spec.paths) {
            if (!path) continue;
            if (auto* picture = room.get_node_as<engine::Sprite>(path))
                wall->pictures.push_back(picture);
        }
        if (wall->pictures.empty()) continue;
        for (engine::Sprite* picture : wall->pictures)
            apply_wall_picture(*picture, spec.item_id, variant_of(spec.key));
        walls_.push_back(std::move(wall));
    }
}

int MainRoomFixtures::variant_of(std::string_view key) const {
    const auto it = state_.fixture_variants.find(std::string(key));
    return it == state_.fixture_variants.end() ? 0 : it->second;
}

MainRoomFixtures::Entry* MainRoomFixtures::find(std::string_view key) const {
    for (const auto& entry : entries_)
        if (entry->spec->key == key) return entry.get();
    return nullptr;
}

engine::Node2D* MainRoomFixtures::node(std::string_view key) const {
    const Entry* entry = find(key);
    return entry ? entry->node : nullptr;
}

bool MainRoomFixtures::standing(std::string_view key) const {
    const Entry* entry = find(key);
    return entry && !entry->held;
}

bool MainRoomFixtures::stored(std::string_view key) const {
    const Entry* entry = find(key);
    return entry && entry->held;
}

std::optional<std::string> MainRoomFixtures::nearest_standing(engine::Vec2 point,
                                                              float radius) const {
    std::optional<std::string> best;
    float nearest = radius;
    for (const auto& entry : entries_) {
        if (entry->held) continue;
        const float d = (entry->node->position() - point).length();
        if (d < nearest) {
            nearest = d;
            best = entry->spec->key;
        }
    }
    return best;
}

void MainRoomFixtures::lift(std::string_view key, bool on) {
    Entry* entry = find(key);
    if (!entry) return;
    if (on) {
        entry->tint = entry->node->modulate();
        engine::Color dim = entry->tint;
        dim.a *= CARRIED_OPACITY;
        entry->node->set_modulate(dim);
    } else {
        entry->node->set_modulate(entry->tint);
    }
}

void MainRoomFixtures::move(std::string_view key, engine::Vec2 at, bool flipped) {
    Entry* entry = find(key);
    if (!entry) return;
    entry->node->set_position(at);
    const engine::Vec2 scale = entry->node->scale();
    entry->node->set_scale({flipped ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void MainRoomFixtures::set_down(std::string_view key, engine::Vec2 at, bool flipped) {
    Entry* entry = find(key);
    if (!entry) return;
    move(key, at, flipped);
    state_.furniture_layout[entry->spec->key] = {at.x, at.y, entry->node->scale().x < 0.0f};
}

void MainRoomFixtures::take_out(std::string_view key) {
    Entry* entry = find(key);
    if (!entry || !entry->held) return;
    entry->parent->add_child(std::move(entry->held));
    auto& keys = state_.unplaced_fixtures;
    keys.erase(std::remove(keys.begin(), keys.end(), entry->spec->key), keys.end());
}

bool MainRoomFixtures::store(std::string_view key) {
    Entry* entry = find(key);
    if (!entry || !entry->spec->storable || entry->held) return false;
    entry->node->set_modulate(entry->tint);
    entry->held = entry->parent->remove_child(entry->node);
    auto& keys = state_.unplaced_fixtures;
    if (std::find(keys.begin(), keys.end(), entry->spec->key) == keys.end())
        keys.emplace_back(entry->spec->key);
    return true;
}

bool MainRoomFixtures::recolour(std::string_view key, int variant) {
    if (Entry* entry = find(key)) {
        state_.fixture_variants[entry->spec->key] = variant;
        apply_picture(*entry->node, entry->spec->item_id, variant);
        return true;
    }
    for (const auto& wall : walls_) {
        if (wall->spec->key != key) continue;
        state_.fixture_variants[wall->spec->key] = variant;
        for (engine::Sprite* picture : wall->pictures)
            apply_wall_picture(*picture, wall->spec->item_id, variant);
        return true;
    }
    return false;
}

void MainRoomFixtures::apply_picture(engine::Node& piece, std::string_view item_id, int variant) {
    auto* sprite = dynamic_cast<engine::Sprite*>(&piece);
    if (!sprite) sprite = DecorVisual::find_first_sprite(piece);
    if (sprite) apply_wall_picture(*sprite, item_id, variant);
}

void MainRoomFixtures::apply_wall_picture(engine::Sprite& picture, std::string_view item_id,
                                          int variant) {
    if (item_id.empty()) return;
    const engine::Rect2 cut = picture.region_rect();
    picture.set_region_rect({});
    if (!visuals_.apply_variant_art(picture, item_id, variant)) picture.set_region_rect(cut);
}

std::vector<EditTrayEntry> MainRoomFixtures::tray_entries() const {
    std::vector<EditTrayEntry> out;
    for (const auto& entry : entries_) {
        const bool in_room = !entry->held;
        out.push_back({std::string(RoomEditMode::FIXTURE_PREFIX) + entry->spec->key,
                       entry->spec->name, 1, state_.get_item_field(entry->spec->item_id, "icon"),
                       in_room, entry->spec->item_id, variant_of(entry->spec->key), in_room});
    }
    for (const auto& wall : walls_) {
        out.push_back({std::string(RoomEditMode::FIXTURE_PREFIX) + wall->spec->key,
                       wall->spec->name, static_cast<int>(wall->pictures.size()),
                       state_.get_item_field(wall->spec->item_id, "icon"), true,
                       wall->spec->item_id, variant_of(wall->spec->key), true});
    }
    return out;
}

std::vector<FixtureGroup> MainRoomFixtures::groups(bool stored_ones) const {
    std::vector<FixtureGroup> out;
    for (const auto& entry : entries_) {
        if (static_cast<bool>(entry->held) != stored_ones) continue;
        const auto same = std::find_if(out.begin(), out.end(), [&](const FixtureGroup& g) {
            return g.name == entry->spec->name;
        });
        if (same != out.end()) {
            ++same->count;
        } else {
            out.push_back({entry->spec->name, 1, entry->spec->item_id});
        }
    }
    return out;
}

}  // namespace game
