#pragma once
// game/progress: what the player earns with the guests and the café over the story
// (relationships, favours, quests, magic, skills, the storybook and the photo album).
//
// Relationship points between the player and each guest, their milestones, requests,
// secret items and gifts. Until the milestone rules land this keeps the points, the
// conversation days and the unlocked secret items, with the signals its callers hear.

#include "engine/core/signal.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/relationship_facts.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int RELATIONSHIP_MAX = 100;

class RelationshipSystem : public GlobalService, public RelationshipFacts {
  public:
    explicit RelationshipSystem(Services& services)
        : GlobalService(services, "RelationshipSystem") {}

    double relationship_gain_multiplier = 1.0;
    int conversation_points = 2;

    // The stored points cut to the whole number below; 0 for a guest never met.
    int get_points(std::string_view character_id) const override;
    void add_points(std::string_view character_id, int amount);
    void subtract_points(std::string_view character_id, int amount);
    Record get_active_milestone(std::string_view character_id) const;

    void notify_serve(std::string_view character_id, std::string_view item_id, int stars,
                      bool magic);
    void notify_order_taken(std::string_view character_id, bool before_seated);
    void notify_conversation(std::string_view character_id);
    bool has_conversed_today(std::string_view character_id) const;
    void notify_decor_placed(std::string_view item_id);
    void notify_planted(std::string_view seed_id);
    bool is_weather_request_active(std::string_view weather) const;

    // In unlock order; empty in a fresh story.
    const std::vector<std::string>& get_unlocked_secret_items() const override {
        return secret_items_;
    }
    bool is_secret_item_unlocked(std::string_view item_id) const;
    std::string newest_available_secret_item() const;
    Record process_due_gifts();

    engine::Signal<const std::string&, int> milestone_reached;
    engine::Signal<const std::string&, int, int, int> request_progressed;
    engine::Signal<const std::string&, const std::string&> conversation_gift_received;
    engine::Signal<const std::string&> conversation_logged;
    engine::Signal<const std::string&, const std::string&> milestone_gift_received;

    Record get_save_points() const;
    Record get_save_milestones() const { return milestones_; }
    Record get_save_completed_requests() const { return completed_; }
    Record get_save_secret_items() const;
    Record get_save_request_progress() const { return request_progress_; }
    Record get_save_decor_likes() const { return decor_likes_; }
    Record get_save_last_conversation() const;
    Record get_save_pending_gifts() const { return pending_gifts_; }
    void load_data(const Record& points, const Record& milestones,
                   const Record& completed = Record::object(),
                   const Record& secret_items = Record::array(),
                   const Record& request_progress = Record::object(),
                   const Record& decor_likes = Record::array(),
                   const Record& last_conversation = Record::object(),
                   const Record& pending_gifts = Record::array());

  private:
    // The highest reached milestone, below which points never fall; 0 without one.
    int highest_milestone(std::string_view character_id) const;

    std::map<std::string, double, std::less<>> points_;
    std::map<std::string, int, std::less<>> last_conversation_;
    std::vector<std::string> secret_items_;
    Record milestones_ = Record::object();
    Record completed_ = Record::object();
    Record request_progress_ = Record::object();
    Record decor_likes_ = Record::array();
    Record pending_gifts_ = Record::array();
};

}  // namespace game
