/*
 * Turns gains and losses of points into score changes, milestones, unlocked items, stories and
 * scheduled gifts. A gain is clamped by the ledger's cap, stored, and then compared with the
 * points before it to find the milestones crossed. Game events go to the request engine, which
 * shares the same ledger and reads the game back through the overrides here. Completing a request
 * only lifts the cap, so the milestone itself is crossed by a later gain. Saving copies the state
 * into records, and loading replaces it without announcing milestones or items.
 */
#include "game/progress/relationship_system.h"

#include "engine/core/rng.h"
#include "engine/io/json_util.h"
#include "game/progress/roster_facts.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/season_facts.h"
#include "game/state/services.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Static, because `character_data` returns a reference that must outlive the call when no roster
// is linked.
const Record& no_record() {
    static const Record empty = Record::object();
    return empty;
}

const std::vector<std::string>& no_ids() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

// The new entry's second argument is ignored: the request engine learns only which guest's
// storybook grew.
void RelationshipSystem::start() {
    services().storybook_system().entry_added.connect(
        this, [this](const std::string& character_id, const std::string&) {
            requests_.handle(character_id, RequestEvent{.event = "storybook"});
        });
}

int RelationshipSystem::today() const {
    return services().game_state().day;
}

// Points and milestones.

int RelationshipSystem::get_points(std::string_view character_id) const {
    return ledger_.points(character_id);
}

// Non-positive amounts are ignored, so a loss has to go through `subtract_points`. One gain can
// cross several milestones when their requests are already done: at 9 points with 10 and 20
// completed and 30 open, a gain of 50 stops at 29 and crosses both 10 and 20.
void RelationshipSystem::add_points(std::string_view character_id, int amount) {
    if (character_id.empty() || amount <= 0) return;
    const std::string id(character_id);
    const double before = ledger_.score(id);
    const int floor_before = ledger_.points(id);
    const double gained = before + amount * relationship_gain_multiplier;
    // The min applies the cap and the max keeps a gain from lowering a score already above it.
    // With 10 open the cap is 9: 8.5 plus 3 is stored as 9, while a loaded 9.5 stays 9.5. The cap
    // must be read before the new score is stored, as it depends on the current points.
    ledger_.set_score(id, std::max(before, std::min<double>(ledger_.cap(id), gained)));
    const int floor_after = ledger_.points(id);
    // Fires when the score rises from zero, which includes a guest whose points had been lost down
    // to 0 again.
    if (before <= 0.0 && ledger_.score(id) > 0.0) services().game_state().mark_storybook_new(id);

    for (int threshold : MILESTONES) {
        // Crossed means above the old floor and up to the new one: going from 9 to 29 takes 10 and
        // 20, in ascending order. The reached test keeps the rewards from being given twice.
        if (threshold <= floor_before || threshold > floor_after ||
            ledger_.is_reached(id, threshold))
            continue;
        // Marked before the signal, so a listener that asks `is_milestone_unlocked` already gets
        // true.
        ledger_.mark_reached(id, threshold);
        milestone_reached.emit(id, threshold);
        apply_rewards(id, threshold);
    }

    // The secret item of the milestone the score now waits below can be made already.
    const std::optional<int> active = ledger_.active_threshold(id);
    // The active threshold is read again after the score changed. At 19 points with 20 open, the
    // item of milestone 20 is unlocked. Further gains at the cap come here again, but an item
    // already unlocked is not announced twice.
    if (!active || ledger_.points(id) != *active - 1) return;
    if (const Record* milestone = milestone_record(character_data(id), *active))
        unlock_and_announce(id, record_text(*milestone, "unlocked_item"));
}

// The item may have been unlocked while the score waited below the threshold; the story and the
// gift come only with the crossing. The gift is handled last because its checks leave the method,
// and anything placed after them would be skipped for milestones without a gift.
void RelationshipSystem::apply_rewards(const std::string& character_id, int threshold) {
    const Record* milestone = milestone_record(character_data(character_id), threshold);
    if (milestone == nullptr) return;
    unlock_and_announce(character_id, record_text(*milestone, "unlocked_item"));
    services().storybook_system().unlock_story(character_id,
                                               record_text(*milestone, "dialogue_key"));
    const Record* gift = engine::find_member(*milestone, "gift_item");
    if (gift == nullptr || !gift->is_object() || gift->empty() ||
        record_text(*gift, "type", "none") == "none")
        return;
    // The gift is queued with the day it falls on, not handed over here: on day 5 a delay of 2
    // stores day 7.
    const auto delay = services().rng().randi_range(gift_drop_delay_min, gift_drop_delay_max);
    pending_gifts_.push_back(
        PendingGift{character_id, threshold, *gift, today() + static_cast<int>(delay)});
}

// Unlocking comes before the signal so listeners find the item in the list. Use
// `unlock_secret_item` directly where no announcement is wanted, as loading does.
void RelationshipSystem::unlock_and_announce(const std::string& character_id,
                                             std::string_view item_id) {
    if (item_id.empty() || is_secret_item_unlocked(item_id)) return;
    unlock_secret_item(item_id);
    secret_item_unlocked.emit(character_id, std::string(item_id));
}

// Guests without a score are left alone, so a loss creates no entry. The highest milestone reached
// is the floor: with 20 reached, 24.5 less 10 becomes 20; with none reached, 7 less 10 becomes 0.
// Reached milestones therefore need no undoing.
void RelationshipSystem::subtract_points(std::string_view character_id, int amount) {
    if (amount <= 0 || !ledger_.has_score(character_id)) return;
    const double lowered = ledger_.score(character_id) - amount * relationship_gain_multiplier;
    ledger_.set_score(character_id,
                      std::max<double>(ledger_.highest_reached(character_id), lowered));
}

bool RelationshipSystem::is_milestone_unlocked(std::string_view character_id, int threshold) const {
    return ledger_.is_reached(character_id, threshold);
}

Record RelationshipSystem::get_active_milestone(std::string_view character_id) const {
    const Record* milestone = requests_.active_milestone(character_id);
    return milestone != nullptr ? *milestone : Record::object();
}

// Records the request without touching the score or giving rewards. A guest waiting at 9 stays
// there until `add_points` runs again under the higher cap.
void RelationshipSystem::complete_request(std::string_view character_id, int threshold) {
    if (!character_id.empty()) ledger_.complete(character_id, threshold);
}

bool RelationshipSystem::is_request_completed(std::string_view character_id, int threshold) const {
    return ledger_.is_completed(character_id, threshold);
}

int RelationshipSystem::get_request_progress(std::string_view character_id, int threshold) const {
    return ledger_.counter(character_id, threshold);
}

// Secret items.

void RelationshipSystem::unlock_secret_item(std::string_view item_id) {
    // Appending without duplicates keeps the list in first-unlock order, which
    // `newest_available_secret_item` depends on.
    if (!item_id.empty() && !is_secret_item_unlocked(item_id)) secret_items_.emplace_back(item_id);
}

bool RelationshipSystem::is_secret_item_unlocked(std::string_view item_id) const {
    return std::find(secret_items_.begin(), secret_items_.end(), item_id) != secret_items_.end();
}

const std::vector<std::string>& RelationshipSystem::get_unlocked_secret_items() const {
    return secret_items_;
}

// Walks from the latest unlock backwards. An id with an empty catalogue record is skipped, as is
// an item that cannot be made now, so an older item may be returned.
std::string RelationshipSystem::newest_available_secret_item() const {
    const GameState& state = services().game_state();
    for (auto it = secret_items_.rbegin(); it != secret_items_.rend(); ++it) {
        const Record item = state.get_secret_menu_item_by_id(*it);
        if (!item.empty() && state.can_make_item(item)) return *it;
    }
    return {};
}

// Request events and queries.

void RelationshipSystem::notify_serve(std::string_view character_id, std::string_view item_id,
                                      int stars, bool magic) {
    requests_.handle(
        character_id,
        RequestEvent{
            .event = "serve", .item_id = std::string(item_id), .magic = magic, .stars = stars});
}

void RelationshipSystem::notify_order_taken(std::string_view character_id, bool before_seated) {
    requests_.handle(character_id, RequestEvent{.event = "order", .before_seated = before_seated});
}

// Planting carries no guest id, so the event is offered to everyone instead of one guest.
void RelationshipSystem::notify_planted(std::string_view seed_id) {
    requests_.handle_everyone(RequestEvent{.event = "plant", .seed_id = std::string(seed_id)});
}

void RelationshipSystem::notify_magic(std::string_view character_id) {
    requests_.handle(character_id, RequestEvent{.event = "magic"});
}

void RelationshipSystem::notify_dialogue(std::string_view character_id) {
    requests_.handle(character_id, RequestEvent{.event = "dialogue"});
}

void RelationshipSystem::notify_questions(std::string_view character_id) {
    requests_.handle(character_id, RequestEvent{.event = "questions"});
}

Record RelationshipSystem::get_active_questions(std::string_view character_id) const {
    return requests_.get_active_questions(character_id);
}

bool RelationshipSystem::questions_per_visit(std::string_view character_id) const {
    return requests_.questions_per_visit(character_id);
}

int RelationshipSystem::get_question_progress(std::string_view character_id) const {
    return requests_.get_question_progress(character_id);
}

void RelationshipSystem::reset_active_request(std::string_view character_id) {
    requests_.reset_active_request(character_id);
}

bool RelationshipSystem::is_weather_request_active(std::string_view weather) const {
    return requests_.is_weather_request_active(weather);
}

bool RelationshipSystem::magic_request_blocked_by_crowd(std::string_view character_id) const {
    return requests_.magic_request_blocked_by_crowd(character_id);
}

// What the request engine reads of the game.

const std::vector<std::string>& RelationshipSystem::character_ids() const {
    // Both branches are references to lasting lists, so no copy is made; a temporary vector in the
    // second would leave the caller with a dangling reference.
    return links_.roster != nullptr ? links_.roster->get_all_character_ids() : no_ids();
}

const Record& RelationshipSystem::character_data(std::string_view character_id) const {
    return links_.roster != nullptr ? links_.roster->get_character_data(character_id) : no_record();
}

// With A, B and C seated, asking for A gives 2, while asking for a guest who is not seated gives
// 3.
int RelationshipSystem::others_seated(std::string_view character_id) const {
    if (links_.roster == nullptr) return 0;
    const std::vector<std::string>& seated = links_.roster->get_seated_ids();
    return static_cast<int>(std::count_if(
        seated.begin(), seated.end(), [&](const std::string& id) { return id != character_id; }));
}

std::string RelationshipSystem::weather() const {
    return links_.seasons != nullptr ? links_.seasons->weather_today() : "sunny";
}

std::string RelationshipSystem::season() const {
    return services().game_state().season;
}

std::vector<std::string> RelationshipSystem::seasonal_item_ids() const {
    return links_.seasons != nullptr ? links_.seasons->get_seasonal_item_ids()
                                     : std::vector<std::string>{};
}

std::vector<std::string> RelationshipSystem::item_ingredients(std::string_view item_id) const {
    return record_texts(services().game_state().get_menu_item_by_id(item_id), "ingredients");
}

bool RelationshipSystem::has_lore_item(std::string_view lore_id) const {
    return services().game_state().has_lore_item(lore_id);
}

// A guest without an entry counts as unfilled, and a single empty section among the three is
// enough to give false.
bool RelationshipSystem::storybook_filled(std::string_view character_id) const {
    const StorybookEntry* entry = services().storybook_system().find_entry(character_id);
    return entry != nullptr && !entry->favourite_foods.empty() && !entry->stories.empty() &&
           !entry->memories.empty();
}

// The eight save parts.

Record RelationshipSystem::get_save_points() const {
    return ledger_.save_points();
}

Record RelationshipSystem::get_save_milestones() const {
    return ledger_.save_reached();
}

Record RelationshipSystem::get_save_completed_requests() const {
    return ledger_.save_completed();
}

Record RelationshipSystem::get_save_secret_items() const {
    return Record(secret_items_);
}

Record RelationshipSystem::get_save_request_progress() const {
    return ledger_.save_counters();
}

Record RelationshipSystem::get_save_decor_likes() const {
    return Record(decor_likes_);
}

Record RelationshipSystem::get_save_last_conversation() const {
    Record out = Record::object();
    for (const auto& [id, day] : last_conversation_) out[id] = day;
    return out;
}

Record RelationshipSystem::get_save_pending_gifts() const {
    Record out = Record::array();
    for (const PendingGift& gift : pending_gifts_) out.push_back(gift.to_json());
    return out;
}

// The first four ledger parts share one type, so a swapped argument would still compile;
// `ledger_.load` takes points, milestones, completed requests and counters in that order.
void RelationshipSystem::load_data(const Record& points, const Record& milestones,
                                   const Record& completed, const Record& secret_items,
                                   const Record& request_progress, const Record& decor_likes,
                                   const Record& last_conversation, const Record& pending_gifts) {
    ledger_.load(points, milestones, completed, request_progress);
    secret_items_.clear();
    // The part is wrapped under a "list" key because `record_texts` reads a named member. Going
    // through `unlock_secret_item` drops empty and repeated ids while keeping the saved order, and
    // sends no signal.
    for (const std::string& id : record_texts(Record{{"list", secret_items}}, "list"))
        unlock_secret_item(id);
    decor_likes_ = record_texts(Record{{"list", decor_likes}}, "list");
    last_conversation_.clear();
    if (last_conversation.is_object()) {
        for (const auto& [id, value] : last_conversation.items()) {
            // Entries whose day is not a number are skipped, leaving that guest without a recorded
            // conversation.
            if (const auto day = engine::as_int64(value))
                last_conversation_[id] = static_cast<int>(*day);
        }
    }
    pending_gifts_.clear();
    // The queue is emptied before this return, so gifts from the earlier state do not survive a
    // part of the wrong shape.
    if (!pending_gifts.is_array()) return;
    for (const Record& gift : pending_gifts) {
        if (gift.is_object()) pending_gifts_.push_back(PendingGift::from_json(gift));
    }
}

}  // namespace game
