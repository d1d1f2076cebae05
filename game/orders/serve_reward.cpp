/*
 * Turns a serve's accuracy into stars, and the facts of the serve into points, gold and tip. The
 * functions keep no state and work only from their arguments. serve_reward relies on the star
 * count already set in ServeFacts and does not call serve_stars itself. Points and gold are worked
 * out as doubles and go through cut, so both end up as whole numbers of 0 or more.
 */
#include "game/orders/serve_reward.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {
namespace {

// Toward zero; the small nudge keeps products such as 3 × 1.1 × 10 from landing a
// hair under their whole value.
int cut(double value) {
    // Handled before the cast below, because converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(value) || value <= 0.0) return 0;
    const double whole = std::trunc(value + 1e-9);
    // Compared as a double before casting, so a product beyond the int range stops at INT_MAX.
    return whole >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
}

int base_points(int stars) {
    switch (stars) {
        case 3:
            return BASE_REWARD + 3;
        case 2:
            return BASE_REWARD;
        case 1:
            // Integer division makes 5 / 2 give 2; the floor of 1 matters only if BASE_REWARD
            // drops to 1 or less.
            return std::max(1, BASE_REWARD / 2);
        default:
            return 0;
    }
}

double price_factor(int stars) {
    switch (stars) {
        case 3:
            return 1.5;
        case 2:
            return 1.0;
        case 1:
            return 0.5;
        default:
            return 0.0;
    }
}

}  // namespace

int serve_stars(double accuracy, bool correct_milk, double perfect_accuracy) {
    // A NaN would fall through every test below to 2 stars, and infinity is no accuracy
    // a minigame can give: whatever path brings them, they are a miss.
    if (!std::isfinite(accuracy) || accuracy <= -1.0) return 0;
    if (accuracy < 0.0) return 1;
    // With a perfect_accuracy of 0.85, 0.9 gives 3 stars with the right milk but 1 with the wrong
    // one, and 0.5 with the right milk gives 2.
    if (accuracy >= perfect_accuracy && correct_milk) return 3;
    return correct_milk ? 2 : 1;
}

int serve_points(const ServeFacts& facts, const ServeModifiers& mods) {
    int points = base_points(facts.stars);
    if (facts.liked) points += LIKED_ITEM_BONUS;
    if (facts.magic) points += MAGIC_NEED_BONUS;
    // The bonuses are added first, so comfort scales them too: 3 stars and liked is 8 + 5 = 13,
    // and comfort 2 at 0.1 makes 15.6, cut to 15.
    return cut(points * (1.0 + facts.comfort * mods.comfort_relationship));
}

int serve_gold(const ServeFacts& facts, const ServeModifiers& mods) {
    // For example, price 10, 3 stars, comfort 2 and 40 points before, with the default modifiers:
    // 10 × 1.5 × 1.2 × 1.2 = 21.6, cut to 21.
    const double gold = facts.base_price * price_factor(facts.stars) *
                        (1.0 + facts.comfort * mods.comfort_tip) *
                        (1.0 + facts.points_before / 100.0 * mods.relationship_price);
    return cut(gold);
}

ServeReward serve_reward(const ServeFacts& facts, const ServeModifiers& mods) {
    ServeReward reward;
    reward.points = serve_points(facts, mods);
    reward.gold = serve_gold(facts, mods);
    // The tip is the share of the gold above the base price, not an extra sum: 21 gold on a price
    // of 10 holds a tip of 11.
    reward.tip = facts.stars > 0 ? std::max(0, reward.gold - facts.base_price) : 0;
    return reward;
}

bool is_liked_serve(const std::vector<std::string>& ingredients, std::string_view milk,
                    const std::vector<std::string>& liked_items) {
    const auto liked = [&](std::string_view id) {
        return std::find(liked_items.begin(), liked_items.end(), id) != liked_items.end();
    };
    if (std::any_of(ingredients.begin(), ingredients.end(), liked)) return true;
    // Without the empty check, a serve with no milk would match an empty entry in the liked list.
    return !milk.empty() && liked(milk);
}

}  // namespace game
