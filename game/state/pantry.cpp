// The rules of GameState that move goods: the pantry, the seed pouch, deliveries and
// the one-time grants of a story.

#include "game/state/pantry.h"

#include "engine/core/log.h"
#include "game/state/game_state.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr const char* LOG = "GameState";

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

void GameState::add_to_inventory(std::string_view item_id, int quantity) {
    if (quantity < 0) {
        engine::log_warn(
            LOG, "add_to_inventory refused a negative quantity for '" + std::string(item_id) + "'");
        return;
    }
    inventory.add(item_id, quantity);
}

void GameState::consume_ingredients(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (inventory.contains(id)) inventory.set(id, std::max(0, inventory.get(id) - 1));
    }
}

int GameState::get_owned_count(std::string_view id, std::string_view item_type) const {
    if (item_type == "ingredient") return inventory.get(id);
    if (item_type == "seed") return garden_inventory.get(id);
    const auto copies = std::count(owned_items.begin(), owned_items.end(), id);
    const auto placed = std::count_if(placed_decor.begin(), placed_decor.end(),
                                      [id](const PlacedDecor& d) { return d.item_id == id; });
    return static_cast<int>(copies + placed);
}

int GameState::get_pending_count(std::string_view id) const {
    int total = 0;
    for (const PendingDelivery& d : pending_deliveries) {
        if (d.item_id == id) total += d.quantity;
    }
    return total;
}

// Seed pouch.

void GameState::add_seed(std::string_view seed_id, int count) {
    if (count <= 0) {
        if (count < 0)
            engine::log_warn(
                LOG, "add_seed refused a negative count for '" + std::string(seed_id) + "'");
        return;
    }
    garden_inventory.add(seed_id, count);
}

bool GameState::use_seed(std::string_view seed_id) {
    const int count = garden_inventory.get(seed_id);
    if (count <= 0) return false;
    if (count == 1) {
        garden_inventory.erase(seed_id);
    } else {
        garden_inventory.set(seed_id, count - 1);
    }
    return true;
}

std::vector<SeedPouchEntry> GameState::get_available_seeds() const {
    std::vector<SeedPouchEntry> seeds;
    for (const auto& [id, count] : garden_inventory) {
        if (count > 0) seeds.push_back({id, count});
    }
    return seeds;
}

// Deliveries.

void GameState::queue_delivery(std::string_view item_id, int quantity, std::string_view item_type) {
    if (quantity < 0) {
        engine::log_warn(
            LOG, "queue_delivery refused a negative quantity for '" + std::string(item_id) + "'");
        return;
    }
    int wait = item_type == "furniture" ? 2 : 1;
    if (catalogue_.fast_delivery(purchased_upgrades)) wait = 1;
    pending_deliveries.push_back(
        {std::string(item_id), quantity, day + wait, std::string(item_type)});
}

std::vector<std::string> GameState::delivered_pieces(std::string_view item_id) const {
    std::vector<std::string> bundle =
        record_texts(catalogue_.get_furniture_by_id(item_id), "bundle");
    if (bundle.empty()) bundle.emplace_back(item_id);
    return bundle;
}

std::vector<PendingDelivery> GameState::process_deliveries() {
    std::vector<PendingDelivery> arrived;
    std::vector<PendingDelivery> waiting;
    for (PendingDelivery& d : pending_deliveries) {
        if (d.arrives_day > day) {
            waiting.push_back(std::move(d));
            continue;
        }
        if (d.type == "ingredient") {
            add_to_inventory(d.item_id, std::max(0, d.quantity));
            mark_item_new(d.item_id);
        } else if (d.type == "seed") {
            add_seed(d.item_id, d.quantity);
            mark_item_new(d.item_id);
        } else {
            const std::vector<std::string> pieces = delivered_pieces(d.item_id);
            for (int i = 0; i < d.quantity; ++i) {
                for (const std::string& piece : pieces) {
                    owned_items.push_back(piece);
                    mark_item_new(piece);
                }
            }
        }
        arrived.push_back(std::move(d));
    }
    pending_deliveries = std::move(waiting);
    return arrived;
}

std::string GameState::next_bundle_piece(std::string_view item_id) const {
    for (const Record& furniture : catalogue_.get_furniture()) {
        const std::vector<std::string> bundle = record_texts(furniture, "bundle");
        if (std::find(bundle.begin(), bundle.end(), item_id) == bundle.end()) continue;
        for (const std::string& piece : bundle) {
            if (piece != item_id &&
                std::find(owned_items.begin(), owned_items.end(), piece) != owned_items.end()) {
                return piece;
            }
        }
        return {};
    }
    return {};
}

// One-time grants.

std::optional<ArrivalEntry> GameState::claim_onboarding_gift() {
    const std::optional<OnboardingGift> gift = onboarding_gift_for(day);
    if (!gift) return std::nullopt;
    const std::string marker = gift_marker(day);
    if (has_marker(marker)) return std::nullopt;
    if (current_hour < gift->hour) return std::nullopt;
    const bool known = !catalogue_.get_furniture_by_id(gift->item_id).empty() ||
                       !catalogue_.get_decoration_by_id(gift->item_id).empty();
    if (!known) {
        // The day loop asks on every frame; one warning per day is enough to find the fault.
        if (warned_gift_days_.insert(day).second) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "[GameState] onboarding gift for day %d references unknown item '%s'",
                          day, std::string(gift->item_id).c_str());
            engine::log_warn("", line);
        }
        return std::nullopt;
    }
    tutorial_seen.push_back(marker);
    for (const std::string& piece : delivered_pieces(gift->item_id)) {
        owned_items.push_back(piece);
        mark_item_new(piece);
    }
    ArrivalEntry entry;
    entry.item_id = std::string(gift->item_id);
    entry.quantity = 1;
    entry.type = "gift";
    entry.note = std::string(gift->note);
    return entry;
}

bool GameState::onboarding_gift_claimed(int gift_day) const {
    return has_marker(gift_marker(gift_day));
}

CountMap GameState::claim_shop_lesson_ingredients() {
    if (has_marker(SHOP_LESSON_MARKER)) return {};
    tutorial_seen.emplace_back(SHOP_LESSON_MARKER);
    CountMap granted;
    for (const auto& [id, count] : SHOP_LESSON_INGREDIENTS) {
        add_to_inventory(id, count);
        mark_item_new(id);
        granted.set(id, count);
    }
    return granted;
}

CountMap GameState::grant_bar_starter_stock() {
    if (has_marker(BAR_STARTER_MARKER)) return {};
    tutorial_seen.emplace_back(BAR_STARTER_MARKER);
    CountMap granted;
    for (const Record& ingredient : catalogue_.get_ingredients()) {
        const std::string id = record_text(ingredient, "id");
        if (id.empty() || granted.contains(id) ||
            record_text(ingredient, "category") != BAR_LIQUOR_CATEGORY) {
            continue;
        }
        add_to_inventory(id, BAR_STARTER_QUANTITY);
        mark_item_new(id);
        granted.set(id, BAR_STARTER_QUANTITY);
    }
    return granted;
}

void GameState::grant_starter_goods() {
    for (std::string_view id : STARTER_INGREDIENTS) {
        if (inventory.get(id) < STARTER_INGREDIENT_STOCK)
            inventory.set(id, STARTER_INGREDIENT_STOCK);
    }
    const auto owns = [this](std::string_view id) {
        return std::find(owned_items.begin(), owned_items.end(), id) != owned_items.end();
    };
    if (!owns("cafe_table") && !owns("cafe_chair")) {
        for (std::string_view id : STARTER_FURNITURE) owned_items.emplace_back(id);
    }
    for (std::string_view id : STARTER_SKINS) {
        if (!owns(id)) owned_items.emplace_back(id);
    }
    if (garden_inventory.empty()) {
        for (const auto& [id, count] : STARTER_SEEDS) add_seed(id, count);
    }
}

}  // namespace game
