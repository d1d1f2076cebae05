#include "game/systems/order_system.h"

#include "game/systems/game_state.h"
#include "game/systems/services.h"

namespace game {

void OrderSystem::begin_order(std::string_view character_id, const Record& order) {
    const std::string id(character_id);
    orders_[id] = order;
    order_placed.emit(id, orders_[id]);
}

void OrderSystem::prepare(std::string_view character_id, double accuracy, bool by_hand,
                          bool recipe_used) {
    const std::string id(character_id);
    const auto it = orders_.find(id);
    const std::string item_id =
        it != orders_.end() ? record_text(it->second, "item_id") : std::string();
    prepared_[id] =
        Record{{"character_id", id},   {"item_id", item_id}, {"accuracy", accuracy},
               {"correct_milk", true}, {"by_hand", by_hand}, {"recipe_used", recipe_used}};
    order_prepared.emit(id, item_id);
}

Record OrderSystem::take_prepared(std::string_view character_id) {
    const auto it = prepared_.find(character_id);
    if (it == prepared_.end()) return Record::object();
    Record payload = std::move(it->second);
    prepared_.erase(it);
    return payload;
}

int OrderSystem::serve_order(std::string_view character_id, const Record& payload) {
    const std::string id(character_id);
    const int stars = stars_for(record_real(payload, "accuracy"), perfect_accuracy(),
                                record_bool(payload, "correct_milk", true));
    last_serve_by_hand = record_bool(payload, "by_hand");
    last_serve_recipe_used = record_bool(payload, "recipe_used");
    last_tip = 0;
    orders_.erase(id);
    order_served.emit(id, stars);
    return stars;
}

void OrderSystem::cancel_order(std::string_view character_id) {
    if (const auto it = orders_.find(character_id); it != orders_.end()) orders_.erase(it);
    if (const auto it = prepared_.find(character_id); it != prepared_.end()) prepared_.erase(it);
}

double OrderSystem::perfect_accuracy() const {
    return services().game_state().perfect_accuracy();
}

int OrderSystem::stars_for(double accuracy, double perfect, bool correct_milk) {
    if (accuracy <= -1.0) return 0;
    if (accuracy < 0.0) return 1;
    if (accuracy >= perfect && correct_milk) return 3;
    return correct_milk ? 2 : 1;
}

}  // namespace game
