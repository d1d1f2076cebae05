#pragma once
// game/decor: the furniture and decorations placed in the café's areas.
//
// The placed furniture and decorations of every area, in placement order, and the areas
// the player may enter. It works on GameState's `placed_decor` list itself and hands it
// to the guest roster after every change.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/decor/edit_tray_entry.h"
#include "game/state/global_service.h"
#include "game/state/placed_decor.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* BAR_CRATE_TOAST =
    "🍾 A welcome crate for the bar — 10 of every bottle and mixer!";

class DecorationSystem : public GlobalService {
  public:
    explicit DecorationSystem(Services& services) : GlobalService(services, "DecorationSystem") {}

    // Called on every drop, a moved piece included.
    void place_decor(std::string_view item_id, engine::Vec2 position, bool flipped = false,
                     std::string_view area = DEFAULT_DECOR_AREA, int variant = 0);
    // The first record of the item whose point, cut to whole numbers towards zero, is the
    // given one's. An empty area matches every area; the rooms pass their own, so the same
    // piece at the same spot in another room is never taken instead.
    void remove_decor_at(std::string_view item_id, engine::Vec2 position,
                         std::string_view area = {});
    // The first record of the item, in the area or (empty) in any area.
    void remove_decor(std::string_view item_id, std::string_view area = {});
    // Recolours the newest record of the item in the area; false when there is none.
    bool recolour_last_placed(std::string_view area, std::string_view item_id, int variant);

    const std::vector<PlacedDecor>& get_placed() const;
    // Copies of the area's records in list order; a record without area is the main room's.
    std::vector<PlacedDecor> get_placed_in(std::string_view area) const;
    bool is_item_placed(std::string_view item_id) const;
    int placed_count(std::string_view item_id) const;
    // One placed tile per item id of the area, in order of first placement.
    std::vector<EditTrayEntry> placed_tray_items(std::string_view area) const;
    bool allowed_in_area(std::string_view item_id, std::string_view area) const;
    // Unlocking the terrace also hands over the bar's welcome crate, once per story.
    void unlock_area(std::string_view area_id);
    // For the save loader: replaces the list with a copy, announcing nothing.
    void load_data(const std::vector<PlacedDecor>& placed);

    // The area a record belongs to.
    static std::string_view area_of(const PlacedDecor& piece);
    // Every area of CAFE_AREAS takes decorations.
    static bool is_decoratable(std::string_view area);

    engine::Signal<const std::string&, const std::string&> decor_placed;
    engine::Signal<const std::string&> area_unlocked;
    // One already translated line for the heads-up display to flash.
    engine::Signal<const std::string&> toast_requested;

  private:
    std::vector<PlacedDecor>& placed();
    void sync();
};

}  // namespace game
