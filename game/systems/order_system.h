#pragma once
// The order and serve rules: an order begins, is prepared into a payload and is served
// for stars, gold and tip. Until those rules land an order carries its item and stars
// follow the accuracy alone.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/item_catalogue_record.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class OrderSystem : public GlobalService {
  public:
    explicit OrderSystem(Services& services) : GlobalService(services, "OrderSystem") {}

    bool last_serve_by_hand = false;
    bool last_serve_recipe_used = false;
    int last_tip = 0;

    // The order is a GuestOrder record ({item_id, name, ...}).
    void begin_order(std::string_view character_id, const Record& order);
    void prepare(std::string_view character_id, double accuracy, bool by_hand = true,
                 bool recipe_used = false);
    // The prepared payload of the guest, taken off the counter; an empty record when none.
    Record take_prepared(std::string_view character_id);
    // Answers the stars.
    int serve_order(std::string_view character_id, const Record& payload);
    void cancel_order(std::string_view character_id);
    double perfect_accuracy() const;
    static int stars_for(double accuracy, double perfect, bool correct_milk);

    engine::Signal<const std::string&, const Record&> order_placed;
    engine::Signal<const std::string&, const std::string&> order_prepared;
    engine::Signal<const std::string&, int> order_served;
    engine::Signal<const std::string&, const Record&> order_abandoned;
    engine::Signal<const std::string&, const Record&> order_given_up;

  private:
    std::map<std::string, Record, std::less<>> orders_;
    std::map<std::string, Record, std::less<>> prepared_;
};

}  // namespace game
