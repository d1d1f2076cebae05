/*
 * Works out the order, paging, pictures and text lines of the plants page from seed records. The
 * functions keep no state: pouch counts, picture counts and translations come in as callbacks, so
 * the results depend only on the arguments.
 */
#include "game/ui/journal/journal_plant_rules.h"

#include "game/state/text_fill.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game::journal {

namespace {

bool is_mystery(const Record& seed) {
    const std::string grows = record_text(seed, "grows");
    return grows == UNKNOWN_PLANT || grows == "seasonal";
}

// An empty result means there is no special bed to mention, and the facts line leaves it out.
std::string_view bed_name(std::string_view habitat) {
    if (habitat == "tree") return "Tree bed";
    if (habitat == "water") return "Pond";
    if (habitat == "mushroom") return "Mushroom log";
    return {};
}

}  // namespace

std::vector<Record> order_seeds(const Record& seeds, const SeedCount& pouch) {
    std::vector<Record> ordered;
    if (!seeds.is_array()) return ordered;
    for (const Record& seed : seeds)
        if (seed.is_object()) ordered.push_back(seed);
    // The partition must be stable to keep catalogue order: seeds A, B, C, D with B and D in the
    // pouch become B, D, A, C.
    std::stable_partition(ordered.begin(), ordered.end(), [&pouch](const Record& seed) {
        return pouch(record_text(seed, "id")) > 0;
    });
    return ordered;
}

// Adds one gap to the height because the last row needs none below it. A 400 high page with
// content from 24 gives 382 / 92, so 4 rows.
int plant_rows_per_page(float page_height, float content_top) {
    const float rows =
        std::floor((page_height - content_top + PLANT_ROW_GAP) / (PLANT_ROW_H + PLANT_ROW_GAP));
    return std::max(1, static_cast<int>(rows));
}

// Rounds up: 17 seeds at 8 per spread give 24 / 8 = 3.
int plant_spread_count(std::size_t seeds, int rows_per_spread) {
    const std::size_t per = static_cast<std::size_t>(std::max(1, rows_per_spread));
    return std::max(1, static_cast<int>((seeds + per - 1) / per));
}

std::string plant_sprite_id(const Record& seed, const StageCount& stages) {
    std::string id = is_mystery(seed) ? UNKNOWN_PLANT : record_text(seed, "grows");
    const std::vector<std::string> variants = record_texts(seed, "sprite_variants");
    // A variant wins even over a mystery seed's "unknown".
    if (!variants.empty()) id = variants.front();
    if (id.empty() || stages(id) <= 0) return UNKNOWN_PLANT;
    return id;
}

std::vector<int> plant_strip_stages(int count) {
    std::vector<int> shown;
    // Candidates never descend, so comparing with the last one removes all repeats: 5 gives 1, 3,
    // 5; 2 gives 1, 2; 0 gives nothing.
    for (int stage : {1, std::max(1, (count + 1) / 2), count})
        if (count > 0 && (shown.empty() || shown.back() != stage)) shown.push_back(stage);
    return shown;
}

std::string plant_output_line(const Record& seed, const PlantNames& names) {
    if (is_mystery(seed)) return "? ? ?";
    const Record produces = seed.value("produces", Record::object());
    // Repeated produce takes precedence over a single yield.
    if (produces.is_object() && !produces.empty())
        return fill(names.tr("Produces %s every %d days"),
                    {names.ingredient(record_text(produces, "ingredient")),
                     std::to_string(record_int(produces, "every_days", 1))});
    const long long yield = record_int(seed, "yield");
    if (yield <= 0) return names.tr("Decorative — placeable once grown");
    return fill(names.tr("Grows %s ×%d"), {names.crop(seed), std::to_string(yield)});
}

std::string plant_facts_line(const Record& seed, const Translate& tr) {
    std::vector<std::string> facts;
    facts.push_back(fill(tr("%d days"), {std::to_string(record_int(seed, "grow_time_days", 3))}));
    if (seed.contains("regrow_days"))
        facts.push_back(
            fill(tr("regrows every %d d"), {std::to_string(record_int(seed, "regrow_days"))}));
    const std::string_view bed = bed_name(record_text(seed, "habitat"));
    if (!bed.empty()) facts.push_back(tr(bed));
    std::string season = record_text(seed, "seasonal_harvest");
    if (season.empty()) season = record_text(seed, "season");
    if (!season.empty()) {
        // Capitalised to form the translation key, "summer" to "Summer"; toupper needs the
        // unsigned cast for negative chars.
        season[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(season[0])));
        facts.push_back(tr(season));
    }
    std::string line;
    for (const std::string& fact : facts) line += (line.empty() ? "" : " · ") + fact;
    return line;
}

}  // namespace game::journal
