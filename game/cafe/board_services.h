#pragma once
// The order board's pantry, order service and sounds as the global services answer them.

#include "game/cafe/order_board_links.h"

namespace game {

class Services;

class BoardServices : public BoardPantry, public BoardOrders, public BoardSounds {
  public:
    explicit BoardServices(Services& services) : services_(services) {}

    const ItemCatalogue& catalogue() const override;
    Record menu_item(std::string_view item_id) const override;
    int stock(std::string_view ingredient_id) const override;
    void consume_ingredients(const std::vector<std::string>& ids) override;
    bool brew_countdown_needed() const override;
    void record_brew() override;
    double brew_speed_multiplier() const override;
    int brew_hint_count() const override;

    std::string current_character_id() const override;
    Record character_data(std::string_view character_id) const override;
    double comfort(std::string_view character_id) const override;
    std::string display_texture(std::string_view character_id) const override;
    double perfect_accuracy() const override;
    // By hand, and never with a magic need: a golden order's reward comes at the serve.
    void prepare(const std::string& item_id, double accuracy, bool correct_milk, bool recipe_used,
                 const std::string& milk) override;
    void abandon_order() override;
    void give_up_order() override;

    void play_ui(std::string_view name, double pitch = 1.0) override;

  private:
    Services& services_;
};

}  // namespace game
