#pragma once
// The serve rules as plain arithmetic: stars from accuracy, then the relationship
// points, gold and tip a serve earns. OrderSystem gathers the inputs and applies them.

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr double PERFECT_ACCURACY = 0.85;
inline constexpr double MIN_PERFECT_ACCURACY = 0.5;
inline constexpr int BASE_REWARD = 5;
inline constexpr int LIKED_ITEM_BONUS = 5;
inline constexpr int MAGIC_NEED_BONUS = 15;
inline constexpr int BASE_GOLD = 10;

// The tunable factors of a serve: OrderSystem's fields of the same names, which hold the
// game's values and which only tests change.
struct ServeModifiers {
    double comfort_relationship = 0.1;
    double comfort_tip = 0.1;
    double relationship_price = 0.5;
};

struct ServeFacts {
    int stars = 0;
    bool liked = false;
    bool magic = false;
    double comfort = 0.0;
    int base_price = BASE_GOLD;
    // The guest's points before this serve.
    int points_before = 0;
};

struct ServeReward {
    int points = 0;
    int gold = 0;
    int tip = 0;
};

// The one star rule of the game.
int serve_stars(double accuracy, bool correct_milk, double perfect_accuracy);
int serve_points(const ServeFacts& facts, const ServeModifiers& mods);
int serve_gold(const ServeFacts& facts, const ServeModifiers& mods);
ServeReward serve_reward(const ServeFacts& facts, const ServeModifiers& mods);

// Liked when a recipe ingredient or the poured milk is among the guest's liked items.
bool is_liked_serve(const std::vector<std::string>& ingredients, std::string_view milk,
                    const std::vector<std::string>& liked_items);

}  // namespace game
