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
#include "game/progress/relationship_ledger.h"
#include "game/progress/request_condition.h"
#include "game/progress/request_engine.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/relationship_facts.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RosterFacts;
class SeasonFacts;

// A conversation gift without `unlock_threshold` is never given by chance.
inline constexpr long long UNEARNED_GIFT_THRESHOLD = 999;

// The services above it that the relationships read; null reads as no guests and a
// sunny day without seasonal items.
struct RelationshipLinks {
    const RosterFacts* roster = nullptr;
    const SeasonFacts* seasons = nullptr;
};

class RelationshipSystem : public GlobalService, public RelationshipFacts, private RequestWorld {
  public:
    explicit RelationshipSystem(Services& services)
        : GlobalService(services, "RelationshipSystem") {}

    // Before it starts.
    void link(const RelationshipLinks& links) { links_ = links; }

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

  protected:
    // Hears the storybook, whose new entries are request events.
    void start() override;

  private:
    // The milestone's secret item, story and gift.
    void apply_rewards(const std::string& character_id, int threshold);
    void unlock_and_announce(const std::string& character_id, std::string_view item_id);
    // The guest's conversation gifts whose item is a seed or ingredient of the
    // catalogue, in data order; with `points`, only those the points have earned.
    std::vector<Record> eligible_gifts(std::string_view character_id,
                                       std::optional<int> points) const;
    void hand_over_gift(const std::string& character_id, const std::string& item_id);
    bool grant_milestone_gift(const PendingGift& gift);
    int today() const;

    // What the request engine reads of the game.
    const std::vector<std::string>& character_ids() const override;
    const Record& character_data(std::string_view character_id) const override;
    int others_seated(std::string_view character_id) const override;
    std::string weather() const override;
    std::string season() const override;
    std::vector<std::string> seasonal_item_ids() const override;
    std::string newest_secret_item() const override { return newest_available_secret_item(); }
    std::vector<std::string> item_ingredients(std::string_view item_id) const override;
    bool has_lore_item(std::string_view lore_id) const override;
    bool storybook_filled(std::string_view character_id) const override;

    RelationshipLinks links_;
    RelationshipLedger ledger_;
    RequestEngine requests_{ledger_, *this, request_progressed};
    std::vector<std::string> secret_items_;
    std::vector<std::string> decor_likes_;
    std::map<std::string, int, std::less<>> last_conversation_;
    std::vector<PendingGift> pending_gifts_;
};

}  // namespace game
