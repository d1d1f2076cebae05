/*
 * Turns one day's record into the texts of its summary card. The functions read the record they
 * are given and keep nothing between calls. Patterns are translated first and filled afterwards,
 * so a translation has to take its arguments in the same order as the source. The title and the
 * tiles' labels are handed back untranslated.
 */
#include "game/ui/day_summary_lines.h"

#include <algorithm>

namespace game {

namespace {

std::string name_or_mark(const std::string& name, const Translate& tr) {
    return name.empty() ? MOMENT_NO_NAME : tr(name);
}

// Expects a delta other than zero, as summary_moments passes; zero would read as drifting.
SummaryMoment relationship_moment(const RelationshipChange& change, const Translate& tr) {
    std::string name = name_or_mark(change.name, tr);
    std::string delta = std::to_string(change.delta);
    // std::to_string writes a sign only for negatives, so the plus is an argument of its own: 2
    // gives "(+2)", and -1 below gives "(-1)".
    if (change.delta > 0) return {"♥", fill(tr(MOMENT_CLOSER), {name, "+", delta})};
    return {"🍂", fill(tr(MOMENT_DRIFTED), {name, delta})};
}

}  // namespace

const char* summary_title(int orders_served) {
    if (orders_served <= 0) return SUMMARY_QUIET;
    // One to seven guests make a good day, eight or more a wonderful one.
    return orders_served < SUMMARY_WONDERFUL_ORDERS ? SUMMARY_GOOD : SUMMARY_WONDERFUL;
}

int bonds_grown(const DaySummaryData& day) {
    return static_cast<int>(std::count_if(day.relationships.begin(), day.relationships.end(),
                                          [](const RelationshipChange& r) { return r.delta > 0; }));
}

std::vector<SummaryStat> summary_stats(const DaySummaryData& day, const Translate& tr) {
    return {
        {"GuestsServed", std::to_string(day.orders_served), "Guests served"},
        {"GoldEarned", fill(tr(SUMMARY_GOLD), {std::to_string(day.gold_earned)}), "Gold earned"},
        {"StoriesHeard", std::to_string(day.storybook_added), "Stories heard"},
        {"BondsGrown", std::to_string(bonds_grown(day)), "Bonds grown"},
    };
}

std::vector<SummaryMoment> summary_moments(const DaySummaryData& day, const Translate& tr) {
    std::vector<SummaryMoment> moments;
    for (const RelationshipChange& change : day.relationships)
        if (change.delta != 0) moments.push_back(relationship_moment(change, tr));
    if (day.storybook_added > 0) {
        const char* word = day.storybook_added == 1 ? MOMENT_ENTRY : MOMENT_ENTRIES;
        moments.push_back(
            {"✦", fill(tr(MOMENT_STORIES), {std::to_string(day.storybook_added), tr(word)})});
    }
    for (const GardenLine& plant : day.garden)
        if (plant.ready)
            moments.push_back({"❀", fill(tr(MOMENT_HARVEST), {name_or_mark(plant.name, tr)})});
    // Has to follow the three sources above, since an empty list here is what tells a quiet day.
    if (moments.empty()) moments.push_back({"·", tr(MOMENT_QUIET)});
    return moments;
}

std::string sleep_label(const DaySummaryData& day, const Translate& tr) {
    return fill(tr(SUMMARY_SLEEP), {std::to_string(day.next_day)});
}

}  // namespace game
