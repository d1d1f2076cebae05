#pragma once
// The fixed goods of a story: what a fresh café starts with, the onboarding gifts
// and the one-time grants. The rules that move goods are members of GameState
// (pantry.cpp).

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

inline constexpr std::array<std::string_view, 4> STARTER_INGREDIENTS = {"coffee_beans", "matcha_powder",
                                                                        "coco_powder", "milk"};
inline constexpr int STARTER_INGREDIENT_STOCK = 20;
inline constexpr std::array<std::string_view, 6> STARTER_FURNITURE = {
    "cafe_table", "cafe_table", "cafe_chair", "cafe_chair", "counter_stool", "counter_stool"};
inline constexpr std::array<std::string_view, 2> STARTER_SKINS = {"wallpaper", "floor"};
inline constexpr std::array<std::pair<std::string_view, int>, 2> STARTER_SEEDS = {
    {{"chamomile_seeds", 2}, {"wildberry_seeds", 2}}};
inline constexpr std::array<std::pair<std::string_view, int>, 4> SHOP_LESSON_INGREDIENTS = {
    {{"honey", 3}, {"chamomile", 3}, {"ginger", 2}, {"wildberry", 2}}};
inline constexpr int BAR_STARTER_QUANTITY = 10;
inline constexpr std::string_view BAR_LIQUOR_CATEGORY = "liquor";

inline constexpr std::string_view SHOP_LESSON_MARKER = "onboarding_shop_bundle";
inline constexpr std::string_view BAR_STARTER_MARKER = "bar_starter_stock";

struct OnboardingGift {
    int day = 0;
    std::string_view item_id;
    // The gift waits until this hour of its day.
    double hour = 0.0;
    std::string_view note;
};

inline constexpr std::array<OnboardingGift, 2> ONBOARDING_GIFTS = {{
    {2, "pastry_display", 14.0,
     "A little something for the counter — the café's own housewarming gift."},
    {3, "picnic_blanket", 0.0,
     "A housewarming gift for the café — spread it out and it's another seat."},
}};

std::optional<OnboardingGift> onboarding_gift_for(int day);

}  // namespace game
