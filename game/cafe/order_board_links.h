#pragma once
// What the order board reads and asks of the rest of the game, each as a narrow
// interface: the pantry and the catalogue, the order service and the guest, sounds and
// pictures, and the stages it drives. BoardServices answers the first three from the
// global services.

#include "engine/render/texture.h"
#include "game/state/item_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class BrewMeterView;
class CoffeeStageView;
class PrepStageView;
class StationStageView;

class BoardPantry {
  public:
    virtual ~BoardPantry() = default;

    virtual const ItemCatalogue& catalogue() const = 0;
    // Drinks, then food, then the guests' secret items; an empty record when none.
    virtual Record menu_item(std::string_view item_id) const = 0;
    virtual int stock(std::string_view ingredient_id) const = 0;
    // One of each listed id, never below 0.
    virtual void consume_ingredients(const std::vector<std::string>& ids) = 0;
    virtual bool brew_countdown_needed() const = 0;
    virtual void record_brew() = 0;
    virtual double brew_speed_multiplier() const = 0;
    virtual int brew_hint_count() const = 0;
};

class BoardOrders {
  public:
    virtual ~BoardOrders() = default;

    virtual std::string current_character_id() const = 0;
    // An empty record for an unknown guest.
    virtual Record character_data(std::string_view character_id) const = 0;
    virtual double comfort(std::string_view character_id) const = 0;
    // The guest's picture for panels; "" for none.
    virtual std::string display_texture(std::string_view character_id) const = 0;
    virtual double perfect_accuracy() const = 0;
    virtual void prepare(const std::string& item_id, double accuracy, bool correct_milk,
                         bool recipe_used, const std::string& milk) = 0;
    virtual void abandon_order() = 0;
    virtual void give_up_order() = 0;
};

class BoardSounds {
  public:
    virtual ~BoardSounds() = default;
    virtual void play_ui(std::string_view name, double pitch = 1.0) = 0;
};

class BoardPictures {
  public:
    virtual ~BoardPictures() = default;
    // An invalid picture for a path that names none.
    virtual engine::TextureRegion picture(const std::string& path) = 0;
    virtual bool exists(const std::string& path) const = 0;
};

struct OrderBoardLinks {
    BoardPantry* pantry = nullptr;
    BoardOrders* orders = nullptr;
    BoardSounds* sounds = nullptr;
    BoardPictures* pictures = nullptr;
    StationStageView* stage = nullptr;
    BrewMeterView* meter = nullptr;
    // Without them, the food-game stations and the espresso machine play the board's own
    // timing gauge.
    PrepStageView* prep = nullptr;
    CoffeeStageView* coffee = nullptr;

    bool complete() const { return pantry && orders && sounds && pictures && stage && meter; }
};

}  // namespace game
