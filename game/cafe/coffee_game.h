#pragma once
// The rules of the coffee minigame: which station plays it, how a recipe splits into
// beans and extras, the gauge accuracy every timing gauge shares, latte-art pours and
// the mean of the scored steps. Holds no state.

#include "engine/core/math.h"
#include "game/cafe/pour_grade.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr std::array<std::string_view, 3> LEAF_STROKES = {"up", "down", "left"};
inline constexpr std::array<std::string_view, 5> HEART_STROKES = {"up", "down", "left", "right",
                                                                  "left"};

struct ArtPattern {
    std::string_view id;
    std::string_view name;
    std::span<const std::string_view> strokes;
};

struct CoffeeSplit {
    std::vector<std::string> beans;
    std::vector<std::string> extras;
};

class CoffeeGame {
  public:
    CoffeeGame() = delete;

    static constexpr std::array<std::string_view, 2> BEAN_IDS = {"coffee_beans",
                                                                 "fancy_coffee_beans"};
    static constexpr double ART_PERFECT = 1.0;
    static constexpr double ART_GOOD = 0.3;
    static constexpr double ART_PLAIN = -0.5;
    static constexpr double NEAR_ZONE = 6.0;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ARROWS = {
        {{"up", "↑"}, {"down", "↓"}, {"left", "←"}, {"right", "→"}}};
    // In the order pour_grade visits them, leaf first.
    static constexpr std::array<ArtPattern, 2> PATTERNS = {
        {{"leaf", "Leaf", LEAF_STROKES}, {"heart", "Heart", HEART_STROKES}}};

    static bool plays(std::string_view station);
    static CoffeeSplit split(const std::vector<std::string>& required);
    static std::string stroke_dir(engine::Vec2 delta);
    static std::string strokes_text(const std::vector<std::string>& strokes);
    static PourGrade pour_grade(const std::vector<std::string>& strokes);
    static int edit_distance(const std::vector<std::string>& a, const std::vector<std::string>& b);
    // The accuracy of a gauge stopped at `value` against the band [lo, hi].
    static double gauge_accuracy(double value, double lo, double hi);
    // The mean of the scored steps; 0 when none scored.
    static double final_accuracy(const std::vector<double>& scores);
};

}  // namespace game
