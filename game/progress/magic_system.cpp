#include "game/progress/magic_system.h"

#include "engine/io/json_util.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

namespace {

template <class Map>
Record to_record(const Map& map) {
    Record out = Record::object();
    for (const auto& [k, v] : map) out[k] = v;
    return out;
}

std::map<std::string, int, std::less<>> ints_from(const Record& data, const char* key) {
    std::map<std::string, int, std::less<>> out;
    if (!data.is_object() || !data.contains(key) || !data[key].is_object()) return out;
    for (const auto& [k, v] : data[key].items()) {
        if (const auto n = engine::as_int64(v)) out[k] = static_cast<int>(*n);
    }
    return out;
}

}  // namespace

void MagicSystem::start() {
    if (!order_served_) return;
    order_served_->connect(
        this, [this](const std::string& id, int stars) { on_order_served(id, stars); });
}

void MagicSystem::notify_seated(std::string_view character_id) {
    const std::string id(character_id);
    const int today = services().game_state().day;
    ++visits_[id];
    const auto last = last_visit_day_.find(id);
    days_since_[id] = last != last_visit_day_.end() ? today - last->second : 0;
    last_visit_day_[id] = today;
    aura_[id] = 0.0;
    held_back_.erase(id);
    if (auto g = guarded_.find(id); g != guarded_.end() && g->second > 0) {
        --g->second;
        held_back_.insert(id);
    }
}

void MagicSystem::clear_visit(const std::string& character_id) {
    const bool was_full = aura(character_id) >= AURA_FULL;
    aura_.erase(character_id);
    resonated_this_visit_.erase(character_id);
    held_back_.erase(character_id);
    if (was_full) aura_lost.emit(character_id);
}

void MagicSystem::notify_unseated(std::string_view character_id) {
    clear_visit(std::string(character_id));
}

bool MagicSystem::is_sensable(std::string_view character_id) const {
    return aura(character_id) >= AURA_FULL && !resonated_this_visit_.contains(character_id) &&
           !held_back_.contains(character_id);
}

void MagicSystem::begin_sense(std::string_view character_id) {
    if (is_sensable(character_id)) sense_started.emit(std::string(character_id));
}

void MagicSystem::begin_serve_resonance(std::string_view character_id, std::string_view item_id) {
    const std::string id(character_id);
    services().game_state().use_magic();
    resonated_this_visit_.insert(id);
    const bool was_full = aura(id) >= AURA_FULL;
    aura_[id] = 0.0;
    if (was_full) aura_lost.emit(id);
    awaiting_serve_.insert(id);
    serve_resonance_requested.emit(id, std::string(item_id));
}

void MagicSystem::on_order_served(const std::string& character_id, int stars) {
    const auto it = awaiting_serve_.find(character_id);
    if (it == awaiting_serve_.end()) return;
    awaiting_serve_.erase(it);
    if (stars >= 1) {
        services().relationship_system().add_points(character_id, resonance_bonus_points);
        services().storybook_system().unlock_memory(character_id, "resonance");
        resonated_[character_id] = true;
        resonance_resolved.emit(character_id, true);
    } else {
        ++guarded_[character_id];
        resonance_resolved.emit(character_id, false);
    }
}

int MagicSystem::get_visit_count(std::string_view character_id) const {
    const auto it = visits_.find(character_id);
    return it != visits_.end() ? it->second : 0;
}

int MagicSystem::days_since_last_visit(std::string_view character_id) const {
    const auto it = days_since_.find(character_id);
    return it != days_since_.end() ? it->second : 0;
}

double MagicSystem::aura(std::string_view character_id) const {
    const auto it = aura_.find(character_id);
    return it != aura_.end() ? it->second : 0.0;
}

Record MagicSystem::get_save_data() const {
    return Record{{"visits", to_record(visits_)},
                  {"guarded", to_record(guarded_)},
                  {"resonated", to_record(resonated_)},
                  {"last_visit_day", to_record(last_visit_day_)}};
}

void MagicSystem::load_data(const Record& data) {
    visits_ = ints_from(data, "visits");
    guarded_ = ints_from(data, "guarded");
    last_visit_day_ = ints_from(data, "last_visit_day");
    resonated_.clear();
    if (data.is_object() && data.contains("resonated") && data["resonated"].is_object()) {
        for (const auto& [k, v] : data["resonated"].items()) {
            if (v.is_boolean() && v.get<bool>()) resonated_[k] = true;
        }
    }
    aura_.clear();
    resonated_this_visit_.clear();
    held_back_.clear();
    awaiting_serve_.clear();
}

}  // namespace game
