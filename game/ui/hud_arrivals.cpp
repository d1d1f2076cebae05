// The display's column of side-room guests.

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/arrival_card.h"
#include "game/ui/hud.h"
#include "game/world/world.h"

namespace game {

// A card's node name is its guest's id, so the column itself serves as the lookup. Null comes back
// when there is no column as well as when it holds no such card.
ArrivalCard* HUD::arrival_card(const std::string& guest_id) const {
    return arrivals_ ? dynamic_cast<ArrivalCard*>(arrivals_->find_child(guest_id)) : nullptr;
}

void HUD::guest_arrived(const std::string& area_id, const std::string& guest_id) {
    if (!wired()) return;
    // The model is told first in either case. A false answer from it still leads to a new card
    // when the column has none for this guest.
    if (arrivals_model_.arrive(area_id, guest_id) || !arrival_card(guest_id)) {
        const CharacterManager& guests = services_.character_manager();
        const Record& data = guests.get_character_data(guest_id);
        arrivals_->add_child(std::make_unique<ArrivalCard>(
            guest_id, services_.locale().t(record_text(data, "name", guest_id)),
            guests.get_display_texture(guest_id), [this, guest_id] {
                // The room is looked up when the callback runs, not captured with the guest's id,
                // so the card leads to the room the model holds at that moment.
                const std::optional<std::string> area = arrivals_model_.destination(guest_id);
                if (!area || !tree()) return;
                if (auto* world = tree()->first_in_group<World>(World::GROUP))
                    world->go_to_area(*area);
            }));
    }
    // Runs even when no card was added: a new card is built without its room, and an old one may
    // have to name another.
    place_arrivals();
}

void HUD::guest_left(const std::string& guest_id) {
    arrivals_model_.leave(guest_id);
    if (ArrivalCard* card = arrival_card(guest_id)) arrivals_->remove_child(card);
}

// A card names the room its guest is in now, in its line and its tooltip alike.
void HUD::place_arrivals() {
    const Translate tr = translator(services_.locale());
    for (const SideRoomGuest& card : arrivals_model_.cards()) {
        ArrivalCard* shown = arrival_card(card.guest_id);
        // The model can hold a guest whose card is not in the column; the rest are still updated.
        if (!shown) continue;
        const std::string area = services_.game_state().area_display_name(card.area_id);
        shown->show_room(arrival_room_line(tr, area), arrival_tooltip(tr, area));
    }
}

}  // namespace game
