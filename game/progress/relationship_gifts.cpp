// RelationshipSystem's conversations, conversation gifts, decoration likes and the
// milestone gifts handed over on later mornings.

#include "engine/core/rng.h"
#include "engine/io/json_util.h"
#include "game/progress/relationship_system.h"
#include "game/progress/roster_facts.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

// Below this, try_conversation_gift gives nothing unless the gift is guaranteed.
constexpr int GIFT_POINTS_MIN = 50;
constexpr std::string_view FIRST_GIFT_HINT = "first_gift";

// A gift that names no threshold takes UNEARNED_GIFT_THRESHOLD, both in the points check and when
// the tutorial looks for the lowest one.
long long gift_threshold(const Record& gift) {
    return record_int(gift, "unlock_threshold", UNEARNED_GIFT_THRESHOLD);
}

// The chance of a conversation gift at these points, from the guest data's config.
double gift_chance(const Record& config, int points) {
    // Tested from the top down, so with the defaults 90 points give 0.3, 89 give 0.2 and 69 give
    // 0.15. Points under 50 would also get the last chance; the caller turns them away first.
    if (points >= 90) return record_real(config, "relationship_90_to_100", 0.3);
    if (points >= 70) return record_real(config, "relationship_70_to_90", 0.2);
    return record_real(config, "relationship_50_to_70", 0.15);
}

}  // namespace

bool RelationshipSystem::has_conversed_today(std::string_view character_id) const {
    const auto it = last_conversation_.find(character_id);
    // A stored day later than today also counts as conversed.
    return it != last_conversation_.end() && it->second >= today();
}

void RelationshipSystem::notify_conversation(std::string_view character_id) {
    if (character_id.empty() || has_conversed_today(character_id)) return;
    const std::string id(character_id);
    // The day is stored before the points and the signal, so a listener that reports the same
    // conversation again is stopped by the check above.
    last_conversation_[id] = today();
    add_points(id, conversation_points);
    conversation_logged.emit(id);
}

// Lists the guest's gifts that the catalogue knows as a seed or an ingredient, the two kinds
// hand_over_gift can store. Without points the thresholds are ignored; with 60 points a gift at 70
// is left out.
std::vector<Record> RelationshipSystem::eligible_gifts(std::string_view character_id,
                                                       std::optional<int> points) const {
    const ItemCatalogue& catalogue = services().game_state().catalogue();
    std::vector<Record> out;
    const Record* listed = engine::find_member(character_data(character_id), "conversation_gifts");
    if (listed == nullptr || !listed->is_array()) return out;
    for (const Record& gift : *listed) {
        const std::string item = record_text(gift, "item_id");
        if (catalogue.get_seed_by_id(item).empty() && catalogue.get_ingredient_by_id(item).empty())
            continue;
        if (points && gift_threshold(gift) > *points) continue;
        out.push_back(gift);
    }
    return out;
}

// Ordinary gifts must pass the points minimum, the one-gift-a-day check and a chance roll. The
// guaranteed tutorial gift skips all three and ignores thresholds, but still needs an item the
// catalogue knows.
void RelationshipSystem::try_conversation_gift(std::string_view character_id) {
    if (character_id.empty()) return;
    GameState& state = services().game_state();
    const std::string id(character_id);
    const bool guaranteed = state.tutorial_gift_pending && !state.has_marker(FIRST_GIFT_HINT);
    const int points = get_points(id);
    if (!guaranteed) {
        if (points < GIFT_POINTS_MIN) return;
        const auto last = state.last_gift_day.find(id);
        if (last != state.last_gift_day.end() && last->second >= today()) return;
        const Record& config =
            links_.roster != nullptr ? links_.roster->get_gift_config() : Record::object();
        // At a chance of 0.15 a roll of 0.12 goes on and one of 0.4 ends here. A failed roll does
        // not touch last_gift_day, so another call on the same day may roll again.
        if (services().rng().randf() > gift_chance(config, points)) return;
    }
    const std::vector<Record> gifts =
        eligible_gifts(id, guaranteed ? std::nullopt : std::optional<int>(points));
    // Leaves before tutorial_gift_pending is cleared, so a guest with nothing to give does not use
    // up the guaranteed gift.
    if (gifts.empty()) return;
    const Record* chosen = nullptr;
    if (guaranteed) {
        // The list is not empty here, so the result can be dereferenced. Of gifts with equal
        // thresholds the first listed wins.
        chosen = &*std::min_element(
            gifts.begin(), gifts.end(),
            [](const Record& a, const Record& b) { return gift_threshold(a) < gift_threshold(b); });
        // Cleared before the gift is handed over, so a listener that calls back in cannot get a
        // second guaranteed one.
        state.tutorial_gift_pending = false;
    } else {
        chosen = &gifts[services().rng().randi_range(0, static_cast<int>(gifts.size()) - 1)];
    }
    hand_over_gift(id, record_text(*chosen, "item_id"));
}

// Skips the points, day and chance checks, yet hand_over_gift still stamps the day, so an ordinary
// conversation gift from this guest cannot follow until the next day.
std::string RelationshipSystem::grant_conversation_gift(std::string_view character_id) {
    const std::vector<Record> gifts = eligible_gifts(character_id, std::nullopt);
    if (character_id.empty() || gifts.empty()) return {};
    const Record& chosen =
        gifts[services().rng().randi_range(0, static_cast<int>(gifts.size()) - 1)];
    const std::string item = record_text(chosen, "item_id");
    hand_over_gift(std::string(character_id), item);
    return item;
}

void RelationshipSystem::hand_over_gift(const std::string& character_id,
                                        const std::string& item_id) {
    GameState& state = services().game_state();
    state.last_gift_day[character_id] = today();
    // An id that is both a seed and an ingredient is stored as a seed.
    if (!state.catalogue().get_seed_by_id(item_id).empty())
        state.pantry().add_seed(item_id);
    else
        state.pantry().add_to_inventory(item_id);
    state.mark_item_new(item_id);
    // Emitted last, so listeners find the day stamped, the item in the pantry and its new mark
    // set.
    conversation_gift_received.emit(character_id, item_id);
}

void RelationshipSystem::notify_decor_placed(std::string_view item_id) {
    if (item_id.empty()) return;
    const std::vector<std::string> ids = character_ids();
    for (const std::string& id : ids) {
        // Remembers a like by guest and item, such as "guest:lamp", so placing a second lamp
        // brings that guest no more points.
        const std::string pair = id + ":" + std::string(item_id);
        const std::vector<std::string> liked =
            record_texts(character_data(id), "appearance_boost_items");
        if (std::find(liked.begin(), liked.end(), item_id) != liked.end() &&
            std::find(decor_likes_.begin(), decor_likes_.end(), pair) == decor_likes_.end()) {
            decor_likes_.push_back(pair);
            add_points(id, decor_like_points);
        }
        // Runs for each guest and each placement, liked or not, because a request may ask for an
        // item outside the guest's likes.
        requests_.handle(id, RequestEvent{.event = "decor", .item_id = std::string(item_id)});
    }
}

bool RelationshipSystem::is_gift_pending(std::string_view character_id, int threshold) const {
    return std::any_of(pending_gifts_.begin(), pending_gifts_.end(), [&](const PendingGift& gift) {
        return gift.character_id == character_id && gift.threshold == threshold;
    });
}

std::vector<DeliveredGift> RelationshipSystem::process_due_gifts() {
    std::vector<PendingGift> due;
    std::vector<PendingGift> waiting;
    for (PendingGift& gift : pending_gifts_)
        (gift.drop_day > today() ? waiting : due).push_back(std::move(gift));
    // Every due gift leaves the list before any is granted, so a listener sees the rest.
    pending_gifts_ = std::move(waiting);
    std::vector<DeliveredGift> delivered;
    GameState& state = services().game_state();
    for (const PendingGift& gift : due) {
        // A gift that cannot be granted is neither reported nor put back on the waiting list.
        if (!grant_milestone_gift(gift)) continue;
        const std::string item = record_text(gift.item, "id");
        state.mark_item_new(item);
        delivered.push_back(DeliveredGift{gift.character_id, state.get_item_display_name(item),
                                          item, record_text(gift.item, "type")});
        milestone_gift_received.emit(gift.character_id, item);
    }
    return delivered;
}

bool RelationshipSystem::grant_milestone_gift(const PendingGift& gift) {
    GameState& state = services().game_state();
    const std::string type = record_text(gift.item, "type");
    const std::string item = record_text(gift.item, "id");
    // A missing quantity means one. Lore is granted without regard to the quantity.
    const int quantity = static_cast<int>(record_int(gift.item, "quantity", 1));
    // An empty id, like an unknown type further down, returns false before GameState is changed.
    if (item.empty()) return false;
    if (type == "lore")
        state.grant_lore_item(item);
    else if (type == "ingredient")
        state.pantry().add_to_inventory(item, quantity);
    else if (type == "seed")
        state.pantry().add_seed(item, quantity);
    else
        return false;
    return true;
}

}  // namespace game
