#pragma once
// game/progress: what the player earns with the guests and the café over the story
// (relationships, favours, quests, magic, skills, the storybook and the photo album).
//
// Relationship points between the player and each guest (0 to 100), the ten
// milestones they cross, the requests that hold each milestone shut until done, the
// secret items, stories and gifts the milestones bring, conversation gifts and
// decoration likes. The requests' rules are its RequestEngine.

#include "engine/core/signal.h"
#include "game/progress/pending_gift.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/relationship_facts.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int RELATIONSHIP_MAX = 100;
// Every walk over the milestones goes in this order.
inline constexpr std::array<int, 10> MILESTONES = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

class RelationshipSystem : public GlobalService, public RelationshipFacts {
  public:
    explicit RelationshipSystem(Services& services)
        : GlobalService(services, "RelationshipSystem") {}

    // Tunables.
    int decor_like_points = 3;
    int conversation_points = 2;
    // On every gain and every loss.
    double relationship_gain_multiplier = 1.0;
    int gift_drop_delay_min = 1;
    int gift_drop_delay_max = 3;

    // (character_id, threshold): a milestone crossed for the first time, before its rewards.
    engine::Signal<const std::string&, int> milestone_reached;
    // (character_id): the first conversation of the game day was counted.
    engine::Signal<const std::string&> conversation_logged;
    // (character_id, item_id).
    engine::Signal<const std::string&, const std::string&> conversation_gift_received;
    engine::Signal<const std::string&, const std::string&> secret_item_unlocked;
    engine::Signal<const std::string&, const std::string&> milestone_gift_received;
    // (character_id, threshold, done, required): a counted request moved or was reset.
    engine::Signal<const std::string&, int, int, int> request_progressed;

    // Points and milestones. The score is stored exactly and read floored; 0 for a
    // guest never scored.
    int get_points(std::string_view character_id) const override;
    // A gain stops one below the first milestone whose request is open.
    void add_points(std::string_view character_id, int amount);
    // A loss never goes below the highest milestone reached, nor below 0.
    void subtract_points(std::string_view character_id, int amount);
    bool is_milestone_unlocked(std::string_view character_id, int threshold) const;
    // The guest data's milestone at the active threshold; empty when there is none.
    Record get_active_milestone(std::string_view character_id) const;
    void complete_request(std::string_view character_id, int threshold);
    bool is_request_completed(std::string_view character_id, int threshold) const;
    int get_request_progress(std::string_view character_id, int threshold) const;

    // Secret items, shared by every guest, in unlock order.
    void unlock_secret_item(std::string_view item_id);
    bool is_secret_item_unlocked(std::string_view item_id) const;
    const std::vector<std::string>& get_unlocked_secret_items() const override;
    // The newest unlocked secret item the pantry can make now; "" for none.
    std::string newest_available_secret_item() const;

    // Conversations and gifts.
    bool has_conversed_today(std::string_view character_id) const;
    void notify_conversation(std::string_view character_id);
    void try_conversation_gift(std::string_view character_id);
    // Any eligible gift, whatever the points (the trivia reward); "" when there is none.
    std::string grant_conversation_gift(std::string_view character_id);
    void notify_decor_placed(std::string_view item_id);
    bool is_gift_pending(std::string_view character_id, int threshold) const;
    // The milestone gifts due today, granted; the main room calls it when a new day begins.
    std::vector<DeliveredGift> process_due_gifts();

    // Request events.
    void notify_serve(std::string_view character_id, std::string_view item_id, int stars,
                      bool magic);
    void notify_order_taken(std::string_view character_id, bool before_seated);
    void notify_planted(std::string_view seed_id);
    void notify_magic(std::string_view character_id);
    void notify_dialogue(std::string_view character_id);
    void notify_questions(std::string_view character_id);

    // Request queries.
    // The active request's `questions` (QuizQuestion records) when it is a trust test.
    Record get_active_questions(std::string_view character_id) const;
    bool questions_per_visit(std::string_view character_id) const;
    // The active request's counter: the next question of a per-visit test.
    int get_question_progress(std::string_view character_id) const;
    void reset_active_request(std::string_view character_id);
    bool is_weather_request_active(std::string_view weather) const;
    bool magic_request_blocked_by_crowd(std::string_view character_id) const;

    // The eight save parts, copies of the live state.
    Record get_save_points() const;
    Record get_save_milestones() const;
    Record get_save_completed_requests() const;
    Record get_save_secret_items() const;
    Record get_save_request_progress() const;
    Record get_save_decor_likes() const;
    Record get_save_last_conversation() const;
    Record get_save_pending_gifts() const;
    // In the order of the getters; a part of the wrong shape loads as empty.
    void load_data(const Record& points, const Record& milestones,
                   const Record& completed = Record::object(),
                   const Record& secret_items = Record::array(),
                   const Record& request_progress = Record::object(),
                   const Record& decor_likes = Record::array(),
                   const Record& last_conversation = Record::object(),
                   const Record& pending_gifts = Record::array());

  private:
    int highest_milestone(std::string_view character_id) const;

    std::map<std::string, double, std::less<>> points_;
    std::map<std::string, int, std::less<>> last_conversation_;
    std::vector<std::string> secret_items_;
    Record milestones_ = Record::object();
    Record completed_ = Record::object();
    Record request_progress_ = Record::object();
    Record decor_likes_ = Record::array();
    std::vector<PendingGift> pending_gifts_;
};

}  // namespace game
