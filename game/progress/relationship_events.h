#pragma once
// What favours, quests and the magic sense take of the relationships: the signals they
// hear and the few calls they make, under the relationship service's own names. The
// composition root answers it from that service.

#include "engine/core/signal.h"

#include <string>
#include <string_view>

namespace game {

class RelationshipEvents {
  public:
    using GuestSignal = engine::Signal<const std::string&>;
    // (character_id, threshold).
    using MilestoneSignal = engine::Signal<const std::string&, int>;
    // (character_id, item_id).
    using GiftSignal = engine::Signal<const std::string&, const std::string&>;

    virtual ~RelationshipEvents() = default;

    // The first conversation of the game day with a guest was counted.
    virtual GuestSignal& conversation_logged() = 0;
    virtual MilestoneSignal& milestone_reached() = 0;
    virtual GiftSignal& conversation_gift_received() = 0;
    virtual GiftSignal& milestone_gift_received() = 0;

    // Floored; 0 for a guest never met.
    virtual int get_points(std::string_view character_id) const = 0;
    // Caps, milestones and their rewards apply.
    virtual void add_points(std::string_view character_id, int amount) = 0;
    virtual bool has_conversed_today(std::string_view character_id) const = 0;
    // The request event of a right sense response.
    virtual void notify_magic(std::string_view character_id) = 0;
    // The guest's active magic request wants fewer or more other guests than are present.
    virtual bool magic_request_blocked_by_crowd(std::string_view character_id) const = 0;
};

}  // namespace game
