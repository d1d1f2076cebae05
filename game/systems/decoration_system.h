#pragma once
// The placed furniture and decorations of every area, and the areas the player may enter.
// It works on GameState's `placed_decor` list itself.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/placed_decor.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* BAR_CRATE_TOAST =
    "🍾 A welcome crate for the bar — 10 of every bottle and mixer!";

class DecorationSystem : public GlobalService {
  public:
    explicit DecorationSystem(Services& services) : GlobalService(services, "DecorationSystem") {}

    void place_decor(std::string_view item_id, engine::Vec2 position, bool flipped = false,
                     std::string_view area = DEFAULT_DECOR_AREA, int variant = 0);
    // The first entry of the item at that spot, compared in whole numbers.
    void remove_decor_at(std::string_view item_id, engine::Vec2 position);
    std::vector<PlacedDecor> get_placed_in(std::string_view area) const;
    // Distinct item ids placed in the area, in order of first placement.
    std::vector<std::string> placed_tray_items(std::string_view area) const;
    bool recolour_last_placed(std::string_view area, std::string_view item_id, int variant);
    bool is_item_placed(std::string_view item_id) const;
    bool allowed_in_area(std::string_view item_id, std::string_view area) const;
    // Answers the bar crate's toast when unlocking the terrace granted it, else "".
    std::string unlock_area(std::string_view area_id);
    void load_data(std::vector<PlacedDecor> placed);

    engine::Signal<const std::string&, const std::string&> decor_placed;
    engine::Signal<const std::string&> area_unlocked;
};

}  // namespace game
