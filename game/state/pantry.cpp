/*
 * Moves goods between the story's lists: stock, seed pouch, pending deliveries and owned items. A
 * purchase is queued with its arrival day and later unpacked by process_deliveries, which sends
 * ingredients and seeds to their counts and turns other goods into pieces in owned_items. The
 * gift, shop lesson and bar stock are limited to one grant by markers in tutorial_seen, while the
 * starter goods check what is already there. Apart from the days already warned about, the data
 * changed here belongs to the GameState passed in, which must outlive the Pantry.
 */
#include "game/state/pantry.h"

#include "engine/core/log.h"
#include "game/state/game_state.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr const char* LOG = "GameState";

// Claiming and the claimed check both build the marker here, so they agree on its spelling: day 2
// gives "onboarding_gift_2".
std::string gift_marker(int day) {
    return "onboarding_gift_" + std::to_string(day);
}

}  // namespace

std::optional<OnboardingGift> onboarding_gift_for(int day) {
    for (const OnboardingGift& gift : ONBOARDING_GIFTS) {
        if (gift.day == day) return gift;
    }
    return std::nullopt;
}

// Pantry and counts. A negative quantity would take stock away through an "add", so it is refused.

void Pantry::add_to_inventory(std::string_view item_id, int quantity) {
    if (quantity < 0) {
        engine::log_warn(
            LOG, "add_to_inventory refused a negative quantity for '" + std::string(item_id) + "'");
        return;
    }
    state_.inventory.add(item_id, quantity);
}

// Takes one unit for each occurrence, so {"milk", "milk"} lowers a stock of 5 to 3. Stock stops at
// 0 without an error, so callers that need enough of everything must check beforehand. An id with
// no entry is passed over.
void Pantry::consume_ingredients(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (state_.inventory.contains(id))
            state_.inventory.set(id, std::max(0, state_.inventory.get(id) - 1));
    }
}

int Pantry::get_owned_count(std::string_view id, std::string_view item_type) const {
    if (item_type == "ingredient") return state_.inventory.get(id);
    if (item_type == "seed") return state_.garden_inventory.get(id);
    // Other types count loose copies plus pieces standing in the room: two in owned_items and one
    // in placed_decor make 3.
    const auto copies = std::count(state_.owned_items.begin(), state_.owned_items.end(), id);
    const auto placed = std::count_if(state_.placed_decor.begin(), state_.placed_decor.end(),
                                      [id](const PlacedDecor& d) { return d.item_id == id; });
    return static_cast<int>(copies + placed);
}

int Pantry::get_seed_count(std::string_view seed_id) const {
    return state_.garden_inventory.get(seed_id);
}

// Sums by id alone, whatever the type or arrival day: deliveries of 3 and 2 of the same item give
// 5.
int Pantry::get_pending_count(std::string_view id) const {
    int total = 0;
    for (const PendingDelivery& d : state_.pending_deliveries) {
        if (d.item_id == id) total += d.quantity;
    }
    return total;
}

// Seed pouch.

void Pantry::add_seed(std::string_view seed_id, int count) {
    if (count <= 0) {
        if (count < 0)
            engine::log_warn(
                LOG, "add_seed refused a negative count for '" + std::string(seed_id) + "'");
        return;
    }
    state_.garden_inventory.add(seed_id, count);
}

bool Pantry::use_seed(std::string_view seed_id) {
    const int count = state_.garden_inventory.get(seed_id);
    if (count <= 0) return false;
    // The last seed removes its key. Storing 0 would leave an entry behind, and the empty() test
    // in grant_starter_goods would no longer see an empty pouch.
    if (count == 1) {
        state_.garden_inventory.erase(seed_id);
    } else {
        state_.garden_inventory.set(seed_id, count - 1);
    }
    return true;
}

std::vector<SeedPouchEntry> Pantry::get_available_seeds() const {
    std::vector<SeedPouchEntry> seeds;
    for (const auto& [id, count] : state_.garden_inventory) {
        if (count > 0) seeds.push_back({id, count});
    }
    return seeds;
}

// Deliveries.

void Pantry::queue_delivery(std::string_view item_id, int quantity, std::string_view item_type) {
    if (quantity < 0) {
        engine::log_warn(
            LOG, "queue_delivery refused a negative quantity for '" + std::string(item_id) + "'");
        return;
    }
    // The arrival day is fixed here. Furniture queued on day 5 without fast delivery arrives on
    // day 7, even if the upgrade is bought on day 6.
    state_.pending_deliveries.push_back({std::string(item_id), quantity,
                                         state_.day + delivery_wait(item_type),
                                         std::string(item_type)});
}

int Pantry::delivery_wait(std::string_view item_type) const {
    return delivery_wait_days(item_type,
                              state_.catalogue().fast_delivery(state_.purchased_upgrades));
}

std::vector<std::string> Pantry::delivered_pieces(std::string_view item_id) const {
    std::vector<std::string> bundle =
        record_texts(state_.catalogue().get_furniture_by_id(item_id), "bundle");
    // An item without a bundle, ingredients and decorations included, still yields one piece:
    // itself. Callers can therefore loop over the result without a special case.
    if (bundle.empty()) bundle.emplace_back(item_id);
    return bundle;
}

std::vector<PendingDelivery> Pantry::process_deliveries() {
    std::vector<PendingDelivery> arrived;
    std::vector<PendingDelivery> waiting;
    // Entries are moved out as the loop goes, so pending_deliveries must not be read again until
    // the waiting list replaces it below.
    for (PendingDelivery& d : state_.pending_deliveries) {
        // A delivery whose day has already passed arrives too, so a skipped day does not strand
        // it.
        if (d.arrives_day > state_.day) {
            waiting.push_back(std::move(d));
            continue;
        }
        if (d.type == "ingredient") {
            // A negative quantity can come from a loaded save; clamping it to 0 avoids the refusal
            // warning and leaves stock as it was.
            add_to_inventory(d.item_id, std::max(0, d.quantity));
            state_.mark_item_new(d.item_id);
        } else if (d.type == "seed") {
            add_seed(d.item_id, d.quantity);
            state_.mark_item_new(d.item_id);
        } else {
            const std::vector<std::string> pieces = delivered_pieces(d.item_id);
            // Owned items are stored one entry per piece, so quantity 2 of a three-piece bundle
            // adds six entries.
            for (int i = 0; i < d.quantity; ++i) {
                for (const std::string& piece : pieces) {
                    state_.owned_items.push_back(piece);
                    state_.mark_item_new(piece);
                }
            }
        }
        // This move comes last because the branches above still read the delivery's id and
        // quantity.
        arrived.push_back(std::move(d));
    }
    state_.pending_deliveries = std::move(waiting);
    return arrived;
}

// Finds the first furniture bundle that contains the item and returns its first other piece
// present in owned_items. With the bundle {a, b, c}, item a and only c owned, the answer is c.
std::string Pantry::next_bundle_piece(std::string_view item_id) const {
    for (const Record& furniture : state_.catalogue().get_furniture()) {
        const std::vector<std::string> bundle = record_texts(furniture, "bundle");
        if (std::find(bundle.begin(), bundle.end(), item_id) == bundle.end()) continue;
        for (const std::string& piece : bundle) {
            if (piece != item_id && std::find(state_.owned_items.begin(), state_.owned_items.end(),
                                              piece) != state_.owned_items.end()) {
                return piece;
            }
        }
        // The search ends with the first bundle that holds the item, even if no other piece of it
        // is owned; later bundles are not tried.
        return {};
    }
    return {};
}

// One-time grants.

std::optional<ArrivalEntry> Pantry::claim_onboarding_gift() {
    const std::optional<OnboardingGift> gift = onboarding_gift_for(state_.day);
    if (!gift) return std::nullopt;
    const std::string marker = gift_marker(state_.day);
    if (state_.has_marker(marker)) return std::nullopt;
    // No marker is written while waiting, so the claim can be repeated: the day 2 gift is withheld
    // at 13.5 and given from 14.0 on. The lookup uses the current day, so day 3 asks for its own
    // gift instead.
    if (state_.current_hour < gift->hour) return std::nullopt;
    const bool known = !state_.catalogue().get_furniture_by_id(gift->item_id).empty() ||
                       !state_.catalogue().get_decoration_by_id(gift->item_id).empty();
    if (!known) {
        // The day loop asks on every frame; one warning per day is enough to find the fault.
        if (warned_gift_days_.insert(state_.day).second) {
            char line[160];
            // The id is copied into a string because %s needs a terminating null, which a
            // string_view does not promise. snprintf cuts a longer line to fit the buffer.
            std::snprintf(line, sizeof line,
                          "[GameState] onboarding gift for day %d references unknown item '%s'",
                          state_.day, std::string(gift->item_id).c_str());
            engine::log_warn("", line);
        }
        return std::nullopt;
    }
    // The marker is set only once the item is known to exist, so a gift missing from the catalogue
    // stays unclaimed.
    state_.tutorial_seen.push_back(marker);
    for (const std::string& piece : delivered_pieces(gift->item_id)) {
        state_.owned_items.push_back(piece);
        state_.mark_item_new(piece);
    }
    // The entry names the gift as a whole with quantity 1, even when a bundle put several pieces
    // into owned_items.
    ArrivalEntry entry;
    entry.item_id = std::string(gift->item_id);
    entry.quantity = 1;
    entry.type = "gift";
    entry.note = std::string(gift->note);
    return entry;
}

bool Pantry::onboarding_gift_claimed(int gift_day) const {
    return state_.has_marker(gift_marker(gift_day));
}

// Returns what this call granted, so an empty map means the lesson's goods were handed out before.
CountMap Pantry::claim_shop_lesson_ingredients() {
    if (state_.has_marker(SHOP_LESSON_MARKER)) return {};
    state_.tutorial_seen.emplace_back(SHOP_LESSON_MARKER);
    CountMap granted;
    for (const auto& [id, count] : SHOP_LESSON_INGREDIENTS) {
        add_to_inventory(id, count);
        state_.mark_item_new(id);
        granted.set(id, count);
    }
    return granted;
}

CountMap Pantry::grant_bar_starter_stock() {
    if (state_.has_marker(BAR_STARTER_MARKER)) return {};
    state_.tutorial_seen.emplace_back(BAR_STARTER_MARKER);
    CountMap granted;
    for (const Record& ingredient : state_.catalogue().get_ingredients()) {
        const std::string id = record_text(ingredient, "id");
        // The granted map also serves as the list of ids already handled: an id appearing twice in
        // the catalogue gets 10 units, not 20.
        if (id.empty() || granted.contains(id) ||
            record_text(ingredient, "category") != BAR_LIQUOR_CATEGORY) {
            continue;
        }
        add_to_inventory(id, BAR_STARTER_QUANTITY);
        state_.mark_item_new(id);
        granted.set(id, BAR_STARTER_QUANTITY);
    }
    return granted;
}

// Needs no marker, as each part looks at the present state. Ingredients are raised to 20 but never
// lowered: 5 becomes 20 and 25 stays.
void Pantry::grant_starter_goods() {
    for (std::string_view id : STARTER_INGREDIENTS) {
        if (state_.inventory.get(id) < STARTER_INGREDIENT_STOCK)
            state_.inventory.set(id, STARTER_INGREDIENT_STOCK);
    }
    const auto owns = [this](std::string_view id) {
        return std::find(state_.owned_items.begin(), state_.owned_items.end(), id) !=
               state_.owned_items.end();
    };
    // The furniture is given as a whole set of six, and either a table or a chair in owned_items
    // is enough to withhold it. The skins below are checked one by one.
    if (!owns("cafe_table") && !owns("cafe_chair")) {
        for (std::string_view id : STARTER_FURNITURE) state_.owned_items.emplace_back(id);
    }
    for (std::string_view id : STARTER_SKINS) {
        if (!owns(id)) state_.owned_items.emplace_back(id);
    }
    if (state_.garden_inventory.empty()) {
        for (const auto& [id, count] : STARTER_SEEDS) add_seed(id, count);
    }
}

}  // namespace game
