#pragma once
// What the journal's plants page shows for the seed catalogue, decided from the seed
// records alone so it can be tested without drawing: the order, how many rows a page
// holds, which growth pictures a row shows and its output and facts lines.

#include "game/state/item_catalogue_record.h"
#include "game/state/text_fill.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::journal {

inline constexpr float PLANT_ROW_H = 86;
inline constexpr float PLANT_ROW_GAP = 6;
inline constexpr const char* UNKNOWN_PLANT = "unknown";

using SeedCount = std::function<int(std::string_view seed_id)>;
using StageCount = std::function<int(const std::string& sprite_id)>;

// Seeds the pouch holds before the rest; each group keeps its catalogue order.
std::vector<Record> order_seeds(const Record& seeds, const SeedCount& pouch);

// Rows that fit under the content top of a page, at least one.
int plant_rows_per_page(float page_height, float content_top);
// Spreads for the seeds, at least one.
int plant_spread_count(std::size_t seeds, int rows_per_spread);

// The plant art a seed is drawn with: a mystery seed's is "unknown", a seed with picture
// variants draws its first, and an id without pictures falls back to "unknown".
std::string plant_sprite_id(const Record& seed, const StageCount& stages);
// The stages a strip shows for `count` pictures: the first, the middle and the last, once each.
std::vector<int> plant_strip_stages(int count);

struct PlantNames {
    Translate tr;
    // Shown (translated) names of an ingredient and of a seed's crop.
    std::function<std::string(std::string_view id)> ingredient;
    std::function<std::string(const Record& seed)> crop;
};
// What the plant gives: a mystery, its produce, nothing to harvest, or its crop.
std::string plant_output_line(const Record& seed, const PlantNames& names);
// Growth time, regrowth, the bed and the season, joined by " · ".
std::string plant_facts_line(const Record& seed, const Translate& tr);

}  // namespace game::journal
