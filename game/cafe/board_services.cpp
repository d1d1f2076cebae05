/*
 * Answers the order board's three interfaces by passing each call to the game state, order system,
 * character manager or sound service. The services are looked up on every call and no answer is
 * cached, so the board sees current values. Only a reference to Services is held, so that object
 * must outlive this one.
 */
#include "game/cafe/board_services.h"

#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

// Hands on a reference rather than a copy, so callers must not keep it longer than the catalogue
// lives.
const ItemCatalogue& BoardServices::catalogue() const {
    return services_.game_state().catalogue();
}

Record BoardServices::menu_item(std::string_view item_id) const {
    return services_.game_state().get_menu_item_by_id(item_id);
}

int BoardServices::stock(std::string_view ingredient_id) const {
    return services_.game_state().inventory.get(ingredient_id);
}

// Spending goes through the pantry, while stock() reads the inventory directly.
void BoardServices::consume_ingredients(const std::vector<std::string>& ids) {
    services_.game_state().pantry().consume_ingredients(ids);
}

bool BoardServices::brew_countdown_needed() const {
    return services_.game_state().brew_countdown_needed();
}

void BoardServices::record_brew() {
    services_.game_state().record_brew();
}

double BoardServices::brew_speed_multiplier() const {
    return services_.game_state().brew_speed_multiplier();
}

int BoardServices::brew_hint_count() const {
    return services_.game_state().brew_hint_count();
}

std::string BoardServices::current_character_id() const {
    return services_.order_system().get_current_character_id();
}

Record BoardServices::character_data(std::string_view character_id) const {
    return services_.character_manager().get_character_data(character_id);
}

double BoardServices::comfort(std::string_view character_id) const {
    return services_.character_manager().get_comfort(character_id);
}

std::string BoardServices::display_texture(std::string_view character_id) const {
    return services_.character_manager().get_display_texture(character_id);
}

double BoardServices::perfect_accuracy() const {
    return services_.order_system().perfect_accuracy();
}

// The two fixed flags sit between correct_milk and recipe_used. Five arguments in a row here are
// bools, so the compiler won't notice if they are swapped.
void BoardServices::prepare(const std::string& item_id, double accuracy, bool correct_milk,
                            bool recipe_used, const std::string& milk) {
    services_.order_system().prepare(item_id, accuracy, correct_milk, false, true, recipe_used,
                                     milk);
}

void BoardServices::abandon_order() {
    services_.order_system().abandon_order();
}

void BoardServices::give_up_order() {
    services_.order_system().give_up_order();
}

// Default arguments follow the type the call is made through, so the 1.0 declared in BoardServices
// doesn't apply to calls through BoardSounds.
void BoardServices::play_ui(std::string_view name, double pitch) {
    services_.sfx().play_ui(name, pitch);
}

}  // namespace game
