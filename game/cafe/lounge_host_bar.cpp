// LoungeHost's cocktail side: orders from the menu and the stock test, the tray and its
// payment, the empty glasses, and the bar pilot.

#include "game/cafe/lounge_host.h"

#include "engine/core/rng.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

// Keeps each cocktail order moving through its states: a guest gets one as "wanting", can_mix
// accepts it only as "taken", begin_delivery makes it "mixed" as the drink joins the tray, and
// mark_drink_served removes it. Orders, tray drinks and glasses sit in separate lists, so a served
// or departed guest is cleared from each by its own step. A change to the tray or the carried
// glasses ends in show_hands, which keeps the avatar's pose in step. The pilot works on the same
// lists, choosing one goal at a time: a guest, a glass or the bar.
int pilot_stars(double accuracy) {
    if (accuracy >= 1.0) return 3;
    if (accuracy >= 0.4) return 2;
    return 1;
}

// --- the menu and orders

const std::vector<CocktailDef>& LoungeHost::menu() {
    // A file that was missing is read again at the next need.
    if (menu_.empty()) menu_ = services_.order_system().cocktail_data().cocktails();
    return menu_;
}

// The pointer leads into menu_; an id that is not on the menu gives null, which can_mix counts as
// not mixable.
const CocktailDef* LoungeHost::cocktail(const std::string& id) {
    for (const CocktailDef& drink : menu())
        if (drink.id == id) return &drink;
    return nullptr;
}

// A drink with no ingredients counts as in stock, since all_of is true for an empty list.
bool LoungeHost::in_stock(const CocktailDef& drink) const {
    const GameState& state = services_.game_state();
    return std::all_of(drink.ingredients.begin(), drink.ingredients.end(),
                       [&](const std::string& id) { return state.inventory.get(id) > 0; });
}

bool LoungeHost::bar_has_stock() {
    const std::vector<CocktailDef>& drinks = menu();
    return std::any_of(drinks.begin(), drinks.end(),
                       [&](const CocktailDef& drink) { return in_stock(drink); });
}

void LoungeHost::give_drink_order(const std::string& char_id) {
    // A guest holds one order at a time, so a repeated call changes nothing.
    if (order_of(char_id)) return;
    std::vector<const CocktailDef*> stocked;
    for (const CocktailDef& drink : menu())
        if (in_stock(drink)) stocked.push_back(&drink);
    // Nothing in stock: no order for the whole stay, even once stock comes.
    if (stocked.empty()) return;
    // Both ends of the range can be drawn, hence the minus one: with three stocked drinks the pick
    // is 0, 1 or 2. The empty case has to return before this.
    const auto pick = services_.rng().randi_range(0, static_cast<int64_t>(stocked.size()) - 1);
    const CocktailDef& drink = *stocked[static_cast<size_t>(pick)];
    orders_.emplace_back(char_id, DrinkOrder{drink.id, drink.name, "wanting"});
}

// The pointer leads into orders_, so it must not be kept across giving or forgetting an order.
const DrinkOrder* LoungeHost::order_of(const std::string& char_id) const {
    for (const auto& [id, order] : orders_)
        if (id == char_id) return &order;
    return nullptr;
}

// Dropping the const is legal here because this method runs on a non-const host, whose orders_ is
// itself not const.
DrinkOrder* LoungeHost::find_order(const std::string& char_id) {
    return const_cast<DrinkOrder*>(order_of(char_id));
}

void LoungeHost::forget_order(const std::string& char_id) {
    std::erase_if(orders_, [&](const auto& entry) { return entry.first == char_id; });
}

bool LoungeHost::can_mix(const DrinkOrder& order) {
    // Orders in "wanting" or "mixed" fail here before the menu or the stock is looked at.
    const CocktailDef* drink = order.state == "taken" ? cocktail(order.cocktail) : nullptr;
    return drink && in_stock(*drink);
}

bool LoungeHost::any_taken_mixable() {
    return std::any_of(orders_.begin(), orders_.end(),
                       [&](const auto& entry) { return can_mix(entry.second); });
}

std::vector<BarOrder> LoungeHost::taken_drink_orders() const {
    std::vector<BarOrder> taken;
    for (const auto& [id, order] : orders_) {
        if (order.state != "taken") continue;
        std::string name =
            record_text(services_.character_manager().get_character_data(id), "name");
        taken.push_back({id, order.cocktail, name.empty() ? id : name});
    }
    return taken;
}

// --- the tray

int LoungeHost::tray_capacity() const {
    // One drink fits without any bonus; a bonus of 2 makes room for three.
    return 1 + services_.game_state().carry_bonus("carry_cocktails");
}

int LoungeHost::glass_capacity() const {
    return 1 + services_.game_state().carry_bonus("carry_glasses");
}

bool LoungeHost::bar_tray_full() const {
    return static_cast<int>(tray_.size()) >= tray_capacity();
}

void LoungeHost::begin_delivery(const std::string& char_id, const std::string& cocktail_id,
                                int stars, int gold) {
    // The guest may have walked out between ordering and mixing. Then nothing goes on the tray and
    // no gold is paid.
    if (!has_body(char_id)) {
        // The ingredients stay spent.
        forget_order(char_id);
        toast("💔 They left before their drink was ready");
        return;
    }
    tray_.push_back({char_id, cocktail_id, stars, gold});
    // The state must change before any_taken_mixable runs below; still "taken", this order could
    // count as another one to mix and hold the avatar at the bar.
    if (DrinkOrder* order = find_order(char_id)) order->state = "mixed";
    show_hands();
    // With room on the tray and another order to mix, the avatar stays at the bar.
    if (bar_tray_full() || !any_taken_mixable()) begin_interaction(char_id);
}

void LoungeHost::complete_delivery(const std::string& char_id) {
    const auto drink = std::find_if(tray_.begin(), tray_.end(),
                                    [&](const TrayDrink& d) { return d.char_id == char_id; });
    if (drink == tray_.end()) return;
    // Copied because the erase below destroys the tray entry, while its guest and stars are still
    // needed afterwards.
    const TrayDrink served = *drink;
    services_.game_state().add_gold(served.gold);
    services_.skill_system().award("bartender", "cocktail", served.stars);
    links_.place->play_sound("dish_pop", 1.0);
    links_.place->play_sound("coin", 1.1);
    tray_.erase(drink);
    mark_drink_served(served.char_id, served.stars);
    show_hands();
    // One walk leads to the next: with drinks left, the avatar sets off for the guest whose drink
    // has been on the tray longest.
    if (!tray_.empty()) begin_interaction(tray_.front().char_id);
}

void LoungeHost::mark_drink_served(const std::string& char_id, int stars) {
    // Without an order nothing is counted, so a second call for the same drink gives no more
    // points and no second quest notice.
    if (!order_of(char_id)) return;
    forget_order(char_id);
    services_.quest_system().notify_cocktail_served();
    // The guest is marked once as owing an empty glass; day_ended wipes these marks.
    if (!awaits_glass(char_id)) awaiting_glass_.push_back(char_id);
    static constexpr int POINTS_BY_STARS[] = {1, 2, 4};
    // The clamp keeps the table index within 0 to 2: 0 stars count as 1 and give 1 point, 3 stars
    // give 4, and 5 stars count as 3.
    const int clamped = std::clamp(stars, 1, 3);
    services_.relationship_system().add_points(char_id, POINTS_BY_STARS[clamped - 1]);
    if (clamped >= 2) links_.bodies->pop_emote(char_id, EMOTE_HAPPY);
}

void LoungeHost::visibility_turned(bool visible) {
    if (!visible) settle_tray();
}

void LoungeHost::settle_tray() {
    if (tray_.empty()) return;
    // The tray is emptied before anything is paid, so the loop runs over a copy that the calls
    // inside it cannot change.
    const std::vector<TrayDrink> drinks = tray_;
    tray_.clear();
    for (const TrayDrink& drink : drinks) {
        // Pays and serves as complete_delivery does, but with no sounds and no walk to a next
        // guest.
        services_.game_state().add_gold(drink.gold);
        services_.skill_system().award("bartender", "cocktail", drink.stars);
        mark_drink_served(drink.char_id, drink.stars);
    }
    show_hands();
}

void LoungeHost::drop_tray_drink_of(const std::string& char_id) {
    const size_t before = tray_.size();
    std::erase_if(tray_, [&](const TrayDrink& d) { return d.char_id == char_id; });
    // An unchanged size means the guest had no drink on the tray, so the hands stay as they are
    // and no toast appears.
    if (tray_.size() == before) return;
    show_hands();
    toast("💔 They left before their drink arrived");
}

HandsLoad LoungeHost::hands() const {
    // Drinks come before glasses: if the avatar somehow holds both, the tray is what shows.
    if (!tray_.empty()) return {HandsLoad::Kind::DRINKS, static_cast<int>(tray_.size())};
    if (carried_glasses_ > 0) return {HandsLoad::Kind::GLASSES, carried_glasses_};
    return {};
}

void LoungeHost::show_hands() {
    if (avatar_here()) links_.avatar->carry(hands());
}

// --- glasses

bool LoungeHost::awaits_glass(const std::string& char_id) const {
    return std::find(awaiting_glass_.begin(), awaiting_glass_.end(), char_id) !=
           awaiting_glass_.end();
}

void LoungeHost::spawn_glass(engine::Vec2 at) {
    glasses_.push_back(links_.glasses->spawn_glass(at));
}

int LoungeHost::glasses_standing() const {
    return static_cast<int>(std::count_if(glasses_.begin(), glasses_.end(), [&](int glass) {
        return links_.glasses->glass_exists(glass);
    }));
}

// Picks the first glass in spawn order within the radius, not the nearest one. A distance of
// exactly 30 misses.
std::optional<int> LoungeHost::glass_at(engine::Vec2 point) const {
    for (int glass : glasses_)
        if (links_.glasses->glass_exists(glass) &&
            (links_.glasses->glass_position(glass) - point).length() < GLASS_CLICK_RADIUS)
            return glass;
    return std::nullopt;
}

void LoungeHost::begin_glass_pickup(int glass) {
    if (!avatar_here() || !links_.glasses->glass_exists(glass)) return;
    // Drinks and glasses are not gathered together: a tray with anything on it refuses the pickup.
    if (!tray_.empty()) {
        toast("🍸 Deliver the drinks first");
        return;
    }
    if (carried_glasses_ >= glass_capacity()) {
        toast(services_.game_state().carry_bonus("carry_glasses") > 0
                  ? "🥃 Can't carry more glasses — wash these at the counter first"
                  : "🥃 Hands full — the Skill Tree's Glass Rack holds more");
        return;
    }
    pending_glass_ = glass;
    // A new glass goal replaces a walk to a guest, so the avatar does not have two errands at
    // once.
    pending_guest_.clear();
    links_.avatar->move_to(links_.glasses->glass_position(glass));
}

void LoungeHost::check_pending_glass() {
    if (!pending_glass_) return;
    const int glass = *pending_glass_;
    // The glass may have gone while the avatar was walking; the goal is then dropped and nothing
    // is added to the hands.
    if (!links_.glasses->glass_exists(glass)) {
        pending_glass_.reset();
        return;
    }
    if (!avatar_here() ||
        (links_.avatar->position() - links_.glasses->glass_position(glass)).length() >=
            INTERACT_RADIUS)
        return;
    pending_glass_.reset();
    // Reach begins at less than 64 from the glass, usually before the walk is over, so the rest of
    // the walk is cut off.
    links_.avatar->stop();
    std::erase(glasses_, glass);
    links_.glasses->free_glass(glass);
    ++carried_glasses_;
    links_.place->play_sound("plop", 1.2);
    show_hands();
}

void LoungeHost::wash_carried_glasses() {
    if (carried_glasses_ <= 0) return;
    const int washed = carried_glasses_;
    // One glass passes 0 to the skill system and three pass 2, so washing several in one go counts
    // for more.
    services_.skill_system().award("bartender", "glass", washed - 1);
    toast(
        washed > 1
            ? BoardText("🧽 %d glasses washed and back on the shelf").with(std::to_string(washed))
            : BoardText("🧽 The glass is washed and back on the shelf"));
    links_.place->play_sound("brew_stop", 1.0);
    carried_glasses_ = 0;
    show_hands();
}

void LoungeHost::day_ended() {
    // Carried glasses vanish too, with no washing award. Orders and the tray are left untouched
    // here.
    for (int glass : glasses_)
        if (links_.glasses->glass_exists(glass)) links_.glasses->free_glass(glass);
    glasses_.clear();
    awaiting_glass_.clear();
    pending_glass_.reset();
    carried_glasses_ = 0;
    show_hands();
}

// --- the bar pilot

void LoungeHost::step_pilot(double dt) {
    if (!cocktail_orders || !services_.game_state().pilot_mode || !avatar_here() ||
        !links_.place->visible())
        return;
    // A guest being walked to comes first and cancels a trip to the bar; pilot_decide chooses
    // again afterwards.
    if (!pending_guest_.empty()) {
        pilot_to_bar_ = false;
        return;
    }
    if (pending_glass_) return;
    // Drinks go out once the tray is full or nothing else can be mixed; until then the pilot may
    // go on filling it.
    if (!tray_.empty() && (bar_tray_full() || !any_taken_mixable())) {
        pilot_timer_ -= dt;
        if (pilot_timer_ > 0.0) return;
        pilot_timer_ = PILOT_RETHINK;
        begin_interaction(tray_.front().char_id);
        return;
    }
    if (pilot_to_bar_) {
        pilot_at_bar(dt);
        return;
    }
    pilot_timer_ -= dt;
    if (pilot_timer_ > 0.0) return;
    pilot_timer_ = PILOT_RETHINK;
    pilot_decide();
}

void LoungeHost::pilot_decide() {
    // Guests still waiting to be asked come first, then mixing, then washing, then collecting
    // glasses.
    for (const auto& [id, order] : orders_)
        if (order.state == "wanting" && has_body(id)) {
            begin_interaction(id);
            return;
        }
    if (any_taken_mixable()) {
        pilot_to_bar_ = true;
        // Zero lets the walk order go out on the next step instead of waiting out an old repath
        // delay.
        pilot_repath_ = 0.0;
        return;
    }
    const int standing = glasses_standing();
    // Washing waits until the hands are full or no glass is left standing, so one trip covers as
    // many as possible.
    if (carried_glasses_ > 0 && (carried_glasses_ >= glass_capacity() || standing == 0)) {
        pilot_to_bar_ = true;
        return;
    }
    if (tray_.empty() && carried_glasses_ < glass_capacity() && standing > 0) {
        for (int glass : glasses_)
            if (links_.glasses->glass_exists(glass)) {
                pending_glass_ = glass;
                links_.avatar->move_to(links_.glasses->glass_position(glass));
                return;
            }
    }
}

void LoungeHost::pilot_at_bar(double dt) {
    const LoungeBar* bar = links_.place->bar();
    // Without a bar the target is the avatar's own place, so it counts as arrived and works where
    // it stands.
    const engine::Vec2 target = bar ? bar->approach_point() : links_.avatar->position();
    if ((links_.avatar->position() - target).length() > PILOT_BAR_ARRIVE) {
        pilot_repath_ -= dt;
        if (pilot_repath_ > 0.0) return;
        pilot_repath_ = PILOT_REPATH;
        links_.avatar->move_to(target);
        return;
    }
    links_.avatar->stop();
    // This timer stands still during the walk, so the pilot pauses at the bar before its first
    // wash or mix.
    pilot_timer_ -= dt;
    if (pilot_timer_ > 0.0) return;
    pilot_timer_ = PILOT_RETHINK;
    if (carried_glasses_ > 0) {
        wash_carried_glasses();
        pilot_to_bar_ = false;
        return;
    }
    pilot_mix();
    // With room for two and two mixable orders, the first mix leaves one drink on the tray and the
    // pilot stays; the second fills the tray and ends the stay.
    pilot_to_bar_ = any_taken_mixable() && !bar_tray_full();
}

void LoungeHost::pilot_mix() {
    for (const auto& [id, order] : orders_) {
        if (!can_mix(order)) continue;
        // can_mix has just found this drink, so the lookup is not null.
        const CocktailDef drink = *cocktail(order.cocktail);
        // begin_delivery may erase this order when the guest has left, which would leave a
        // reference to its id dangling. For the same reason the loop returns right after that
        // call.
        const std::string char_id = id;
        services_.game_state().pantry().consume_ingredients(drink.ingredients);
        const int stars = pilot_stars(services_.game_state().roll_pilot_accuracy("bar_pilot_odds"));
        links_.place->play_sound("dish_pop", 1.0);
        begin_delivery(char_id, drink.id, stars, cocktail_gold(drink.price, stars));
        return;
    }
}

}  // namespace game
