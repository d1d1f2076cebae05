/*
 * Collects what is known about a guest and lets the pickers decide: orders go through order_facts
 * to OrderPicker, seats through SeatScorer plus a little chance, while patience and emotes follow
 * from comfort directly. Picking an order does not remember it; the caller reports the order with
 * note_ordered, and later picks then see it. Both calls first bring the memory to the current day.
 */
#include "game/guests/behavior.h"

#include "engine/core/rng.h"
#include "game/guests/ai_profile.h"
#include "game/guests/character_manager.h"
#include "game/guests/seat_scorer.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

// Secret items are records with an id; a bare id is read as well.
std::vector<std::string> secret_item_ids(const Record& char_data) {
    std::vector<std::string> ids;
    // Asked before the read below, because operator[] on a const record must not meet a missing
    // key.
    if (!char_data.is_object() || !char_data.contains("secret_menu_items")) return ids;
    const Record& items = char_data["secret_menu_items"];
    if (!items.is_array()) return ids;
    for (const Record& item : items) {
        std::string id = item.is_string() ? item.get<std::string>() : record_text(item, "id");
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

// Without this step before a pick or a note, yesterday's orders could still count as repeats
// today.
void Behavior::check_day() {
    recent_.check_day(services().game_state().day);
}

// Being const, it cannot bring the recent orders to the current day itself, so pick_order does
// that first.
OrderFacts Behavior::order_facts(std::string_view character_id) const {
    const Record& guest = services().character_manager().get_character_data(character_id);
    const RelationshipSystem& relations = services().relationship_system();
    OrderFacts facts;
    facts.profile = AiProfile::for_guest(guest);
    facts.liked_items = record_texts(guest, "liked_items");
    for (const std::string& id : secret_item_ids(guest)) {
        // A secret item counts as a signature only once it is unlocked; until then it gives the
        // guest no extra pull.
        if (relations.is_secret_item_unlocked(id)) facts.signature_items.push_back(id);
    }
    facts.relationship_points = relations.get_points(character_id);
    facts.recent_orders = recent_.of(character_id);
    const Record milestone = relations.get_active_milestone(character_id);
    if (milestone.is_object() && milestone.contains("request_condition"))
        facts.request = milestone["request_condition"];
    // Only a "serve_new" request needs the newest secret item, so the field keeps its default for
    // the others.
    if (record_text(facts.request, "type") == "serve_new")
        facts.newest_secret_item = relations.newest_available_secret_item();
    if (seasons_) {
        facts.weather = seasons_->weather_today();
        facts.seasonal_item_ids = seasons_->get_seasonal_item_ids();
    }
    return facts;
}

Record Behavior::pick_order(std::string_view character_id, const std::vector<Record>& pool) {
    check_day();
    if (pool.empty()) return Record::object();
    // The picker is built anew for each order, so changed weights take effect at the next pick.
    return OrderPicker(weights, order_facts(character_id)).pick(pool, services().rng());
}

void Behavior::note_ordered(std::string_view character_id, std::string_view item_id) {
    check_day();
    recent_.note(character_id, item_id);
}

std::optional<size_t> Behavior::pick_seat(std::string_view character_id,
                                          std::span<const engine::Vec2> seats,
                                          const SeatPickContext& context) {
    if (seats.empty()) return std::nullopt;
    const Record& guest = services().character_manager().get_character_data(character_id);
    const SeatScorer scorer(
        weights,
        SeatGuest{AiProfile::for_guest(guest).seat_pref, record_texts(guest, "liked_characters"),
                  record_texts(guest, "disliked_characters")},
        context);
    size_t best = 0;
    double best_total = 0.0;
    // Each seat draws its own jitter, at most 0.4 by default. A seat scoring 3.0 therefore beats
    // one at 2.5 every time, while seats at 3.0 and 2.8 can swap places.
    for (size_t i = 0; i < seats.size(); ++i) {
        const double total =
            scorer.score(seats[i]) + services().rng().randf_range(0.0, weights.seat_jitter);
        // The first seat is taken whatever its total, so a list of purely negative totals still
        // gives its best seat. A tie keeps the earlier one.
        if (i == 0 || total > best_total) {
            best = i;
            best_total = total;
        }
    }
    return best;
}

double Behavior::patience_multiplier(std::string_view character_id) const {
    const double comfort = services().character_manager().get_comfort(character_id);
    // With the default step of 0.1, comfort 2 gives 1.2 and comfort -3 gives 0.7. From -8 down the
    // floor holds at 0.2, so patience never reaches zero or turns negative.
    return std::max(0.2, 1.0 + comfort * weights.patience_comfort_step);
}

std::string Behavior::comfort_emote(std::string_view character_id, double new_comfort,
                                    double old_comfort) const {
    if (new_comfort > old_comfort) return EMOTE_HAPPY;
    // Unchanged comfort shows nothing.
    if (!(new_comfort < old_comfort)) return {};
    const CharacterManager& roster = services().character_manager();
    const std::vector<std::string> disliked =
        record_texts(roster.get_character_data(character_id), "disliked_characters");
    // A drop shows the broken heart only while somebody the guest dislikes is seated. Comfort lost
    // for another reason passes without an emote.
    for (const std::string& present : roster.get_seated_ids()) {
        if (present == character_id) continue;
        if (std::find(disliked.begin(), disliked.end(), present) != disliked.end())
            return EMOTE_DISCOMFORT;
    }
    return {};
}

// Only the sign of the comfort decides, with no earlier value to compare; exactly 0 shows nothing.
std::string Behavior::comfort_emote_seated(std::string_view, double comfort) const {
    if (comfort > 0.0) return EMOTE_HAPPY;
    if (comfort < 0.0) return EMOTE_DISCOMFORT;
    return {};
}

}  // namespace game
