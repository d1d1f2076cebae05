#pragma once
// How the skills page deals its measured node tiles over page columns: in node order,
// a column closes when it holds the cap or the next tile would overflow it; a tile is
// never split, and one taller than a column gets a column of its own. Two columns make
// a view (the left and right page).

#include <cstddef>
#include <vector>

namespace game::journal {

inline constexpr float TILE_GAP = 8;
inline constexpr int MAX_TILES_PER_COLUMN = 4;

// Tile indices per column. Odd columns stand on the right page and fill to `right_limit`.
// `max_tiles` of 0 sets no cap.
std::vector<std::vector<int>> deal_tiles(const std::vector<float>& heights, float left_limit,
                                         float right_limit, int max_tiles);

int view_count(std::size_t columns);
// The view held within the views there are.
int hold_view(int view, std::size_t columns);

}  // namespace game::journal
