/*
 * Passes every call of the RelationshipEvents interface straight to the relationship system it was
 * built on, and keeps no points or signals of its own.
 */
#include "game/boot/relationship_link.h"

#include "game/progress/relationship_system.h"

namespace game {

// Returns the system's own signal by reference, as the other three do, so a listener connected
// here hears what the system emits.
RelationshipEvents::GuestSignal& RelationshipLink::conversation_logged() {
    return relationships_.conversation_logged;
}

RelationshipEvents::MilestoneSignal& RelationshipLink::milestone_reached() {
    return relationships_.milestone_reached;
}

RelationshipEvents::GiftSignal& RelationshipLink::conversation_gift_received() {
    return relationships_.conversation_gift_received;
}

RelationshipEvents::GiftSignal& RelationshipLink::milestone_gift_received() {
    return relationships_.milestone_gift_received;
}

int RelationshipLink::get_points(std::string_view character_id) const {
    return relationships_.get_points(character_id);
}

// The amount goes through unchanged; any limit on points is for the relationship system to keep.
void RelationshipLink::add_points(std::string_view character_id, int amount) {
    relationships_.add_points(character_id, amount);
}

bool RelationshipLink::has_conversed_today(std::string_view character_id) const {
    return relationships_.has_conversed_today(character_id);
}

void RelationshipLink::notify_magic(std::string_view character_id) {
    relationships_.notify_magic(character_id);
}

bool RelationshipLink::magic_request_blocked_by_crowd(std::string_view character_id) const {
    return relationships_.magic_request_blocked_by_crowd(character_id);
}

}  // namespace game
