/*
 * An adapter that lets code written against RelationshipEvents work with a RelationshipSystem
 * without knowing its type.
 */
#pragma once
// The relationships as favours, quests and the magic sense take them, answered by the
// relationship service.

#include "game/progress/relationship_events.h"

namespace game {

// A declaration is enough for the reference held below, so users of this header do not include the
// system's own.
class RelationshipSystem;

class RelationshipLink : public RelationshipEvents {
  public:
    explicit RelationshipLink(RelationshipSystem& relationships) : relationships_(relationships) {}

    GuestSignal& conversation_logged() override;
    MilestoneSignal& milestone_reached() override;
    GiftSignal& conversation_gift_received() override;
    GiftSignal& milestone_gift_received() override;

    int get_points(std::string_view character_id) const override;
    void add_points(std::string_view character_id, int amount) override;
    bool has_conversed_today(std::string_view character_id) const override;
    void notify_magic(std::string_view character_id) override;
    bool magic_request_blocked_by_crowd(std::string_view character_id) const override;

  private:
    // Borrowed, not owned: the system must outlive this link.
    RelationshipSystem& relationships_;
};

}  // namespace game
