/*
 * Reads the in-game hour on each process step, asks the curve for a colour and two factors, and
 * hands these to the tint, the lamps and the backdrops. ready() finds the game state, applies the
 * hour once and switches processing on; apply() also takes an hour directly. Lamps are searched
 * for anew on each pass, so the lists kept in between serve only to remember base brightness.
 */
#include "game/world/day_night_tint.h"

#include "engine/core/canvas_item.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/point_light.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/service_lookup.h"

#include <algorithm>

namespace game {

DayNightTint::DayNightTint(std::string name) : engine::ScreenTint(std::move(name)) {}

void DayNightTint::ready() {
    if (!state_) {
        if (Services* services = find_services(*this)) state_ = &services->game_state();
    }
    if (!state_) {
        engine::log_warn("DayNightTint", "no game state in the tree; the room stays untinted");
        return;
    }
    apply(state_->current_hour);
    set_process(true);
}

void DayNightTint::process(double) {
    if (state_) apply(state_->current_hour);
}

void DayNightTint::apply(double hour) {
    set_color(curve.tint_at(hour));
    lamp_factor_ = curve.lamp_factor_at(hour);
    morning_factor_ = curve.morning_factor_at(hour);
    scale_lamps(lamps_, lights_path, lights_group, lamp_factor_);
    scale_lamps(morning_lamps_, morning_lights_path, morning_lights_group, morning_factor_);
    // The two opacities add up to 1: at a lamp factor of 0.25 the day picture stands at 0.75 and
    // the night one at 0.25.
    fade_backdrop(day_backdrop_path, 1.0 - lamp_factor_);
    fade_backdrop(night_backdrop_path, lamp_factor_);
}

std::vector<engine::PointLight*> DayNightTint::find_lamps(const std::string& path,
                                                          const std::string& group) const {
    std::vector<engine::PointLight*> found;
    auto add = [&found](engine::Node* node) {
        auto* lamp = dynamic_cast<engine::PointLight*>(node);
        if (lamp && std::find(found.begin(), found.end(), lamp) == found.end())
            found.push_back(lamp);
    };
    if (!path.empty()) {
        // Only the holder's direct children are looked at; a lamp nested deeper has to join the
        // group.
        if (engine::Node* holder = get_node(path))
            for (const auto& child : holder->children()) add(child.get());
    }
    // Every room has its own tint; lamps of the other rooms are theirs to scale.
    const engine::Node* room = get_parent() ? get_parent() : this;
    if (!group.empty() && tree()) {
        for (engine::Node* member : tree()->get_nodes_in_group(group))
            if (room->is_ancestor_of(member)) add(member);
    }
    return found;
}

// A lamp keeps the brightness it had when first seen, so the factor never compounds.
void DayNightTint::scale_lamps(std::vector<Lamp>& lamps, const std::string& path,
                               const std::string& group, double factor) {
    std::vector<Lamp> now;
    for (engine::PointLight* light : find_lamps(path, group)) {
        auto known = std::find_if(lamps.begin(), lamps.end(), [light](const Lamp& lamp) {
            return lamp.light == light && !lamp.life.expired();
        });
        // A new lamp's energy must be read before the loop below changes it. With a base of 0.8, a
        // factor of 0.5 sets 0.4, and a later factor of 0.25 sets 0.2, not 0.1.
        now.push_back(
            {light, light->life_token(), known != lamps.end() ? known->base : light->energy()});
    }
    for (const Lamp& lamp : now) lamp.light->set_energy(lamp.base * static_cast<float>(factor));
    lamps = std::move(now);
}

void DayNightTint::fade_backdrop(const std::string& path, double opacity) {
    if (path.empty()) return;
    auto* backdrop = get_node_as<engine::CanvasItem>(path);
    if (!backdrop) return;
    engine::Color colour = backdrop->modulate();
    colour.a = static_cast<float>(opacity);
    backdrop->set_modulate(colour);
    // Only alpha changed above, so the backdrop's own colour stays.
    backdrop->set_visible(opacity > 0.0);
}

}  // namespace game
