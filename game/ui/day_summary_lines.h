#pragma once
// What the day-summary card says of a day, as rules over its record: the title by the
// guests served, the four stat tiles, the moments and the sleep button's label.

#include "game/day/day_summary_data.h"
#include "game/state/text_fill.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* SUMMARY_QUIET = "A quiet day";
inline constexpr const char* SUMMARY_GOOD = "A good day's work";
inline constexpr const char* SUMMARY_WONDERFUL = "A wonderful day's work";
// The fewest served guests that make a day wonderful.
inline constexpr int SUMMARY_WONDERFUL_ORDERS = 8;
inline constexpr const char* SUMMARY_SLEEP = "Open Café → Day %d";
inline constexpr const char* SUMMARY_GOLD = "%dg";
inline constexpr const char* MOMENT_CLOSER = "%s grew closer (%s%d)";
inline constexpr const char* MOMENT_DRIFTED = "%s drifted a little (%d)";
inline constexpr const char* MOMENT_STORIES = "%d new storybook %s";
inline constexpr const char* MOMENT_ENTRY = "entry";
inline constexpr const char* MOMENT_ENTRIES = "entries";
inline constexpr const char* MOMENT_HARVEST = "%s is ready to harvest";
inline constexpr const char* MOMENT_QUIET = "A quiet day at the café.";
inline constexpr const char* MOMENT_NO_NAME = "?";

struct SummaryStat {
    // The tile's node name.
    const char* name;
    std::string value;
    // A source text.
    const char* label;

    // By text: one literal can sit at two addresses in two units.
    bool operator==(const SummaryStat& o) const {
        return std::string_view(name) == o.name && value == o.value &&
               std::string_view(label) == o.label;
    }
};

struct SummaryMoment {
    const char* glyph;
    std::string text;

    bool operator==(const SummaryMoment& o) const {
        return std::string_view(glyph) == o.glyph && text == o.text;
    }
};

const char* summary_title(int orders_served);
// Relationships that rose; one that fell is a moment of its own, not a bond.
int bonds_grown(const DaySummaryData& day);
// Guests served, gold earned, stories heard and bonds grown, in that order.
std::vector<SummaryStat> summary_stats(const DaySummaryData& day, const Translate& tr);
// Relationships that moved, the storybook's new entries and the plants ready to
// harvest, in that order; a day with none of them has its one quiet moment.
std::vector<SummaryMoment> summary_moments(const DaySummaryData& day, const Translate& tr);
std::string sleep_label(const DaySummaryData& day, const Translate& tr);

}  // namespace game
