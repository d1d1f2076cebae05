/*
 * Deals tile heights greedily into columns whose height limit alternates between left and right,
 * and pairs those columns into views.
 */
#include "game/ui/journal/journal_skill_deal.h"

#include <algorithm>

namespace game::journal {

std::vector<std::vector<int>> deal_tiles(const std::vector<float>& heights, float left_limit,
                                         float right_limit, int max_tiles) {
    std::vector<std::vector<int>> columns;
    std::vector<int> column;
    float used = 0;
    float limit = left_limit;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float h = heights[i];
        const bool full = max_tiles > 0 && static_cast<int>(column.size()) >= max_tiles;
        // An empty column never closes, so an overtall tile still gets placed. With a limit of 100
        // and heights 40, 40 and 30, 40 + 8 + 40 = 88 fits, but 88 + 8 + 30 = 126 opens a new
        // column.
        if (!column.empty() && (full || used + TILE_GAP + h > limit)) {
            columns.push_back(std::move(column));
            column.clear();
            used = 0;
            // One closed column means the next is the second, on the right.
            limit = columns.size() % 2 == 1 ? right_limit : left_limit;
        }
        used += column.empty() ? h : TILE_GAP + h;
        column.push_back(static_cast<int>(i));
    }
    if (!column.empty()) columns.push_back(std::move(column));
    return columns;
}

int view_count(std::size_t columns) {
    // Rounds up, so 3 columns make 2 views. No columns still make 1, which keeps the upper bound
    // in hold_view from falling below 0.
    return std::max(1, static_cast<int>((columns + 1) / 2));
}

int hold_view(int view, std::size_t columns) {
    return std::clamp(view, 0, view_count(columns) - 1);
}

}  // namespace game::journal
