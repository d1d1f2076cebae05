/*
 * Scores coffee making from plain values, with nothing remembered between calls. The direction
 * words that stroke_dir gives are the ones strokes_text turns into arrows and pour_grade compares
 * with the patterns by edit_distance. gauge_accuracy rates a single stop, and final_accuracy
 * averages whatever scores it is handed.
 */
#include "game/cafe/coffee_game.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

constexpr std::string_view COFFEE_STATION = "espresso";
constexpr std::string_view UNKNOWN_ARROW = "·";
// Keeps the band's edges just inside it rather than at 0.
constexpr double EDGE_MARGIN = 0.001;
constexpr double NEAR_MISS_ACCURACY = -0.5;
constexpr double MISS_ACCURACY = -1.0;

bool is_bean(std::string_view id) {
    return std::find(CoffeeGame::BEAN_IDS.begin(), CoffeeGame::BEAN_IDS.end(), id) !=
           CoffeeGame::BEAN_IDS.end();
}

std::vector<std::string> as_texts(std::span<const std::string_view> views) {
    return {views.begin(), views.end()};
}

}  // namespace

bool CoffeeGame::plays(std::string_view station) {
    return station == COFFEE_STATION;
}

CoffeeSplit CoffeeGame::split(const std::vector<std::string>& required) {
    CoffeeSplit out;
    for (const std::string& id : required) (is_bean(id) ? out.beans : out.extras).push_back(id);
    // A recipe without beans is treated as all base: {"milk"} gives beans {"milk"} and no extras.
    // The loop had put each id in extras, hence the clear.
    if (out.beans.empty()) {
        out.beans = required;
        out.extras.clear();
    }
    return out;
}

std::string CoffeeGame::stroke_dir(engine::Vec2 delta) {
    // Ties count as horizontal, so (5, 5) is "right". A zero delta gives "left", as 0 is not above
    // 0.
    if (std::fabs(delta.x) >= std::fabs(delta.y)) return delta.x > 0.0f ? "right" : "left";
    return delta.y > 0.0f ? "down" : "up";
}

std::string CoffeeGame::strokes_text(const std::vector<std::string>& strokes) {
    std::string text;
    for (const std::string& dir : strokes) {
        const auto it = std::find_if(ARROWS.begin(), ARROWS.end(),
                                     [&](const auto& arrow) { return arrow.first == dir; });
        text += it != ARROWS.end() ? it->second : UNKNOWN_ARROW;
    }
    return text;
}

PourGrade CoffeeGame::pour_grade(const std::vector<std::string>& strokes) {
    PourGrade taken{"", 1, ART_PLAIN};
    for (const ArtPattern& pattern : PATTERNS) {
        const int distance = edit_distance(strokes, as_texts(pattern.strokes));
        if (distance == 0) return {std::string(pattern.id), 3, ART_PERFECT};
        // A near match is only remembered, since a later pattern may still fit exactly. Up, down,
        // left, right is one edit from both patterns and stays with leaf, the first visited.
        if (distance == 1 && taken.pattern.empty()) taken = {std::string(pattern.id), 2, ART_GOOD};
    }
    return taken;
}

int CoffeeGame::edit_distance(const std::vector<std::string>& a,
                              const std::vector<std::string>& b) {
    // One row of the Levenshtein table at a time.
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because it is the diagonal for the next column. For
            // {up} against {up, down} the row goes from 0 1 2 to 1 0 1, so the distance is 1.
            const int above = row[j];
            const int substitute = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitute});
            diagonal = above;
        }
    }
    return row[b.size()];
}

double CoffeeGame::gauge_accuracy(double value, double lo, double hi) {
    if (lo <= value && value <= hi) {
        const double centre = (lo + hi) / 2.0;
        const double half = (hi - lo) / 2.0;
        // For the band 60 to 84, 72 gives 1, 78 about 0.5 and 84 just above 0. The margin also
        // avoids dividing by zero when lo equals hi.
        return 1.0 - std::fabs(value - centre) / (half + EDGE_MARGIN);
    }
    // With that band, 55 and 90 are near misses and 53 is a full miss.
    if (lo - NEAR_ZONE <= value && value <= hi + NEAR_ZONE) return NEAR_MISS_ACCURACY;
    return MISS_ACCURACY;
}

double CoffeeGame::final_accuracy(const std::vector<double>& scores) {
    if (scores.empty()) return 0.0;
    // Negative scores pull the mean down: 1.0 and -0.5 give 0.25.
    return std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(scores.size());
}

}  // namespace game
