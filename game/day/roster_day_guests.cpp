/*
 * Answers the day loop's questions about guests by passing them on to the roster, the calendar and
 * the relationship service. It holds references only and keeps no state, so those services must
 * outlive it.
 */
#include "game/day/roster_day_guests.h"

#include "game/day/season_system.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"

namespace game {

std::vector<std::string> RosterDayGuests::eligible_ids() const {
    return roster_.get_eligible_character_ids();
}

// Hands on a reference, unlike `eligible_ids`, so a loop over it that seats or unseats guests may
// be walking a list that changes.
const std::vector<std::string>& RosterDayGuests::seated_ids() const {
    return roster_.get_seated_ids();
}

bool RosterDayGuests::fits_today(std::string_view character_id) const {
    const Record& data = roster_.get_character_data(character_id);
    // Both must hold: a guest of the right season still stays away in the wrong weather.
    return seasons_.is_character_available(data) && seasons_.is_weather_eligible(data);
}

double RosterDayGuests::weight(std::string_view character_id) const {
    return roster_.get_weight(character_id);
}

bool RosterDayGuests::is_shy_observer(std::string_view character_id) const {
    return roster_.is_shy_observer(character_id);
}

int RosterDayGuests::relationship_points(std::string_view character_id) const {
    return relationships_.get_points(character_id);
}

double RosterDayGuests::comfort(std::string_view character_id) const {
    return roster_.get_comfort(character_id);
}

void RosterDayGuests::seat(std::string_view character_id) {
    // The roster changes before the magic sense is told; `unseat` keeps the same order.
    roster_.seat_character(character_id);
    magic_.notify_seated(character_id);
}

void RosterDayGuests::unseat(std::string_view character_id) {
    roster_.unseat_character(character_id);
    magic_.notify_unseated(character_id);
}

}  // namespace game
